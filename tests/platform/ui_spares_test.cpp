// What the copies made ahead leave behind: the script engine's garbage is collected while the stage is still,
// once a copy has been made, rather than in whichever later opening crosses the engine's bound.
#include <QGuiApplication>
#include <QJSValue>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include "platform/ui/spares.h"
#include "tests/platform/ui_fixture.h"

namespace domovane::ui {
namespace {

QQmlEngine* EngineOfStage() {
  for (QWindow* window : QGuiApplication::allWindows()) {
    const auto* quick = qobject_cast<QQuickWindow*>(window);
    if (!quick) continue;
    std::vector<QQuickItem*> items{quick->contentItem()};
    while (!items.empty()) {
      QQuickItem* item = items.back();
      items.pop_back();
      if (QQmlEngine* engine = qmlEngine(item)) return engine;
      for (QQuickItem* child : item->childItems()) items.push_back(child);
    }
  }
  return nullptr;
}

// An object that only the script engine held, and no more: garbage, until a collection deletes it.
QPointer<QObject> Garbage(QQmlEngine& engine) {
  auto* object = new QObject;
  QJSValue held = engine.newQObject(object);
  return object;
}

TEST_F(Ui, TheScriptHeapIsCollectedInAStillFrameOnceACopyIsMadeAhead) {
  const Component& board = Show("面板");
  QQmlEngine* engine = EngineOfStage();
  ASSERT_NE(engine, nullptr);
  const QPointer<QObject> garbage = Garbage(*engine);
  Pass(0.2);
  EXPECT_TRUE(garbage) << "collected with no copy made";

  spares::Foresee("a screen", ItemUrl("specimens", "面板"));
  const Point finger = CenterOf(board);
  inspect::Press(finger);
  Pass(0.2);
  EXPECT_EQ(spares::Ready(), 0) << "a copy was made under a finger";
  EXPECT_TRUE(garbage) << "collected under a finger";
  inspect::Release(finger);
  Pass(0.2);
  EXPECT_EQ(spares::Ready(), 1);
  EXPECT_FALSE(garbage) << "not collected once the copy was made";
}

}  // namespace
}  // namespace domovane::ui
