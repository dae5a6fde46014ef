// A place that shows an icon, a package's component or a picture.
#pragma once

#include "platform/ui/component.h"
#include "platform/ui/picture.h"

namespace domovane::ui {

inline constexpr char kLoadCompleted[] = "LOAD_COMPLETED";
inline constexpr char kLoadFailed[] = "LOAD_FAILED";

enum class Fill {
  Fit,
  Cover,
  Stretch,
  MatchWidth,   // The loader's height follows the picture.
  MatchHeight,  // Its width does.
};

class Loader : public Object {
 public:
  static constexpr std::string_view kPrimitive = "loader";

  // Makes every loader from now on a T, until the stage is destroyed.
  template <class T>
  static void UseClass() {
    UseMaker(Class::Of<T>().make);
  }

  Loader();
  void Dispose() override;

  // "icon:NAME", "icon:NAME/TINT", "ui://package/component", or an external
  // address; empty shows nothing.
  std::string url() const { return icon(); }
  void SetUrl(std::string_view url) { SetIcon(url); }
  // Shows a picture made in memory, in place of the address. Null counts as a
  // failure.
  void SetPicture(PicturePtr picture);
  const PicturePtr& picture() const { return _picture; }
  // What a "ui://" address made.
  Component* component() const { return _component.get(); }

  Fill fill() const;
  void SetFill(Fill fill);

 protected:
  void OnConstructed() override;

  // Fetches url() and ends, now or later, in ShowPicture() or ShowFailure().
  // This one reads local files.
  virtual void LoadExternal();
  // The loader no longer wants what LoadExternal() fetched or is fetching.
  virtual void FreeExternal() {}
  void ShowPicture(PicturePtr picture);
  void ShowFailure();

 private:
  static void UseMaker(std::shared_ptr<Object> (*make)());

  void Load();
  void LoadComponent(const std::string& url);
  void Clear();
  void FitContent();

  PicturePtr _picture;
  std::shared_ptr<Component> _component;
  bool _external = false;
};

}  // namespace domovane::ui
