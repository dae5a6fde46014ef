/*
 * Checks how the engine answers changes of the window: it saves data when focus is lost, announces
 * some changes of size and paints the ground beside the stage. Listeners on the global bus note
 * what was announced, and each test that adds some removes them before it ends, since they refer
 * to its own data.
 */
#include "framework/engine_base.h"

#include "framework/consts/event_consts.h"
#include "framework/core/event_collection.h"
#include "framework/store/data_store.h"
#include "platform/io/files.h"
#include "platform/ui/inspect.h"
#include "platform/ui/stage.h"
#include "tests/support/journey.h"

namespace domovane {
namespace {

using testing::ElementsAre;

struct Engine : Journey {
  Engine() { Start(); }
  void Hear(const char* type) {
    listeners.AddGlobalEventListener(type, Bind([this, type] { heard.push_back(type); }));
  }
  std::vector<std::string> heard;
  EventCollection listeners;
};

TEST_F(Engine, LosingFocusWritesTheStoreBeforeSayingSo) {
  const std::string file = dataDir() + "/data/data_draft";
  bool writtenFirst = false;
  // Looks for the file while the event is being delivered; a check after the event could not tell
  // which came first.
  listeners.AddGlobalEventListener(CEventConsts::KDeactivate,
                                   Bind([&] { writtenFirst = io::FileExists(file); }));
  Hear(CEventConsts::KActivate);
  CToolDataStore::o().SaveData(JsonArray{1}, "draft");
  // SaveData alone has not written the file yet, so it is the loss of focus that does.
  ASSERT_FALSE(io::FileExists(file));

  ui::inspect::SetWindowActive(false);
  EXPECT_TRUE(writtenFirst);
  ui::inspect::SetWindowActive(true);
  EXPECT_THAT(heard, ElementsAre(CEventConsts::KActivate));
  listeners.RemoveAllGlobalEventListener();
}

TEST_F(Engine, OnlyAPortraitScreenThatChangesShapeSaysSo) {
  Hear(CEventConsts::SIZE_CHANGED);
  ui::inspect::ResizeWindow(720, 1280);
  ui::inspect::ResizeWindow(1200, 1600);  // Squatter than 1.40625: a keyboard or a split view.
  ui::inspect::ResizeWindow(600, 900);
  Wait(0.1);
  // The heights are 1.78, 1.33 and 1.5 times the widths. The middle one is below the limit and
  // stays silent, which leaves two.
  EXPECT_EQ(heard.size(), 2u);
  listeners.RemoveAllGlobalEventListener();
}

TEST_F(Engine, AWindowWiderThanTheStageShowsThePageGroundAtItsSides) {
  ui::inspect::ResizeWindow(1000, 1334);
  Wait(0.1);
  Shot("CModuleLogin-wide");
  EXPECT_EQ(ui::Stage::o().background(), "#f3f5f8");
}

}  // namespace
}  // namespace domovane
