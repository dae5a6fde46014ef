#include "platform/ui/loader.h"

#include <QUrl>

#include "base/log.h"
#include "platform/ui/internal/items.h"
#include "platform/ui/internal/scene.h"

namespace domovane::ui {
namespace {

// In the order of Fill.
constexpr const char* kFills[] = {"fit", "cover", "stretch", "width", "height"};

}  // namespace

void Loader::UseMaker(std::shared_ptr<Object> (*make)()) {
  Scene::Get().SetLoaderMaker(make);
}

Loader::Loader() : Object("ImageLoader") {
  if (!node()) return;
  Watch(item(), "urlChanged()", &node()->connections, Bind(&Loader::Load));
  AddEventListener(kSizeChanged, Bind(&Loader::FitContent));
}

void Loader::OnConstructed() {
  // An address set before the constructor began to watch gives no signal, so it is loaded here.
  Load();
}

void Loader::Dispose() {
  // Comes first, since Clear() writes through setters that do nothing once the object is disposed.
  Clear();
  Object::Dispose();
}

void Loader::SetPicture(PicturePtr picture) {
  if (!liveItem()) return;
  // Emptying the address can run Load() and so Clear(), which would wipe the new picture if it
  // were shown first.
  SetUrl({});
  ShowPicture(std::move(picture));
}

Fill Loader::fill() const {
  const auto* found = std::ranges::find(kFills, ReadText(item(), "fill"));
  return found == std::end(kFills) ? Fill::Fit : static_cast<Fill>(found - kFills);
}

void Loader::SetFill(Fill fill) {
  Set("fill", kFills[static_cast<int>(fill)]);
  FitContent();
}

void Loader::Load() {
  Clear();
  const std::string address = url();
  if (address.empty() || address.starts_with("icon:")) return;
  if (address.starts_with("ui://")) return LoadComponent(address);
  _external = true;
  LoadExternal();
}

void Loader::LoadComponent(const std::string& url) {
  try {
    _component = CreateFromUrl(url);
  } catch (const Error& error) {
    CLog::Warning(error.what());
    return ShowFailure();
  }
  Scene::Get().Attach(*_component, item());
  FitContent();
}

void Loader::LoadExternal() {
  const QUrl address(ToQt(url()));
  ShowPicture(Picture::FromFile(address.isLocalFile() ? address.toLocalFile().toStdString() : url()));
}

void Loader::ShowPicture(PicturePtr picture) {
  if (!liveItem()) return;
  if (!picture) return ShowFailure();
  _picture = std::move(picture);
  Set("failed", false);
  Write(item(), "picture", Scene::Get().library().Publish(_picture));
  FitContent();
  Scene::Get().Emit(item(), kLoadCompleted);
}

void Loader::ShowFailure() {
  Set("failed", true);
  Scene::Get().Emit(liveItem(), kLoadFailed);
}

void Loader::Clear() {
  // The flag falls before the call, so one external load is freed once even if FreeExternal()
  // leads back here.
  if (std::exchange(_external, false)) FreeExternal();
  if (_component) std::exchange(_component, nullptr)->Dispose();
  Set("picture", "");
  Set("failed", false);
  _picture.reset();
}

// QML fits a picture by itself; a component is scaled here.
void Loader::FitContent() {
  QSizeF source;
  if (_picture) source = QSizeF(_picture->width(), _picture->height());
  if (_component) source = QSizeF(_component->sourceWidth(), _component->sourceHeight());
  if (source.isEmpty()) return;

  const Fill mode = fill();
  if (mode == Fill::MatchWidth) SetHeight(width() * source.height() / source.width());
  if (mode == Fill::MatchHeight) SetWidth(height() * source.width() / source.height());
  if (!_component) return;

  double x = width() / source.width();
  double y = height() / source.height();
  // A 200 by 100 component in a 300 by 300 loader has factors 1.5 and 3: Fit takes 1.5 for both
  // axes, Cover takes 3.
  if (mode != Fill::Stretch) x = y = mode == Fill::Cover ? std::max(x, y) : std::min(x, y);
  _component->SetScale(x, y);
  // Centres the unscaled box, since scaling leaves the centre in place by default: 200 wide in 300
  // sits at 50, and at 1.5 it spans 0 to 300.
  _component->SetPosition((width() - source.width()) / 2, (height() - source.height()) / 2);
}

}  // namespace domovane::ui
