#include "framework/images/loaders.h"

#include "framework/images/image_load_manager.h"

namespace domovane {
namespace {

// The side that would have followed the picture, when there is none.
constexpr double kFailedExtent = 200;

}  // namespace

void QELLoader::LoadImgWithyTexture2D(ui::PicturePtr picture) {
  if (!picture) TakeFailedSize();
  SetPicture(std::move(picture));
}

void QELLoader::LoadExternal() {
  const auto item =
      ImageLoadManager::o().LoadImage(url(), Bind(&QELLoader::OnSuccess), Bind(&QELLoader::OnFailed));
  // If it ended at once, a listener may already have started the next load.
  if (!item.expired()) _loadItem = item;
}

void QELLoader::FreeExternal() {
  ImageLoadManager::CancelLoadImage(_loadItem, Bind(&QELLoader::OnSuccess), Bind(&QELLoader::OnFailed));
  _loadItem.reset();
}

void QELLoader::OnFailed() {
  TakeFailedSize();
  ShowFailure();
}

void QELLoader::TakeFailedSize() {
  if (fill() == ui::Fill::MatchWidth) SetHeight(kFailedExtent);
  if (fill() == ui::Fill::MatchHeight) SetWidth(kFailedExtent);
}

QELAutoCutLoader::QELAutoCutLoader() {
  _loader.SetFill(ui::Fill::Cover);
  _loader.AddEventListener(QELLoader::LOAD_FAILED, Bind([this] { _loader.SetSize(width(), height()); }));
}

}  // namespace domovane
