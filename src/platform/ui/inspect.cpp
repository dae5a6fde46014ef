/*
 * Surveys the items below the stage's root and plays the user's part by sending Qt events to the
 * window. Tree() yields entries with raw item pointers, which Reaches(), SpokenOf(),
 * PressAsAScreenReader() and Reveal() then follow, so these must be called while the items still
 * live. Points come in stage units and pass through ToWindow() before a hit test or an event.
 * Events are delivered with sendEvent, so their handlers have run by the time a call returns.
 */
#include "platform/ui/inspect.h"

#include <private/qquickitem_p.h>

#include <QAccessible>
#include <QGuiApplication>
#include <QTextDocumentFragment>

#include "platform/ui/internal/items.h"
#include "platform/ui/internal/scene.h"
#include "platform/ui/stage.h"
#include "platform/ui/ui.h"

namespace domovane::ui::inspect {
namespace {

QQuickItem* Root() {
  return Stage::o().root().item();
}

Rect ToRect(const QRectF& rect) {
  return {rect.x(), rect.y(), rect.width(), rect.height()};
}

QPointF ToWindow(Point point) {
  return Root()->mapToScene({point.x, point.y});
}

std::string NameOf(QQuickItem* item) {
  const Node* node = Scene::Get().Find(item);
  // A row's index wins over a name from QML, so the fourth row of a list is "3" in a path.
  return node && node->rowIndex >= 0 ? std::to_string(node->rowIndex) : ReadText(item, "name");
}

std::string Join(const std::string& path, const std::string& name) {
  return path.empty() || name.empty() ? path + name : path + '/' + name;
}

std::string TextOf(QQuickItem* item) {
  // displayText holds the mask characters of a password field, where `text` would give the
  // password itself.
  if (item->inherits("QQuickTextInput")) return ReadText(item, "displayText");
  if (!item->inherits("QQuickText") && !item->inherits("QQuickTextEdit")) {
    return IsButton(PrimitiveOf(item)) ? ReadText(item, "title") : std::string();
  }
  if (HasProperty(item, "icon")) return {};
  const QString text = Read(item, "text").toString();
  const bool plain = Read(item, "textFormat").toInt() == Qt::PlainText;
  // Only text that has a "<" and is not plain goes through the HTML parser, which leaves the words
  // without their tags.
  return (plain || !text.contains('<') ? text : QTextDocumentFragment::fromHtml(text).toPlainText())
      .toStdString();
}

class Survey {
 public:
  std::vector<Shown> Run() && {
    // Settles pending layout first, since the walk below reads sizes and positions.
    Scene::Get().window().Polish();
    Visit(Root(), {}, QRectF(QPointF(), Root()->size()), std::nullopt);
    return std::move(_shown);
  }

 private:
  // `component` is the entry that the controllers met here belong to.
  void Visit(QQuickItem* item, std::string path, QRectF view, std::optional<std::size_t> component) {
    const std::string primitive = PrimitiveOf(item);
    // Comes before the visibility test, so a controller is recorded even when its item is not
    // visible.
    if (primitive == Controller::kPrimitive && component) {
      const std::string page = ReadText(item, "page");
      _shown[*component].pages[NameOf(item)] = page.empty() ? ReadText(item, "index") : page;
    }
    if (!item->isVisible()) return;

    const std::string name = NameOf(item);
    const QRectF rect = item->mapRectToItem(Root(), QRectF(QPointF(), item->size()));
    path = Join(path, name);
    // `rect` keeps the item's full size and `visible` only its part within the view: one 100 high
    // that starts at 450 in a view of 500 shows 50.
    Shown shown{.path = path,
                .named = !name.empty(),
                .rect = ToRect(rect),
                .visible = ToRect(rect & view),
                .text = TextOf(item),
                .input = primitive == Input::kPrimitive,
                .hasClickHandler = Scene::Get().Listens(item, kClick),
                .item = item};
    const Node* node = Scene::Get().Find(item);
    shown.row = node && node->rowIndex >= 0;
    const bool isComponent = (node && !node->url.empty()) || (shown.named && IsWidget(primitive));
    // The index of the entry that the next line pushes; an index stays right while _shown grows,
    // as a pointer would not. An unnamed widget with no url gets none, so its controllers count
    // for the component around it.
    if (isComponent) component = _shown.size();
    if (isComponent || shown.named || shown.hasClickHandler || !shown.text.empty()) _shown.push_back(shown);

    // Narrowed after the item's own entry is made, so clipping bears on its children alone. `view`
    // is a copy, and siblings keep theirs.
    if (item->clip()) view &= rect;
    if (KeepsItsInsides(item)) return;
    for (QQuickItem* child : QQuickItemPrivate::get(item)->paintOrderChildItems()) {
      // A clear item shows nothing, but may be there to be tapped.
      if (child->opacity() > 0 || Scene::Get().Listens(child, kClick)) Visit(child, path, view, component);
    }
  }

  std::vector<Shown> _shown;
};

QAccessibleInterface* ReadBy(QQuickItem* item) {
  for (; item; item = item->parentItem()) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(item);
    if (face && face->isValid() && face->role() != QAccessible::Client && face->role() != QAccessible::NoRole)
      return face;
  }
  return nullptr;
}

std::string RoleName(QAccessible::Role role) {
  switch (role) {
    case QAccessible::Button:
      return "button";
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
      return "check box";
    case QAccessible::EditableText:
      return "text field";
    case QAccessible::Slider:
      return "slider";
    case QAccessible::ComboBox:
      return "list box";
    case QAccessible::ProgressBar:
      return "progress";
    case QAccessible::PageTab:
      return "tab";
    default:
      return "other";
  }
}

bool PlaysToAnEnd(QQuickItem* item) {
  const Node* node = Scene::Get().Find(item);
  for (Object* object : node ? node->objects : std::vector<Object*>()) {
    const auto* transition = dynamic_cast<Transition*>(object);
    if (!transition || !transition->playing()) continue;
    QObject* animation = ReadObject(item, "animation");
    const auto endless = [](QObject* step) { return Read(step, "loops").toInt() < 0; };
    // A loop count below zero anywhere in the animation means that it never ends by itself. The
    // first playing transition found decides for its item, and the items inside are then not
    // looked at.
    return !endless(animation) && std::ranges::none_of(item->findChildren<QObject*>(), endless);
  }
  return !KeepsItsInsides(item) && std::ranges::any_of(item->childItems(), PlaysToAnEnd);
}

void Send(QEvent&& event) {
  QCoreApplication::sendEvent(&Scene::Get().window(), &event);
}

// `button` is the one that changed and `held` those down after the event: a press has left in
// both, a move only in `held`, a release only in `button`.
void SendMouse(QEvent::Type type, Point point, Qt::MouseButton button, Qt::MouseButtons held) {
  const QPointF at = ToWindow(point);
  Send(QMouseEvent(type, at, at, Scene::Get().window().mapToGlobal(at), button, held, Qt::NoModifier));
}

void SendKey(int key, const QString& text = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  Send(QKeyEvent(QEvent::KeyPress, key, modifiers, text));
  Send(QKeyEvent(QEvent::KeyRelease, key, modifiers, text));
}

}  // namespace

std::vector<Shown> Tree() {
  return Survey().Run();
}

bool Reaches(const Shown& target, Point point) {
  QQuickItem* hit = Pointer::HitTest(ToWindow(point));
  // The root is an ancestor of the targets below it, so a hit on it would pass the last test here
  // for any of them.
  if (!hit || hit == Root()) return false;
  // A key with a button for each of its states lies wholly beneath one of them.
  if (QQuickItem* key = hit->parentItem(); key && PrimitiveOf(key) == "button" && key->size() == hit->size())
    hit = key;
  return hit == target.item || target.item->isAncestorOf(hit) || hit->isAncestorOf(target.item);
}

std::optional<std::string> PathAt(Point point) {
  QQuickItem* hit = Pointer::HitTest(ToWindow(point));
  if (!hit) return std::nullopt;
  std::string path;
  for (; hit; hit = hit->parentItem()) path = Join(NameOf(hit), path);
  return path;
}

std::optional<Spoken> SpokenOf(const Shown& target) {
  QAccessibleInterface* face = ReadBy(target.item);
  if (!face) return std::nullopt;
  // A password field withholds its name and says its description in its place.
  const QString name = face->text(QAccessible::Name);
  return Spoken{.role = RoleName(face->role()),
                .name = (name.isEmpty() ? face->text(QAccessible::Description) : name).toStdString()};
}

bool PressAsAScreenReader(const Shown& target) {
  QAccessibleInterface* face = ReadBy(target.item);
  QAccessibleActionInterface* actions = face ? face->actionInterface() : nullptr;
  if (!actions || !actions->actionNames().contains(QAccessibleActionInterface::pressAction())) return false;
  actions->doAction(QAccessibleActionInterface::pressAction());
  return true;
}

void Reveal(const Shown& target) {
  for (QQuickItem* above = target.item->parentItem(); above; above = above->parentItem()) {
    const std::string primitive = PrimitiveOf(above);
    if (primitive != ScrollPane::kPrimitive && primitive != List::kPrimitive) continue;
    ScrollPane& pane = Scene::Get().As<ScrollPane>(above);
    // Measured afresh for each pane, from the innermost outward, relative to what the pane shows
    // now.
    const QRectF rect = target.item->mapRectToItem(above, QRectF(QPointF(), target.item->size()));
    const double start = pane.horizontal() ? rect.left() : rect.top();
    const double beyond = (pane.horizontal() ? rect.right() : rect.bottom()) - pane.viewSize();
    if (!ReadFlag(above, "scrollable") || (start >= 0 && beyond <= 0)) continue;
    // In a view of 300, a target from 350 to 400 is 100 beyond, so the pane moves by 100. One from
    // 50 to 450 moves by 50, not 150, which would push its start out of view.
    pane.ScrollTo(pane.position() + (start < 0 ? start : std::min(start, beyond)));
  }
}

bool Animating() {
  return !Scene::Get().tweens().idle() || PlaysToAnEnd(Root());
}

void Press(Point point) {
  SendMouse(QEvent::MouseButtonPress, point, Qt::LeftButton, Qt::LeftButton);
}

void Move(Point point) {
  SendMouse(QEvent::MouseMove, point, Qt::NoButton, Qt::LeftButton);
}

void Release(Point point) {
  SendMouse(QEvent::MouseButtonRelease, point, Qt::LeftButton, Qt::NoButton);
}

void Wheel(Point point, double notches) {
  const QPointF at = ToWindow(point);
  // Qt counts 120 to a notch, so half a notch is 60; a positive number turns the wheel away from
  // the user.
  const QPoint angle(0, qRound(notches * int{QWheelEvent::DefaultDeltasPerStep}));
  Send(QWheelEvent(at, at, {}, angle, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false));
}

void PressKey(Key key) {
  switch (key) {
    case Key::Back:
      return SendKey(Qt::Key_Escape);
    case Key::Enter:
      return SendKey(Qt::Key_Return, "\r");
    case Key::Backspace:
      return SendKey(Qt::Key_Backspace);
    case Key::SelectAll:
      return SendKey(Qt::Key_A, {}, Qt::ControlModifier);
  }
}

void TypeText(std::string_view text) {
  // Goes by code points, so a character beyond U+FFFF is committed whole and not as two halves.
  for (const char32_t character : ToQt(text).toStdU32String()) {
    const QString typed = QString::fromUcs4(&character, 1);
    if (character == '\n') {
      PressKey(Key::Enter);
    } else if (character < 0x80) {
      // Qt's key codes for letters are those of the capitals: "a" is sent as key 0x41 with the
      // text "a".
      SendKey(static_cast<int>(QChar::toUpper(character)), typed);
    } else if (QQuickItem* input = Scene::Get().window().focusedInput()) {
      // The focus is asked for at each such character, as an Enter may have moved it; with no
      // focused input the character is dropped.
      QInputMethodEvent commit;
      commit.setCommitString(typed);
      QCoreApplication::sendEvent(input, &commit);
    }
  }
}

bool SaveScreenshot(const std::string& path) {
  // Qt reads a PNG's quality as how little to compress; this is several times quicker than its default.
  constexpr int kQuickCompression = 80;
  const QImage shot = Scene::Get().window().grabWindow().convertToFormat(QImage::Format_RGB32);
  return shot.save(ToQt(path), "PNG", kQuickCompression);
}

double ShareApart(std::string_view picture, std::string_view other, int levels) {
  const auto read = [](std::string_view bytes) {
    return QImage::fromData(QByteArrayView(bytes.data(), qsizetype(bytes.size())))
        .convertToFormat(QImage::Format_RGB32);
  };
  const QImage a = read(picture);
  const QImage b = read(other);
  if (a.isNull() || b.isNull() || a.size() != b.size()) return 1;
  const auto apart = [levels](QRgb p, QRgb q) {
    // Each channel is judged on its own: with `levels` at 8, 100 against 108 is alike and 100
    // against 109 apart.
    return std::abs(qRed(p) - qRed(q)) > levels || std::abs(qGreen(p) - qGreen(q)) > levels ||
           std::abs(qBlue(p) - qBlue(q)) > levels;
  };
  qsizetype count = 0;
  for (int y = 0; y < a.height(); ++y) {
    // Format_RGB32 stores a pixel as one 32-bit QRgb, which is what lets a row be read through
    // this cast.
    const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    for (int x = 0; x < a.width(); ++x) count += apart(rowA[x], rowB[x]);
  }
  return double(count) / std::max(1.0, double(a.width()) * a.height());
}

void ResizeWindow(int width, int height) {
  Scene::Get().window().resize(width, height);
  // Lets pending events, those of the resize among them, run before returning.
  QCoreApplication::processEvents();
}

void SetWindowActive(bool active) {
  QApplicationStateChangeEvent change(active ? Qt::ApplicationActive : Qt::ApplicationInactive);
  // Only the event is sent; the window's real focus stays as it is.
  QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
}

void PlayButtonSound() {
  Scene::Get().library().PlaySound();
}

}  // namespace domovane::ui::inspect
