// A device's screen opened again takes the copy made ahead once it closed, and shows exactly what a copy made
// as it opens shows: every kind of screen that a row of the demo homes opens.

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <set>

#include "framework/config/application_config.h"
#include "framework/consts/data_consts.h"
#include "framework/core/screens.h"
#include "framework/scene/scene_module.h"
#include "home/model/cache/main_data.h"
#include "home/model/rules/device_controller.h"
#include "home/screens/device_list/dispatch.h"
#include "home/screens/parent_rows.h"
#include "navigation/panels.h"
#include "panels/base/offline_mask.h"
#include "platform/io/files.h"
#include "platform/ui/inspect.h"
#include "platform/ui/packages.h"
#include "platform/ui/spares.h"
#include "tests/panels/panel_journey.h"

namespace domovane {
namespace {

namespace inspect = ui::inspect;

struct DeviceScreenRow {
  const AnyScreenId* id;
  std::string deviceId;
};

// The first row of each screen in the account's homes.
std::vector<DeviceScreenRow> EveryDeviceScreen() {
  std::vector<DeviceScreenRow> found;
  std::set<const AnyScreenId*> seen;
  for (const HousePtr& house : CDataMainData::o().homeInfos()) {
    for (const RoomPtr& room : house->GetGrids()) {
      for (const DModelMainDeviceItem& row : room->getDevices()) {
        const DeviceScreen screen = ScreenOfDevice(row);
        if (!screen.id || !screen.notice.empty() || !Screens::IsBound(*screen.id)) continue;
        if (seen.insert(screen.id).second) found.push_back({screen.id, row.deviceInfo->_id});
      }
    }
  }
  return found;
}

// All that the stage shows, one line for each item: its place, words, pages and whether it takes taps.
std::vector<std::string> WhatShows() {
  std::vector<std::string> lines;
  for (const inspect::Shown& shown : inspect::Tree()) {
    const ui::Rect& r = shown.visible;
    lines.push_back(fmt::format("{} \"{}\" {} at {:.1f},{:.1f} {:.1f}x{:.1f}{}{}", shown.path, shown.text,
                                shown.pages, r.x, r.y, r.width, r.height, shown.input ? " input" : "",
                                shown.hasClickHandler ? " tappable" : ""));
  }
  return lines;
}

class SpareCopies : public PanelJourney {
 protected:
  struct Seen {
    std::vector<std::string> tree;
    std::string picture;
    int taken;  // Copies taken by the opening.
  };

  // From its row; or, `anew`, with no copy at hand, though a still list leaves copies of the screens of its
  // rows: they are dropped while the finger is down, when none is made.
  Seen Open(const DeviceScreenRow& row, bool anew = false) {
    int ready = ui::spares::Ready();
    if (anew) {
      const std::string roomId = CDataMainData::o().GetDeviceByID(row.deviceId)->homeGrid;
      OpenRoom(roomId);
      const DeviceRows rows = CDataMainData::o().GetRoomByID(roomId)->getDevices();
      const auto shown =
          std::ranges::find(rows, row.deviceId, [](const auto& item) { return item.deviceInfo->_id; });
      const std::string path = fmt::format("list_device/{}", shown - rows.begin());
      for (int drags = 0; drags < 20 && !Shows(path); ++drags) Drag("list_device", 0, -300);
      Settle();
      const ui::Rect place = Find(path)->visible;
      const ui::Point point{place.x + place.width * 0.25, place.center().y};
      inspect::Press(point);
      Wait(0.02);
      ui::spares::Drop();
      ready = 0;
      inspect::Release(point);
    } else {
      OpenDevice(row.deviceId);
    }
    UntilScreen(*row.id);
    Settle();
    // A part that eases to its state as the screen opens (a curtain's openness) is no transition that
    // Settle() waits for: the picture is taken once it has come to rest.
    Wait(1);
    const int taken = ready - ui::spares::Ready();
    // A name of this process's own: other test programs may be taking their pictures at the same time.
    const std::string shot =
        (std::filesystem::temp_directory_path() / fmt::format("domovane-spare-{}.png", getpid())).string();
    inspect::SaveScreenshot(shot);
    Seen seen{WhatShows(), io::ReadFile(shot).value_or(""), taken};
    io::Remove(shot);
    Close();
    return seen;
  }

  // Back to the list, which stays still for a moment, as it does before a person's next tap.
  void Close() {
    GoHome();
    Settle();
    Wait(0.1);
  }
};

TEST_F(SpareCopies, EveryDeviceScreenShowsTheSameFromTheCopyMadeAheadAsFromOneMadeAnew) {
  SignIn();
  const std::vector<DeviceScreenRow> rows = EveryDeviceScreen();
  ASSERT_GE(rows.size(), 60u);
  for (const DeviceScreenRow& row : rows) {
    SCOPED_TRACE(row.id->name);
    // The first opening brings the device's record and the screen's requests to where they stay.
    Open(row);
    const Seen fromCopy = Open(row);
    EXPECT_GT(fromCopy.taken, 0) << "the copy made ahead was not taken";
    const Seen made = Open(row, true);
    EXPECT_EQ(made.taken, 0);
    EXPECT_EQ(fromCopy.tree, made.tree);
    // A large glyph may land a fraction of a pixel apart from one opening to the next (seen under load),
    // which moves the grey of its edges, a few thousandths of the stage; a key, a card or a disc of another
    // colour is a few hundredths.
    EXPECT_LE(inspect::ShareApart(fromCopy.picture, made.picture, 8), 0.005) << "the pictures differ";
    ui::spares::Drop();
  }
}

// The rows that a still list shows leave copies of their screens for the first opening too, the topmost
// first; a list that moves makes none until it stands still.
TEST_F(SpareCopies, ARowOnScreenOpensItsScreenTheFirstTimeFromACopyMadeAhead) {
  SignIn();
  Settle();
  Wait(0.1);
  const int foreseen = ui::spares::Ready();
  EXPECT_GT(foreseen, 0);
  EXPECT_LE(foreseen, ui::spares::kForeseenScreens);

  const DeviceScreenRow row = EveryDeviceScreen().front();
  OpenRoom(CDataMainData::o().GetDeviceByID(row.deviceId)->homeGrid);
  Settle();
  Wait(0.1);
  const Seen fromCopy = Open(row);
  EXPECT_GT(fromCopy.taken, 0) << "the first opening took no copy";
  const Seen made = Open(row, true);
  EXPECT_EQ(fromCopy.tree, made.tree);
  EXPECT_LE(inspect::ShareApart(fromCopy.picture, made.picture, 8), 0.005) << "the pictures differ";

  // With a finger down nothing is made, and once it lifts and the list stands still, the copies are.
  GoHome();
  TapRow("list_house", 1);
  Settle();
  ui::spares::Drop();
  const ui::Point tile = Find("list_house/0")->visible.center();
  inspect::Press(tile);
  Wait(0.02);
  inspect::Release(tile);
  inspect::Press(tile);
  Wait(0.2);
  EXPECT_EQ(ui::spares::Ready(), 0);
  inspect::Release(tile);
  Settle();
  Wait(0.1);
  EXPECT_GT(ui::spares::Ready(), 0);
}

// The screen that a row opens, with what the row enters it with.
DeviceScreen ScreenOfRow(const std::string& deviceId) {
  const DevicePtr device = CDataMainData::o().GetDeviceByID(deviceId);
  for (const DModelMainDeviceItem& row : CDataMainData::o().GetRoomByID(device->homeGrid)->getDevices()) {
    if (row.deviceInfo->_id == deviceId) return ScreenOfDevice(row);
  }
  return {};
}

// What a panel's view builds as it opens for its device (the heater's key layout, which its model chooses) is
// made ahead with the panel for the device of a row on screen, and the first opening takes both.
TEST_F(SpareCopies, AFirstOpeningTakesTheCopyOfWhatItsViewBuildsForTheRowsDevice) {
  SignIn();
  Settle();
  for (const auto& [model, layout] : {std::pair{"yongqiwl1", "浴霸com_yongqi"}, {"sorvik", "浴霸com"}}) {
    SCOPED_TRACE(model);
    const JsonObject heater{{"e_name", "新浴霸"},
                            {"e_type", "bathHeater"},
                            {"e_model", std::string("bathHeater_") + model},
                            {"props", JsonObject{}}};
    const std::string id =
        json::Text(sim().Command({"device", "add", "bathroom", json::Write(heater)}), "id");
    ASSERT_TRUE(WaitFor([&] { return CDataMainData::o().GetDeviceByID(id) != nullptr; }));
    // The list's own foresight for its new rows comes first.
    Settle();
    Wait(0.1);
    const DeviceScreen screen = ScreenOfRow(id);
    ASSERT_EQ(screen.id, &screen::CModuleYuba);
    const std::string keys = ui::ItemUrl("elections-yuba", layout);
    ui::spares::Drop();
    ForeseeScreens({{screen.id, screen.param}});
    Settle();
    Wait(0.1);
    EXPECT_TRUE(ui::spares::Has(keys));
    EXPECT_EQ(ui::spares::Ready(), 2);
    Screens::EnterAny(*screen.id, screen.param);
    EXPECT_EQ(ui::spares::Ready(), 0) << "a copy made ahead was not taken";
    EXPECT_FALSE(ui::spares::Has(keys));
    UntilScreen(*screen.id);
    Close();
  }
}

// A device that cannot be controlled opens its panel under the offline mask, whose card is made ahead too.
TEST_F(SpareCopies, AnOfflineDevicesPanelTakesTheCopyOfItsMaskMadeAhead) {
  SignIn();
  Settle();
  Wait(0.1);
  const std::vector<DeviceScreenRow> rows = EveryDeviceScreen();
  const auto plug = std::ranges::find(rows, &screen::CModulePlugHaView, &DeviceScreenRow::id);
  ASSERT_NE(plug, rows.end());
  ASSERT_FALSE(CDataMainData::o().GetDeviceByID(plug->deviceId)->GetController().CheckCanControl().isOnline);
  const DeviceScreen screen = ScreenOfRow(plug->deviceId);
  const std::string card = ui::ItemUrl(OfflineMask::kPackage, OfflineMask::kComponent);
  ui::spares::Drop();
  ForeseeScreens({{screen.id, screen.param}});
  Settle();
  Wait(0.1);
  EXPECT_TRUE(ui::spares::Has(card));
  Screens::EnterAny(*screen.id, screen.param);
  EXPECT_FALSE(ui::spares::Has(card)) << "the mask made its card anew";
  UntilScreen(*screen.id);
  EXPECT_TRUE(Shows("n148"));
  Close();

  // Made off the stage, as a copy is, the mask holds a panel's card alone, not a window's beside it.
  const auto made = ui::Create(OfflineMask::kPackage, OfflineMask::kComponent);
  EXPECT_NE(made->FindChild("n148"), nullptr);
  EXPECT_EQ(made->FindChild("content"), nullptr);
}

// A list's rows are made ahead with its screen, a copy for each row that its first screen shows, so that the
// first opening builds none of them; a list longer than the stage has no more copies than the stage holds.
TEST_F(SpareCopies, AFirstOpeningTakesACopyOfEachRowThatItsListShowsFirst) {
  SignIn();
  Settle();
  const DeviceScreen bridge = ScreenOfRow("radio-bridge");
  ASSERT_EQ(bridge.id, &screen::CModuleVoviveInfoView);
  const DevicePtr device = CDataMainData::o().GetDeviceByID("radio-bridge");
  const int rows = ParentRowCount(*device, CDataMainData::o().GetSubDevicesBySubId(device->subDeviceIds));
  ASSERT_GE(rows, 4);
  ui::spares::Drop();
  ForeseeScreens({{bridge.id, bridge.param}});
  Settle();
  Wait(0.5);
  EXPECT_EQ(ui::spares::Ready(), 1 + rows);
  Screens::EnterAny(*bridge.id, bridge.param);
  EXPECT_EQ(ui::spares::Ready(), 0) << "a row was built as the screen opened";
  UntilScreen(*bridge.id);
  Close();

  // The cache's record of the bridge, crowded with remotes as a server's could be.
  const DevicePtr crowded = CDataMainData::o().GetDeviceByID("radio-bridge");
  ASSERT_FALSE(crowded->subDevices.empty());
  const DevicePtr remote = crowded->subDevices.front();
  for (int more = 0; more < 40; ++more) {
    const DevicePtr copy = remote->ShallowCopy();
    copy->_id = fmt::format("far-curtain-{}", more);
    crowded->subDevices.push_back(copy);
  }
  ui::spares::Drop();
  ForeseeScreens({{bridge.id, bridge.param}});
  Settle();
  Wait(1);
  const double rowHeight = 112;
  EXPECT_GT(ui::spares::Ready(), 8);
  EXPECT_LE(ui::spares::Ready(), 2 + std::ceil(CApplicationConfig::o().STAGE_HEIGHT / rowHeight));
}

// While a screen has copies made ahead, its packages stay loaded, a second one too, so that its next opening
// reads and mounts neither again; they go with the copies.
TEST_F(SpareCopies, KeepTheirScreensPackagesLoaded) {
  SignIn();
  Settle();
  const std::vector<DeviceScreenRow> rows = EveryDeviceScreen();
  const auto tv = std::ranges::find(rows, &screen::CModuleTelevision, &DeviceScreenRow::id);
  ASSERT_NE(tv, rows.end());
  OpenDevice(tv->deviceId);
  UntilScreen(screen::CModuleTelevision);
  Close();
  EXPECT_TRUE(ui::Packages::o().Has("electronics-TV"));
  EXPECT_TRUE(ui::Packages::o().Has("electronics"));
  Broadcast(CDataConsts::KDataUserLoginOut);
  EXPECT_FALSE(ui::Packages::o().Has("electronics-TV"));
  EXPECT_FALSE(ui::Packages::o().Has("electronics"));
}

// Only a few copies are kept for the rows on screen: a screen never opened keeps its copy before one opened
// already, whose first opening has compiled its components and loaded their glyphs.
TEST_F(SpareCopies, TheRowsOfScreensNeverOpenedKeepTheirCopiesFirst) {
  SignIn();
  const std::vector<DeviceScreenRow> rows = EveryDeviceScreen();
  ASSERT_GT(std::ssize(rows), ui::spares::kForeseenScreens);
  const DeviceScreenRow& opened = rows.front();
  OpenDevice(opened.deviceId);
  UntilScreen(*opened.id);
  Close();
  ui::spares::Drop();
  std::vector<ForeseenScreen> screens;
  for (int row = 0; row <= ui::spares::kForeseenScreens; ++row) {
    const DeviceScreen screen = ScreenOfRow(rows[row].deviceId);
    screens.push_back({screen.id, screen.param});
  }
  ForeseeScreens(screens);
  Settle();
  Wait(0.1);
  EXPECT_GE(ui::spares::Ready(), ui::spares::kForeseenScreens);
  // Each on top of the last, so that no still moment between makes other copies.
  for (int row = ui::spares::kForeseenScreens; row >= 0; --row) {
    SCOPED_TRACE(rows[row].id->name);
    const int ready = ui::spares::Ready();
    Screens::EnterAny(*screens[row].id, screens[row].param);
    if (row == 0) {
      EXPECT_EQ(ui::spares::Ready(), ready) << "the screen opened already kept its copy";
    } else {
      EXPECT_LT(ui::spares::Ready(), ready) << "a screen never opened kept no copy";
    }
    UntilScreen(*rows[row].id);
  }
  GoHome();
}

TEST_F(SpareCopies, AreDroppedAtALogoutAndWhenTheAppGoesToTheBackground) {
  SignIn();
  const DeviceScreenRow row = EveryDeviceScreen().front();
  OpenDevice(row.deviceId);
  UntilScreen(*row.id);
  Close();
  EXPECT_GT(ui::spares::Ready(), 0);
  inspect::SetWindowActive(false);
  EXPECT_EQ(ui::spares::Ready(), 0);
  inspect::SetWindowActive(true);

  OpenDevice(row.deviceId);
  UntilScreen(*row.id);
  Close();
  EXPECT_GT(ui::spares::Ready(), 0);
  Broadcast(CDataConsts::KDataUserLoginOut);
  EXPECT_EQ(ui::spares::Ready(), 0);
}

}  // namespace
}  // namespace domovane
