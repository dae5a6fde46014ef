/*
 * Drives the YubaViewold screen in a simulated house and checks which commands its taps and holds
 * send and which pages its keys then show. A test signs in, then opens the screen through OpenOld
 * with a copy of a cached heater, whose kind decides what the grid offers. Reading the sent
 * operations also clears them, so an expectation covers only the steps since the last reading.
 */
#include "home/model/study/study.h"
#include "panels/bath/heater_data.h"
#include "tests/panels/bath/heater_journey.h"

namespace domovane {
namespace {

class OldHeater : public HeaterJourney {
 protected:
  void OpenOld(const std::string& id) {
    Open(screen::YubaViewold,
         {.data = CDataMainData::o().GetDeviceByID(id)->ShallowCopy(), .type = PanelMode::Control});
  }

  static std::string Cell(int index) { return "thelist/" + std::to_string(index); }
};

TEST_F(OldHeater, AnOldFirmwareHasNoLockAndItsKeysTapHoldOrDoNothingBetween) {
  SignIn();
  OpenOld("bath-sorvik");
  ASSERT_EQ(Top(), "YubaViewold");
  EXPECT_EQ(TextOf(Cell(4) + "/title"), "冷风");
  EXPECT_FALSE(Shows("extraButton"));
  EXPECT_EQ(SentBy(Cell(0)), R"(heat1="1")");
  EXPECT_EQ(PageOf(Cell(0)), "on");
  EXPECT_EQ(PageOf("n171"), "weakHeat");
  EXPECT_EQ(SentBy(Cell(5)), R"(func="1")");
  EXPECT_EQ(SentBy(Cell(3)), R"(breath="1")");
  Shot("YubaViewold");
  // Two seconds are too long for a tap and too short for a long press; 3.5 seconds are enough for
  // one.
  Hold(Cell(2), 2);
  EXPECT_EQ(Sent(), "");
  Hold(Cell(2), 3.5);
  EXPECT_EQ(Sent(), R"(longPress="light")");
  EXPECT_TRUE(Shows("text=自定义按键"));
  EXPECT_FALSE(Shows("text=童锁"));
}

// Both heat keys held together are no long press of either, whichever expires first.
TEST_F(OldHeater, HoldingBothHeatKeysSendsNothing) {
  SignIn();
  OpenOld("bath-sorvik");
  ui::List& grid = Screens::View(screen::YubaViewold)->Child<ui::List>("thecontent/thelist");
  // The number is the gap in seconds between the two touches. At 0.3 the keys count as held
  // together and nothing goes out; at 1.5 they are two long presses, sent in the order of touch.
  // The longer wait starts after the second touch, so that both keys are held long enough.
  for (const auto& [apart, sent] : {std::pair{0.3, ""}, {1.5, R"(longPress="heat1" longPress="heat2")"}}) {
    grid.RowAt(0)->DispatchEvent(ui::kTouchBegin);
    Wait(apart);
    grid.RowAt(1)->DispatchEvent(ui::kTouchBegin);
    Wait(3.5);
    for (const int cell : {0, 1}) grid.RowAt(cell)->DispatchEvent(ui::kTouchEnd);
    EXPECT_EQ(Sent(), sent) << apart;
  }
}

TEST_F(OldHeater, ANewerNuvrelHeaterStopsLocksAndAddsACustomKey) {
  SignIn();
  OpenOld("bath-heater");
  EXPECT_EQ(SentBy(Cell(5)), "status=0");
  EXPECT_EQ(SentBy(Cell(7)), R"(safelock="1")");
  EXPECT_EQ(PageOf(Cell(0)), "locked");
  EXPECT_EQ(PageOf(Cell(1)), "locked");
  // The lock shuts the heat keys, yet a long press on the stop key still goes out.
  Hold(Cell(5), 3.5);
  EXPECT_EQ(Sent(), R"(longPress="close")");
  Shot("YubaViewold-locked");
  ASSERT_FALSE(CDataYuba::o().keyStudyList.empty());
  cloud().ForgetRequests();
  TapRow("thelist", 12);
  EXPECT_EQ(cloud().Requests("runStudy").size(), 1u);
  ScrollUntil("thelist", "text=添加按键");
  Tap("text=添加按键");
  // The add key lists the heater's keys first, where each runs, and the row at the end adds one.
  ASSERT_EQ(Top(), "CModuleCustomListView");
  const std::size_t keys = CDataYuba::o().keyStudyList.size();
  EXPECT_TRUE(Shows("text=" + CDataYuba::o().keyStudyList.front()->sentence + "键"));
  Shot("CModuleCustomListView");
  cloud().ForgetRequests();
  Tap("list/0/runButton");
  EXPECT_EQ(cloud().Requests("runStudy").size(), 1u);
  // Rows count from 0: with three keys, rows 0 to 2 run them and row 3 adds one.
  TapRow("list", static_cast<int>(keys));
  EXPECT_EQ(Top(), "CModuleCustomButtonAddView1");
  Tap("back");
  EXPECT_EQ(Top(), "CModuleCustomListView");
}

TEST_F(OldHeater, AnInfraredHeaterOpensItsExtraKeysAndBackReturnsToTheGrid) {
  SignIn();
  const JsonObject heater{{"e_name", "红外浴霸"},
                          {"e_type", "bathHeater"},
                          {"e_model", "bathHeater_irkukong"},
                          {"props", JsonObject{{"light", "0"}, {"heat1", "0"}, {"heat2", "0"}}}};
  const std::string id = json::Text(sim().Command({"device", "add", "bathroom", json::Write(heater)}), "id");
  // OpenOld dereferences the cached device, so the test must stop here if it never arrives.
  ASSERT_TRUE(WaitFor([&] { return CDataMainData::o().GetDeviceByID(id) != nullptr; }));
  OpenOld(id);
  Tap("extraButton");
  EXPECT_TRUE(Shows("text=遥控器的其他按键"));
  EXPECT_FALSE(Shows("thelist"));
  Shot("YubaViewold-extra");
  // The extra keys replace the grid inside the same screen, so the first back only restores the
  // grid and the second leaves.
  Tap("back");
  EXPECT_TRUE(Shows("extraButton"));
  EXPECT_EQ(Top(), "YubaViewold");
  Tap("back");
  EXPECT_EQ(Top(), "CModuleMainIndex");
}

}  // namespace
}  // namespace domovane
