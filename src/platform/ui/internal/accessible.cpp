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
  if (!item || !IsButton(PrimitiveOf(item))) return nullptr;  // Qt Quick's own factory answers.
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
