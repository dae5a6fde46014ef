#include "platform/ui/internal/accessible.h"

#include <private/qaccessiblequickitem_p.h>

#include "platform/ui/internal/items.h"
#include "platform/ui/internal/scene.h"

namespace domovane::ui {
namespace {

// Qt Quick's own view of an item, with a press that goes through the code's click handlers as a finger's
// tap would. Qt's would only raise the QML's Accessible.onPressAction, which the code never hears.
class AccessibleControl : public QAccessibleQuickItem {
 public:
  using QAccessibleQuickItem::QAccessibleQuickItem;

  void doAction(const QString& action) override {
    if (action != pressAction()) return QAccessibleQuickItem::doAction(action);
    if (Scene* scene = Scene::existing()) scene->window().pointer().Tap(item());
  }
};

QAccessibleInterface* MakeInterface(const QString& /*className*/, QObject* object) {
  auto* item = qobject_cast<QQuickItem*>(object);
  // A control, or a row or a group of a package that takes a tap and says so to the reader. Anything else is
  // left to Qt Quick's own factory.
  const bool taps =
      item && (IsWidget(PrimitiveOf(item)) || HasProperty(item, "touchable") || HasProperty(item, "pressed"));
  if (!taps) return nullptr;
  return new AccessibleControl(item);
}

}  // namespace

void InstallAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(MakeInterface);
    return true;
  }();
  static_cast<void>(installed);
}

}  // namespace domovane::ui
