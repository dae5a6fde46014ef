/*
 * Holds one root component attached to the window's content item and passes window-wide matters
 * such as background, button sound, focus and touch to the shared Scene. The scale and the root's
 * size are set together, so that size times scale equals the window at the time of the call.
 */
#include "platform/ui/stage.h"

#include "platform/ui/internal/items.h"
#include "platform/ui/internal/scene.h"

namespace domovane::ui {

Stage::Stage() : _root(std::make_shared<Component>()) {
  // Scaling from the top left keeps the root's corner on the window's corner at any scale.
  _root->item()->setTransformOrigin(QQuickItem::TopLeft);
  Scene::Get().Attach(*_root, Scene::Get().window().contentItem());
  SetContentScale(1);
}

Stage::~Stage() {
  Scene* scene = Scene::existing();
  if (!scene) return;
  Clear();
  _root->Dispose();
  scene->SetLoaderMaker(nullptr);
  scene->library().SetSound({}, 1);
  // Clear() has already freed the children; this second pass is for the root, disposed after it.
  scene->FreeDisposed();
}

int Stage::screenWidth() const {
  return Scene::Get().window().width();
}

int Stage::screenHeight() const {
  return Scene::Get().window().height();
}

void Stage::SetContentScale(double scale) {
  // Written as a negation so that NaN is refused along with zero and negatives; the former scale
  // then stays.
  if (!(scale > 0)) return;
  _scale = scale;
  _root->Set("scale", scale);
  _root->SetSize(screenWidth() / scale, screenHeight() / scale);
}

void Stage::FitContent(double width, double height) {
  // The tighter side decides: content of 540 by 1280 in a window of 1080 by 1920 gives min(2, 1.5)
  // = 1.5, and the root becomes 720 by 1280.
  SetContentScale(std::min(screenWidth() / width, screenHeight() / height));
}

void Stage::SetBackground(std::string_view color) {
  Scene::Get().window().setColor(Scene::Get().library().Color(ToQt(color)));
}

std::string Stage::background() const {
  return Scene::Get().window().color().name().toStdString();
}

void Stage::SetButtonSound(std::string wav, double volume) {
  Scene::Get().library().SetSound(std::move(wav), volume);
}

void Stage::PlayButtonSound() {
  if (!Scene::Get().window().headless()) Scene::Get().library().PlaySound();
}

bool Stage::inputFocused() const {
  return Scene::Get().window().focusedInput() != nullptr;
}

void Stage::ClearFocus() {
  Scene::Get().window().ClearFocus();
}

void Stage::CancelTouch() {
  Scene::Get().window().pointer().Cancel();
}

void Stage::Clear() {
  Scene& scene = Scene::Get();
  scene.window().pointer() = {};
  _root->DisposeChildren();
  scene.tweens().Clear();
  scene.FreeDisposed();
}

}  // namespace domovane::ui
