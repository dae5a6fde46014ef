/*
 * Implements the controls on top of their QML items, whose properties are read and written by
 * name. DropDown alone holds state here, the selected index and the open popup. Open builds the
 * popup under the stage's root; a tap on a row goes to Pick, which closes the popup, selects the
 * row and emits kChanged.
 */
#include "platform/ui/controls.h"

#include <cmath>

#include "platform/ui/internal/items.h"
#include "platform/ui/internal/scene.h"
#include "platform/ui/list.h"
#include "platform/ui/stage.h"

namespace domovane::ui {
namespace {

QStringList ToQt(const std::vector<std::string>& texts) {
  QStringList list;
  for (const std::string& text : texts) list.push_back(ui::ToQt(text));
  return list;
}

std::vector<std::string> ReadTexts(QObject* object, std::string_view name) {
  std::vector<std::string> texts;
  for (const QString& text : Read(object, name).toStringList()) texts.push_back(text.toStdString());
  return texts;
}

std::string TextAt(const std::vector<std::string>& texts, int index) {
  return index >= 0 && index < std::ssize(texts) ? texts[index] : std::string();
}

}  // namespace

double Slider::value() const {
  return ReadNumber(item(), "value");
}

double Slider::min() const {
  return ReadNumber(item(), "min");
}

double Slider::max() const {
  return ReadNumber(item(), "max");
}

void Slider::SetValue(double value) {
  // With a range of 0 to 10, 12 becomes 10 and -3 becomes 0; NaN is dropped. Should min exceed
  // max, min wins, where std::clamp would be undefined.
  if (!std::isnan(value)) Set("value", std::max(min(), std::min(value, max())));
}

void Slider::SetRange(double min, double max) {
  Set("min", min);
  Set("max", max);
  // Fits the old value to the new bounds, so it must follow both writes: 80 becomes 50 when the
  // range turns to 0 to 50.
  SetValue(value());
}

bool Slider::dragging() const {
  return Scene::Get().window().pointer().IsSliding(item());
}

double Progress::value() const {
  return ReadNumber(item(), "value");
}

double Progress::max() const {
  return ReadNumber(item(), "max");
}

DropDown::DropDown() : Button("DropDown") {
  AddEventListener(kRemovedFromStage, Bind(&DropDown::Close));
  if (!items().empty()) SetSelectedIndex(0);
}

void DropDown::Dispose() {
  // The popup hangs from the stage's root, not from this item, so it has to be disposed
  // separately.
  Close();
  Button::Dispose();
}

void DropDown::SetItems(const std::vector<std::string>& items, const std::vector<std::string>& values) {
  Close();
  Write(liveItem(), "items", ToQt(items));
  Write(liveItem(), "values", ToQt(values));
  // Reads the titles back from the item, so the new ones must be written by now. An index of 2
  // with only two new items falls back to 0; with no items it ends as -1 and an empty title.
  SetSelectedIndex(_index >= 0 && _index < std::ssize(items) ? _index : 0);
}

std::vector<std::string> DropDown::items() const {
  return ReadTexts(item(), "items");
}

std::vector<std::string> DropDown::values() const {
  return ReadTexts(item(), "values");
}

void DropDown::SetSelectedIndex(int index) {
  const std::vector<std::string> titles = items();
  _index = index >= 0 && index < std::ssize(titles) ? index : -1;
  SetTitle(TextAt(titles, _index));
}

std::string DropDown::value() const {
  return TextAt(values(), _index);
}

void DropDown::SetValue(std::string_view value) {
  _index = static_cast<int>(Read(item(), "values").toStringList().indexOf(ui::ToQt(value)));
  if (_index >= 0) SetSelectedIndex(_index);
}

void DropDown::Open() {
  auto* look = qobject_cast<QQmlComponent*>(ReadObject(item(), "popup"));
  if (_popup || !look || !onStage() || items().empty()) return;
  Component& root = Stage::o().root();
  _popup = Scene::Get().Create(*look);
  _popup->SetSize(root.width(), root.height());
  Write(_popup->item(), "anchor", item()->mapRectToItem(root.item(), QRectF(QPointF(), item()->size())));
  _popup->OnClick(Bind(&DropDown::Close));
  Scene::Get().window().onDismiss = _popup->Bind([this] { Close(); });
  root.AddChild(_popup);

  auto& list = _popup->Child<List>("list");
  list.SetRenderer(Bind([titles = items()](Component& row, int index) { row.SetText(titles[index]); }));
  list.OnItemClick(Bind(&DropDown::Pick));
  list.SetCount(static_cast<int>(items().size()));
  list.SetSelectedIndex(_index);
  list.ScrollToView(_index);
  Set("open", true);
}

void DropDown::Close() {
  if (!_popup) return;
  // _popup is null before Dispose() runs, so a Close() called in the course of it returns at once.
  std::exchange(_popup, nullptr)->Dispose();
  Set("open", false);
}

void DropDown::Pick(int index) {
  Close();
  SetSelectedIndex(index);
  // Emitted last, so a listener finds the popup closed and the new value in place.
  Scene::Get().Emit(item(), kChanged);
}

double Arc::fill() const {
  return ReadNumber(item(), "fill");
}

void Polyline::SetPoints(const std::vector<Point>& points) {
  QVariantList path;
  for (const Point& point : points) path.push_back(QPointF(point.x, point.y));
  Write(liveItem(), "points", path);
}

}  // namespace domovane::ui
