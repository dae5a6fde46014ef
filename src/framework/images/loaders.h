// The app's image loaders, which get external images through ImageLoadManager.
#pragma once

#include <memory>

#include "platform/ui/loader.h"

namespace domovane {

struct ImageLoadItem;

// The class of every loader, once the engine has called ui::Loader::UseClass<QELLoader>().
class QELLoader : public ui::Loader {
 public:
  static constexpr const char* LOAD_COMPLETED = ui::kLoadCompleted;
  static constexpr const char* LOAD_FAILED = ui::kLoadFailed;

  // Shows a picture that the app made itself, such as a QR code. Null counts as a failure.
  void LoadImgWithyTexture2D(ui::PicturePtr picture);

 protected:
  void LoadExternal() override;
  void FreeExternal() override;

 private:
  void OnSuccess(const ui::PicturePtr& picture) { ShowPicture(picture); }
  void OnFailed();
  void TakeFailedSize();

  std::weak_ptr<ImageLoadItem> _loadItem;
};

// Fills its area with its child "loader", cropping the image to cover it.
class QELAutoCutLoader : public ui::Component {
 public:
  QELAutoCutLoader();

  void SetUrl(std::string_view url) { _loader.SetUrl(url); }
  QELLoader& Loader() { return _loader; }

 private:
  QELLoader& _loader = Child<QELLoader>("loader");
};

}  // namespace domovane
