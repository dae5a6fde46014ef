/*
 * Drives the home screen against a simulated cloud: a test edits the simulated records, pushes
 * them, lets the app settle, and reads back the texts, switches and scroll positions on show or
 * the commands that the cloud received. Records edited after sign-in must be pushed before the
 * screen is read, while those added earlier come with the first tree. A screen whose parameter
 * matters is watched before sign-in and inspected once a tap has led to it. The table of device
 * kinds asks the dispatcher directly for its target and opens no screen for its rows.
 */
#include <fmt/format.h>

#include "base/record.h"
#include "framework/config/application_config.h"
#include "framework/consts/data_consts.h"
#include "framework/core/event_bus.h"
#include "framework/scene/scene_module.h"
#include "home/model/cache/main_data.h"
#include "home/model/consts.h"
#include "home/model/control/data_control.h"
#include "home/model/rules/device_controller.h"
#include "home/model/setup/setup_context.h"
#include "home/screens/device_list/dispatch.h"
#include "navigation/adding.h"
#include "navigation/home.h"
#include "navigation/panels.h"
#include "navigation/provisioning.h"
#include "platform/io/files.h"
#include "platform/ui/inspect.h"
#include "sim/demo/demo.h"
#include "tests/support/doorway.h"
#include "tests/support/journey.h"

namespace domovane {
namespace {

using Texts = std::vector<std::string>;

// Adds to the journey a way to tap without settling, which the tests of quick switching need, and
// short cuts to the two lists of the home screen.
class DeviceListJourney : public Journey {
 protected:
  // Before the app starts, since an id keeps its first binding.
  std::shared_ptr<Param> Watch(const AnyScreenId& id) { return Doorway::Watch(id); }

  // Finds the list in the screen's present view at each call. The strip of rooms is list_house,
  // and the rows of the room on screen are list_device.
  static ui::List& List(std::string_view name) {
    return Screens::View(screen::CModuleMainDeviceListView)->Child<ui::List>(name);
  }

  // The row must be one that the list has built: RowAt can give null for others, and nothing here
  // checks for it.
  static bool IsOn(int row) { return List("list_device").RowAt(row)->Child("btn_open").selected(); }

  // Leaves no time for replies or transitions.
  void TapSwitchQuickly(int row) {
    // The flag is up for this one tap. If it stayed up, later steps would read the screen before
    // replies had come.
    _hurried = true;
    Tap(fmt::format("list_device/{}/btn_open", row));
    _hurried = false;
  }

  // Gives the commands received since the last ForgetRequests, in order, as id and value. A body
  // for ceiling-light whose first property has the value 0 becomes "ceiling-light=0". Properties
  // after the first are ignored, and a body without any makes at(0) throw.
  Texts SentStates() {
    Texts states;
    for (const JsonObject& body : cloud().Requests("remoteControll")) {
      states.push_back(json::Text(body, "deviceId") + "=" + json::Text(body.at("props").at(0), "value"));
    }
    return states;
  }

  // For changes to the structure, such as rooms, hubs or names of homes. A change to a device's
  // own record goes out with PushDevices instead.
  void PushTree() {
    cloud().PushTree(sim().account());
    AfterAction();
  }

  // Tap settles through this virtual method, so doing nothing here while the flag is up is what
  // lets two taps follow one another at once.
  void AfterAction() override {
    if (!_hurried) Journey::AfterAction();
  }

 private:
  bool _hurried = false;
};

TEST_F(DeviceListJourney, ShowsTheHomeAndFollowsItsPushes) {
  SignIn();
  Wait(1);
  Shot("CModuleMainIndex");
  EXPECT_EQ(TextOf("topbar_title"), "我的家");
  EXPECT_EQ(TextOf("n232"), "欢迎回家，小林");
  EXPECT_EQ(TextOf("humidityText"), "62");
  EXPECT_EQ(TextOf("list_house/0/text_running"), "3设备运行");

  // The reading has a fraction and a unit of its own. The screen shows 23° for 23.5℃, so the
  // fraction is cut off; rounding would have given 24°.
  cloud().Push(sim().account(), "onWeatherRealTime",
               R"({"weather": [{"homeId": "home", "temp": "23.5℃"}]})"_json);
  sim().homes().Device("ceiling-light")["props"] = {{"status", "0"}};
  // Empty properties leave the lamp without a status, which is a different case from the status
  // "0" given to the ceiling light above.
  sim().homes().Device("floor-lamp")["props"] = JsonObject();
  sim().homes().Device("floor-lamp")["roomName"] = "沙发旁";
  cloud().PushDevices(sim().account(), {"ceiling-light", "floor-lamp"});
  AfterAction();
  EXPECT_EQ(TextOf("temperatureText"), "23°");
  EXPECT_FALSE(IsOn(0));
  EXPECT_TRUE(IsOn(2)) << "a missing status shows as on";
  EXPECT_EQ(TextOf("list_device/2/defence"), "沙发旁");

  // The hub and the room's unit get the same reading, so the tile must show 19 whichever of them
  // it takes. Rounding 19.9 would show 20.
  sim().homes().Hub("hub-1")["temperature"] = 19.9;
  sim().homes().Room("living")["terminal"].as_object()["temperature"] = 19.9;
  PushTree();
  EXPECT_EQ(TextOf("list_house/0/text_temperature"), "19");
  // The tolerance only absorbs floating-point error.
  EXPECT_NEAR(List("list_house").RowAt(0)->Child<ui::Arc>("circle_blue").fill(), 0.598, 1e-6);
  EXPECT_FALSE(Shows("list_house/0/circlr_red"));
}

TEST_F(DeviceListJourney, KeepsTheRoomThroughUpdatesAndNeverAddsToTheOutdoors) {
  const auto adding = Watch(screen::CModuleAddDevice);
  SignIn();
  // Presses the add button and returns the id of the room handed to the watched add screen, which
  // tells where a new device would go. Each call reads the parameter of its own tap.
  const auto addsTo = [&] {
    Tap("topbar_right");
    return ParamAs<RoomPtr>(*adding)->_id;
  };

  OpenRoom("balcony");
  // The home is renamed while its balcony is open. The new title proves that the tree has arrived,
  // and the next line that the chosen room has outlived it.
  sim().homes().Home("home")["floorName"] = "新名字";
  PushTree();
  EXPECT_EQ(TextOf("topbar_title"), "新名字");
  EXPECT_EQ(addsTo(), "balcony");
  // Going to the outdoors and back must leave the balcony as the room that is added to.
  Tap("text=外出");
  Tap("backButton");
  EXPECT_EQ(addsTo(), "balcony");

  // The chosen room itself disappears from the tree, so the choice has to fall back on a room that
  // still exists, here the living room.
  sim().homes().Take(sim::Level::Room, "balcony");
  PushTree();
  EXPECT_EQ(addsTo(), "living");
  EXPECT_TRUE(Shows("text=客厅"));

  // The room is changed by an event and not by a tap on its tile; the add button must follow that
  // as well.
  Broadcast(CDataConsts::KChangeRoom, CDataMainData::o().GetRoomByID("bedroom"));
  EXPECT_EQ(addsTo(), "bedroom");
  // Both homes now have the same name, so the title could not tell them apart. The room that the
  // add button hands over, reception, shows which one is open.
  sim().homes().Home("studio")["floorName"] = "新名字";
  PushTree();
  OpenHouse("studio");
  EXPECT_EQ(addsTo(), "reception");

  // Without layers the home has no rooms, yet the strip keeps one tile. That tile must not count
  // as a room to add to, so both buttons ask for a room first.
  sim().homes().Home("studio")["layers"] = JsonArray();
  PushTree();
  EXPECT_EQ(List("list_house").count(), 1);
  Shot("home-without-rooms");
  for (const char* button : {"topbar_right", "tab_2"}) {
    Tap(button);
    EXPECT_TRUE(Shows("text=请先添加房间！"));
    // Lets the notice go away, so that the one left by the first button cannot pass for the second
    // button's.
    Wait(4);
  }
  EXPECT_TRUE(Shows("com_add_room"));
}

// A row that slides in beneath the tab bar has nothing of it to repaint there, and the renderer still asks
// its painted parts to paint: they must not paint whole, above the bar.
TEST_F(DeviceListJourney, ShowsTheSameAfterItsTabSlidesBackIn) {
  SignIn();
  // Returns the bytes of the saved picture, reading at most 1 << 24 of them, which is 16 MiB. A
  // file that cannot be read gives an empty string.
  const auto Picture = [](const std::string& name) {
    const std::string path = ::testing::TempDir() + name;
    EXPECT_TRUE(ui::inspect::SaveScreenshot(path));
    return io::ReadFile(path, 1 << 24).value_or("");
  };
  // Taken before the tabs change, as the reference for the same screen once it has slid out and in
  // again.
  const std::string before = Picture("home-before.png");
  Tap("tab_2");
  Tap("tab_1");
  // No difference is accepted: even a small part painted above the tab bar would make the share
  // greater than zero.
  EXPECT_EQ(ui::inspect::ShareApart(before, Picture("home-after.png"), 0), 0);
}

TEST_F(DeviceListJourney, SendsTheFirstTapAtOnceAndTheLastOneLater) {
  SignIn();
  // With a canned reply the light's record changes only where the test changes it, so the moment
  // of the echo is under the test's control.
  cloud().Override("remoteControll", R"({"code": 200})"_json);
  // The light is on. The first tap turns it off and is sent at once; the second turns it on again
  // and is held back.
  TapSwitchQuickly(0);
  TapSwitchQuickly(0);
  // The echo says off while the held tap says on. The row must go on showing the user's last
  // choice and not jump back.
  sim().homes().Device("ceiling-light")["props"] = {{"status", "0"}};
  cloud().PushDevices(sim().account(), {"ceiling-light"});  // The first tap's echo.
  // Long enough for the echo to be handled, but too short for the held command to leave: the last
  // request is still the first tap's "0".
  Wait(0.05);
  EXPECT_TRUE(IsOn(0));
  EXPECT_EQ(Json(cloud().LastRequest("remoteControll")),
            R"({"deviceId": "ceiling-light", "deviceType": "light",
      "props": [{"name": "status", "method": "set", "value": "0"}]})"_json);
  // Gives the held command time to go out. Exactly two commands are expected, the first tap's and
  // the last one's, in that order.
  Wait(2);
  EXPECT_EQ(SentStates(), (Texts{"ceiling-light=0", "ceiling-light=1"}));
  // Two quick taps on the switch must not count as a tap on the row, which would have opened the
  // light's panel.
  EXPECT_EQ(Top(), "CModuleMainIndex");

  // The row is recycled for another room's device while a tap waits.
  cloud().ForgetRequests();
  TapSwitchQuickly(0);
  TapSwitchQuickly(0);
  // Changing the room gives the rows other devices before the held command leaves. It must still
  // go to the ceiling light, with the value that was chosen for it.
  Broadcast(CDataConsts::KChangeRoom, CDataMainData::o().GetRoomByID("bedroom"));
  Wait(2);
  EXPECT_EQ(SentStates(), (Texts{"ceiling-light=0", "ceiling-light=1"}));

  OpenRoom("living");
  // A refused command shows the reply's own text, and the switch must show on again, as the lamp
  // has not changed.
  cloud().Override("remoteControll", R"({"code": 500, "codetxt": "设备忙"})"_json);
  Tap("list_device/2/btn_open");
  EXPECT_TRUE(Shows("text=设备忙"));
  EXPECT_TRUE(IsOn(2));
}

TEST_F(DeviceListJourney, OffersTheRemedyForWhatStandsInADevicesWay) {
  // Both are watched before sign-in, because the remedies differ: a hub that is offline leads to
  // the help, and one that is missing leads to the scanner.
  const auto help = Watch(screen::CModuleOfflineHelpView);
  const auto scanner = Watch(screen::CModuleMyQRCode);
  SignIn();

  OpenRoom("kitchen");
  // For a device that is itself offline there is only a notice. Confirming it leaves the switch
  // off.
  Tap("list_device/2/btn_open");
  EXPECT_EQ(TextOf("messageText"), "设备不在线");
  Tap("content/confirmButton");
  EXPECT_FALSE(IsOn(2));

  OpenRoom("living");
  // Now the hub is at fault. The same tap on a switch names the hub and offers to set it up again,
  // and the tile and the row say so too.
  Sim("device offline hub-1");
  Shot("home-hub-offline");
  EXPECT_EQ(PageOf("list_house/0"), "offline");
  EXPECT_EQ(TextOf("list_device/1/offline"), "主控不在线");
  Tap("list_device/1/btn_open");
  EXPECT_EQ(TextOf("messageText"), "控制主控不在线\n是否需要重新配置控制主控？");
  Tap("content/confirmButton");
  // Reading the parameter through exchange also empties it. Without that, the check after the next
  // tap would pass on the value left from this one.
  EXPECT_EQ(ParamAs<SetupType>(std::exchange(*help, {})), SetupType::TYPE_CENTERBOX_RESET);
  Tap("com_centerbox_offline");
  EXPECT_TRUE(help->has_value());

  Sim("device online hub-1");
  // The hub is back, but the room has lost its unit. The row now offers to bind one, a different
  // remedy from the help for hardware that is offline.
  sim().homes().Room("living").erase("terminal");
  PushTree();
  Tap("list_device/1/btn_open");
  EXPECT_EQ(TextOf("messageText"), "您还没有绑定控制单元\n是否要进行绑定？");
  Tap("content/confirmButton");
  EXPECT_TRUE(std::exchange(*scanner, {}).has_value());
  // The scanner is not told the room through its parameter here; the setup context has to hold it,
  // or the new unit would have no room to go to.
  EXPECT_EQ(SetupContext::o().homeGridId(), "living");
  // None of the switches tapped so far could reach its device, so no command may have been sent.
  EXPECT_TRUE(SentStates().empty());

  // The floor loses its hub and the room its devices, so there is no row left to tap. The empty
  // room must offer the way to the scanner itself.
  sim().homes().Floor("floor-1").erase("centerBox");
  sim().homes().Room("living")["devices"] = JsonArray();
  PushTree();
  Shot("home-empty-room");
  EXPECT_EQ(PageOf("list_house/0"), "unbind");
  Tap("btn_addCenterBox");
  EXPECT_TRUE(scanner->has_value());
}

// Each generation of hub and unit has help of its own; a V2 hub stands in for a unit that its room lacks.
TEST_F(DeviceListJourney, OpensTheHelpOfTheHardwareThatIsOffline) {
  const auto help = Watch(screen::CModuleOfflineHelpView);
  const auto unitHelp = Watch(screen::CModuleTerminalSVOfflineHelpView);
  // Added before sign-in, so the first tree already holds the plug and no push is needed.
  sim().homes().AddDevice("balcony", {{"_id", "balcony-plug"},
                                      {"e_name", "阳台插座"},
                                      {"e_type", "plug"},
                                      {"e_model", "plug_ha"},
                                      {"props", {{"status", "0"}}}});
  SignIn();

  // The room is also the id expected in the setup context. A case without a type expects the other
  // help screen, whose parameter is the id of the unit that is offline.
  struct Case {
    const char* room;
    const char* offline;
    std::function<void()> ask;
    std::optional<SetupType> type;
  };
  // Goes by way of a row: its switch brings up the notice, and confirming that leads to the help.
  // The other cases tap the offline sign of the tile.
  const auto fromRow = [&] {
    Tap("list_device/2/btn_open");
    Tap("content/confirmButton");
  };
  const Case cases[] = {
      {"balcony", "hub-2", fromRow, SetupType::TYPE_CENTERBOXV2_RESET},
      {"balcony", "hub-2", [&] { Tap("com_centerbox_offline"); }, SetupType::TYPE_CENTERBOXV2_RESET},
      {"cinema", "unit-cinema", [&] { Tap("com_terminal_offline"); }, SetupType::TYPE_TERMINALV2_RESET},
      {"living", "unit-living", [&] { Tap("com_terminal_offline"); }, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.room);
    // Only this case's hardware is offline while its room is open. It comes back online at the end
    // of the loop, so that its fault cannot decide the next case.
    Sim(fmt::format("device offline {}", c.offline));
    OpenRoom(c.room);
    *help = *unitHelp = {};
    c.ask();
    if (c.type) {
      EXPECT_EQ(ParamAs<SetupType>(*help), *c.type);
      EXPECT_EQ(SetupContext::o().homeGridId(), c.room);
    } else {
      // Both halves matter: the wrong help must stay shut as well as the right one open.
      EXPECT_FALSE(help->has_value());
      // An assertion that ends the test, because the next line takes the value out of the
      // parameter.
      ASSERT_TRUE(unitHelp->has_value());
      EXPECT_EQ(ParamAs<std::string>(*unitHelp), c.offline) << "the help re-registers this unit";
    }
    Sim(fmt::format("device online {}", c.offline));
  }
  EXPECT_TRUE(SentStates().empty());
}

// A recycled row shows the icon of the device it now holds, whatever the one before it showed.
TEST_F(DeviceListJourney, ARecycledRowTakesItsNewDevicesIcon) {
  SignIn();
  // Reads the icons from the rows that the list has built, which may be fewer than the room has
  // devices.
  const auto icons = [] {
    std::vector<std::string> urls;
    for (ui::Component* row : List("list_device").rows())
      urls.push_back(row->Child<ui::Loader>("loader_type").url());
    return urls;
  };
  // The addresses that the room's devices give for themselves, in the order of the model and for
  // the whole room.
  const auto expected = [](const char* roomId) {
    std::vector<std::string> urls;
    for (const DModelMainDeviceItem& row : CDataMainData::o().GetRoomByID(roomId)->getDevices())
      urls.push_back(row.deviceInfo->GetController().GetImgUrl());
    return urls;
  };
  // The return to the living room matters: its rows have just held the bedroom's devices, so an
  // icon left over from them would show.
  for (const char* room : {"living", "bedroom", "living"}) {
    OpenRoom(room);
    const std::vector<std::string> shown = icons();
    const std::vector<std::string> wanted = expected(room);
    // Comparing nothing would succeed, so there must be rows on show.
    ASSERT_FALSE(shown.empty());
    // Compares just as many icons as there are rows built. The room's own list is the longer one
    // or of equal length, as the three-iterator form of std::equal requires.
    EXPECT_TRUE(std::equal(shown.begin(), shown.end(), wanted.begin())) << room;
  }
}

TEST_F(DeviceListJourney, StaysUnderTheFingerInAVeryLargeHome) {
  // Far more rows than fit on the screen, there from the first tree on, so that both scrolling and
  // the reuse of rows are put to work.
  for (int i = 0; i < 1000; ++i) {
    sim().homes().AddDevice("living",
                            {{"_id", fmt::format("plug-{}", i)}, {"e_type", "plug"}, {"e_model", "plug_ha"}});
  }
  SignIn();
  Drag("list_house", -300, 0);
  Drag("list_device", 0, -400);
  // The positions are noted after both drags and compared exactly below: pushes that change
  // nothing in the order must not move a list at all.
  const double strip = List("list_house").position();
  const double rows = List("list_device").position();
  // A hundred separate pushes go out with no pause between them, and the app settles once
  // afterwards.
  for (int i = 0; i < 100; ++i) cloud().PushDevices(sim().account(), {fmt::format("plug-{}", i)});
  AfterAction();
  // Had the drag not moved the strip, staying at the same position would prove nothing.
  EXPECT_GT(strip, 0);
  EXPECT_EQ(List("list_house").position(), strip);
  EXPECT_EQ(List("list_device").position(), rows);
  // Over a thousand devices, but fewer than sixteen rows: the list builds rows for what shows and
  // not for the whole room.
  EXPECT_LT(List("list_device").rows().size(), 16);

  OpenRoom("bedroom");
  EXPECT_EQ(List("list_house").position(), 0) << "the second tile puts the first one leftmost";
  OpenRoom("kitchen");
  OpenRoom("living");
  // The list was scrolled down in this room before. Opening the room again starts at its top.
  EXPECT_EQ(List("list_device").position(), 0);
  EXPECT_EQ(List("list_house").position(), 0) << "the first tile is brought in whole";

  // A finger that still holds the strip keeps it through a new house tree and a burst of pushes.
  const ui::Point from = Find("list_house")->visible.center();
  // Pressed by hand and not released, since a ready-made drag would end before the pushes come.
  // Six steps of 40 leave the finger 240 to the left of where it began.
  ui::inspect::Press(from);
  for (int step = 1; step <= 6; ++step) {
    // A frame between the moves lets the list follow the finger step by step.
    Frame();
    ui::inspect::Move({from.x - 40.0 * step, from.y});
  }
  Frame();
  const double held = List("list_house").position();
  sim().homes().Room("bedroom")["name"] = "大卧室";
  // Sent straight to the cloud and not through PushTree of this fixture, which would also settle;
  // here only the frames counted below may pass.
  cloud().PushTree(sim().account());
  for (int i = 0; i < 50; ++i) cloud().PushDevices(sim().account(), {fmt::format("plug-{}", i)});
  // Gives the tree and the pushes time to take effect while the finger is down. The bedroom's new
  // name on show proves that they did.
  for (int frame = 0; frame < 10; ++frame) Frame();
  EXPECT_GT(held, 0);
  EXPECT_EQ(List("list_house").position(), held);
  EXPECT_TRUE(Shows("text=大卧室"));
  // Lets go exactly where the last move ended, as 40 times 6 is 240, so the release adds no
  // movement.
  ui::inspect::Release({from.x - 240, from.y});
  Frame();
}

// A push that turns a device on changes the count of its room's tile and nothing else that shows, however
// many rooms the strip has; a device of the room on screen turns its row's switch too.
TEST_F(DeviceListJourney, APushInALargeHomeChangesItsRoomsCountAndNothingElse) {
  constexpr int kRooms = 80;
  // 25 times 80 makes 2000 devices. As the steps below show, device n belongs to the room at index
  // n modulo 80: device 1 to the second room, and device 80 to the first room again, as its second
  // row.
  sim::demo::MakeLargeHome(sim().homes(), 25 * kRooms, kRooms);
  SignIn();
  // Lists what shows as text, first the tiles with their counts and then the rows with their
  // switches. The indexes used further down depend on this order.
  const auto Shown = [] {
    Texts shown;
    for (ui::Component* tile : List("list_house").rows()) {
      shown.push_back(tile->Child("text_name").text() + " " + tile->Child("text_running").text());
    }
    for (ui::Component* row : List("list_device").rows()) {
      shown.push_back(row->Child("text_name").text() + (row->Child("btn_open").selected() ? " on" : " off"));
    }
    return shown;
  };
  // Changes the simulated record first, as the push sends what the record then holds.
  const auto TurnOn = [&](int device) {
    const std::string id = fmt::format("large-device-{}", device);
    sim().homes().Device(id)["props"].as_object()["status"] = "1";
    cloud().PushDevices(sim().account(), {id});
    AfterAction();
  };
  Texts before = Shown();
  // More than two tiles, so that there are some which neither push should touch.
  ASSERT_GT(List("list_house").rows().size(), 2u);
  ASSERT_EQ(before.at(0), "101 9设备运行");
  ASSERT_EQ(before.at(1), "102 8设备运行");

  TurnOn(1);  // the second room's, off until now
  // Starts from the whole picture and alters only the entry that should change; the comparison
  // then covers everything else on show too.
  Texts expected = before;
  expected[1] = "102 9设备运行";
  EXPECT_EQ(Shown(), expected);

  TurnOn(kRooms);  // the second row of the first room, the room on screen
  // The rows follow the tiles in the list, so index tiles is the first row and tiles + 1 the
  // second.
  const std::size_t tiles = List("list_house").rows().size();
  ASSERT_EQ(expected.at(tiles + 1), "空调 81 off");
  expected[0] = "101 10设备运行";
  expected[tiles + 1] = "空调 81 on";
  EXPECT_EQ(Shown(), expected);

  // The device is already on. A count that went up with each push, and was not worked out from the
  // states, would now read 11.
  TurnOn(kRooms);  // again: nothing changes
  EXPECT_EQ(Shown(), expected);
}

// A push redraws the tiles and rows of what it changed, and nothing for a device whose room the strip does
// not show; any other announcement of the houses, such as a screen that changed the tree itself makes,
// redraws all that shows.
TEST_F(DeviceListJourney, APushRedrawsOnlyTheTilesAndRowsOfWhatItChanged) {
  constexpr int kRooms = 80;
  sim::demo::MakeLargeHome(sim().homes(), 25 * kRooms, kRooms);
  SignIn();
  // Overwrites one text in each tile and row that is built. Drawing it again puts the real text
  // back, so a mark that is gone shows what was redrawn, even where the text is the same as
  // before.
  const auto Mark = [] {
    for (ui::Component* tile : List("list_house").rows()) tile->Child("text_running").SetText("-");
    for (ui::Component* row : List("list_device").rows()) row->Child("text_name").SetText("-");
  };
  // Names what has lost its mark. A tile is marked on its count and named by its other text; a row
  // is marked on its name, which is back once it is redrawn.
  const auto Redrawn = [] {
    Texts redrawn;
    for (ui::Component* tile : List("list_house").rows()) {
      if (tile->Child("text_running").text() != "-") redrawn.push_back(tile->Child("text_name").text());
    }
    for (ui::Component* row : List("list_device").rows()) {
      if (row->Child("text_name").text() != "-") redrawn.push_back(row->Child("text_name").text());
    }
    return redrawn;
  };
  // Marks first, then pushes the opposite status of one device and reports what was redrawn. The
  // status has to change in truth, as a push without a change might well redraw nothing.
  const auto Flip = [&](int device) {
    Mark();
    const std::string id = fmt::format("large-device-{}", device);
    JsonObject& props = sim().homes().Device(id)["props"].as_object();
    props["status"] = json::Text(props, "status") == "1" ? "0" : "1";
    cloud().PushDevices(sim().account(), {id});
    AfterAction();
    return Redrawn();
  };
  // Device 50 belongs to the room at index 50. With fewer than 50 tiles built from the left, that
  // tile cannot be among them, which the next expectation relies on.
  ASSERT_LT(List("list_house").rows().size(), 50u);
  EXPECT_THAT(Flip(50), testing::IsEmpty()) << "the fifty-first room's tile is not built";
  // The second room is not on screen, so its device has no row here and only its tile is redrawn.
  EXPECT_THAT(Flip(1), testing::ElementsAre("102"));
  // Device 80 is in the room on screen: its room's tile and its own row are redrawn, and the
  // neighbours keep their marks.
  EXPECT_THAT(Flip(kRooms), testing::ElementsAre("101", "空调 81"));

  Mark();
  // Announces the same houses again without saying what changed. The screen cannot tell, so no
  // tile or row may keep its mark.
  Broadcast(CDataConsts::UPDATE_UserHouse, CDataMainData::o().homeInfos());
  AfterAction();
  EXPECT_EQ(Redrawn().size(), List("list_house").rows().size() + List("list_device").rows().size());
}

// How a screen is entered: a panel with its parameter around a copy of the record, a light panel with the
// record's sub-devices as well, the other screens with the record itself, at once or once a notice is
// confirmed.
enum class Form { None, Panel, Light, Record, Confirmed };

// Tells from the target's parameter how the screen is entered, and gives None for whatever does
// not fit. The record itself counts as Record or, with a notice, as Confirmed. A panel must carry
// a separate record with the same id and model, and the mode that is current at the time of the
// call.
Form FormOf(const DeviceScreen& target, const DevicePtr& record) {
  if (!target.id) return Form::None;
  // The pointer form of any_cast gives null for another type and does not throw, so the two kinds
  // of parameter can be tried in turn.
  if (const auto* same = std::any_cast<DevicePtr>(&target.param)) {
    if (*same != record) return Form::None;
    return target.notice.empty() ? Form::Record : Form::Confirmed;
  }
  const auto* panel = std::any_cast<PanelParam>(&target.param);
  if (!panel || !panel->data || panel->data == record || panel->data->_id != record->_id ||
      panel->data->e_model != record->e_model || panel->type != CDataControl::o().enterType())
    return Form::None;
  // Sub-devices must exist and be handed over too. A light panel that lacks them comes out as a
  // plain Panel, and so fails a row that expects Light.
  const bool withKeys = !record->subDevices.empty() && panel->lightControl == record->subDevices;
  return withKeys ? Form::Light : Form::Panel;
}

TEST_F(DeviceListJourney, LeadsEachKindToItsScreen) {
  const auto television = Watch(screen::CModuleTelevision);
  const auto information = Watch(screen::CModuleDeviceInfoView);
  SignIn();
  // Its unit is offline, and its panel, which says so itself, opens all the same.
  ASSERT_FALSE(CDataMainData::o().GetDeviceByID("lounge-tv")->GetController().CheckCanControl().isOnline);
  OpenDevice("lounge-tv");
  // The panel has the same id but another object, so it does not share the record in the cache.
  const DevicePtr copy = ParamAs<PanelParam>(*television).data;
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->_id, "lounge-tv");
  EXPECT_NE(copy, CDataMainData::o().GetDeviceByID("lounge-tv"));

  using enum Form;
  // One row of the table: the level and kind of a device, and the screen that its tap leads to. An
  // empty name means that a tap opens nothing, and the form is then not looked at. Extra fields of
  // the record go into more.
  struct Case {
    int level;
    const char* type;
    const char* model;
    std::string_view screen;
    Form form = Panel;
    JsonObject more = {};
  };
  // The records for light_v2 differ only in these fields. One with a parent, or with a master that
  // is in the home, gets CModuleLight; with a master that is not there, or with no such field, it
  // gets CModuleCustomControl.
  const JsonObject wired = {{"parentDeviceId", "living-switch"}};
  const JsonObject slave = {{"parentIsInit", true}, {"props", {{"master", "floor-lamp"}}}};
  const JsonObject orphan = {{"parentIsInit", true}, {"props", {{"master", "gone"}}}};
  // For the lock: set up, it opens its own screen at once; without this field a notice comes
  // first, and the device information after it.
  const JsonObject setUp = {{"isInit", true}};
  // Each chain in its order; a row that a test further up would take as well shows that the first one wins.
  const Case cases[] = {
      // A room's device, or one of any level but the two below.
      {1, "wifi_485", "wifi485dev", "CModuleWifi485InfoView", Record},
      {1, "w485", "wifizpdev", "CModuleVoviveInfoView", Record},
      {1, "switchPanel", "switchPanel_corvane", "CModuleSwitchPanel_corvane"},
      {1, "sceneSelector", "sceneSelector_corvane", "CModuleSceneSelecor_corvane"},
      {1, "sceneSelector", "sceneSelector_corvane4", "CModuleSceneSelector_corvane4"},
      {1, "sceneSelector", "sceneSelector_corvane6", "CModuleSceneSelector_corvane6"},
      {1, "gateway_zhonghong", "gateway_zhonghong", "CModuleZhongHongInfoView", Record},
      {1, "aircondition", "coolMaster_HJ8802", "CModuleAirCondition"},
      {1, "television", "television_ir1", "CModuleTelevision"},
      {1, "curtain", "curtain_ha", "CModuleCurtains"},
      {1, "fireplace", "fireplace_ir1", "CModuleFireplace"},
      {1, "theatreCurtain", "theatreCurtain_ir1", "CModuleTheatreCurtain"},
      {1, "sweeperRobot", "sweeperRobot_ir1", "CModuleSweeperRobot"},
      {1, "projector", "projector_ir1", "CModuleProjector"},
      {1, "fan", "fan_yongqi", "CModuleFanWifi"},
      {1, "fan", "fan_ir1", "CModuleFanner"},
      {1, "slr", "slr_ir1", "CModuleSLRCamera"},
      {1, "waterHeater", "waterHeater_ylds", "CModuleWaterHeater_ylds"},
      {1, "waterHeater", "waterHeater_ir1", "CModuleHeater"},
      {1, "airCleaner", "airCleaner_ir1", "CModuleAirCleaner"},
      {1, "box", "box_ir1", "CModuleBox"},
      {1, "dvd", "dvd_ir1", "CModuleDVD"},
      {1, "powerAmplifier", "powerAmplifier_ir1", "CModulePowerAmplifier"},
      {1, "setTopBox", "setTopBox_ir1", "CModuleSetTopBox"},
      {1, "bathHeater", "bathHeater_demo", "CModuleBathHeater_demo"},
      {1, "light", "light_irkukong", "CModuleLightIR"},
      {1, "light", "light_ha", "CModuleCustomControl", Light, wired},
      {1, "light", "light_v2", "CModuleCustomControl", Light},
      {1, "light", "light_v2", "CModuleLight", Light, wired},
      {1, "light", "light_v2", "CModuleCustomControl", Light, orphan},
      {1, "light", "light_v2", "CModuleLight", Light, slave},
      {1, "custom", "custom_ir1", "CModuleCustomControl", Light, wired},
      {1, "soundBox", "soundBox_baidu", "CModuleSoundboxBaidu", Record},
      {1, "soundBox", "soundBox_v1", "CModuleSoundbox", Record},
      {1, "door", "door_sp", "CModuleDoor"},
      {1, "custom", "custom_sp", "CModuleCustomSP"},
      {1, "switchPanel", "switchPanel_v2", "CModuleControlLightV2View", Record},
      {1, "switchPanel", "switchPanel_ha", "CModuleControlLightView", Record},
      {1, "stove", "stove_mars", "CModuleStoveMars"},
      {1, "bathHeater", "bathHeater_sorvik", "CModuleYuba"},
      {1, "bathHeater", "bathHeater_irkukong", "CModuleYuba"},
      {1, "bathHeater", "bathHeater_falcaro22", "CModuleYuba"},
      {1, "bathHeater", "bathHeater_hms8", "CModuleYubas8"},
      {1, "bathHeater", "bathHeater_corvane", "CModuleYubaCorvane"},
      {1, "bathHeater", "bathHeater_scene", "CModuleBathHeater_scene"},
      {1, "bathHeater", "bathHeater_zhouju", "CModuleBathHeater_zhouju"},
      {1, "bathHeater", "bathHeater_mige", "CModuleBathHeater_mige"},
      {1, "bathHeater", "bathHeater_feidiao", "CModuleBathHeater_feidiao"},
      {1, "bathHeater", "bathHeater_mcl", "CModuleBathHeater_mcl"},
      {1, "bathHeater", "bathHeater_mcl2", "CModuleBathHeater_mcl2"},
      {1, "bathHeater", "bathHeater_pinge2", "CModuleBathHeater_pinge2"},
      {1, "bathHeater", "bathHeater_pinge", "CModuleBathHeater_pinge"},
      {1, "bathHeater", "bathHeater_yulin", "CModuleBathHeater_yulin"},
      {1, "bathHeater", "bathHeater_corvaneQS080", "CModuleBathHeater_corvaneQS080"},
      {1, "bathHeater", "bathHeater_corvaneQS097", "CModuleBathHeater_corvaneQS097"},
      {1, "bathHeater", "bathHeater_outaman", "CModuleBathHeater_outaman"},
      {1, "temperatureBox", "temperatureBox_meijia", "CModuleTemperatureBox_meijia"},
      {1, "bathHeater", "bathHeater_corvane080", "CModuleYubaCorvane8"},
      {1, "coolMaster", "coolMaster_HJ8802", "CModuleCoolMasterZH"},
      {1, "coolMaster", "coolMaster_CMFJ01", "CModuleCoolMasterKL"},
      {1, "colorLight", "colorLight_qel", "CModuleColorLightQel"},
      {1, "colorLight", "colorLight_nuvrel", "CModuleColorLightQel"},
      {1, "bathHeater", "bathHeater_huadi", "CModuleYubaHuaDi"},
      {1, "hanger", "hanger_hlt", "CModuleHanderHLT"},
      {1, "hanger", "hanger_duya", "CModuleHanderDuya"},
      {1, "hanger", "hanger_falcaro", "CModuleHanderDuya"},
      {1, "hanger", "hanger_ypr", "CModuleHanger_ypr"},
      {1, "hanger", "hanger_dd", "CModuleHanger_dd"},
      {1, "hanger", "hanger_aoke", "CModuleHanger_aoke"},
      {1, "hanger", "hanger_mingmeng", "CModuleHangerMingmeng"},
      {1, "rack", "hanger_sp", "CModuleHander"},
      {1, "sceneSelector", "sceneSelector_ha", "CModuleControlLightVHAView", Record},
      {1, "plug", "plug_ha", "CModulePlugHaView", Record},
      {1, "lock", "lock_yeeuu", "CModuleSmartLockView", Record, setUp},
      {1, "lock", "lock_yeeuu", "CModuleDeviceInfoView", Confirmed},
      {1, "temperatureHumidity", "temperatureHumidity_ha", "CModuleThHaView", Record},
      {1, "colorLight", "colorLight_honyar", "CModuleColorLightView"},
      {1, "windowOpener", "windowOpener_sp", "CModuleWindowOpenerView"},
      {1, "lock", "lock_qvm", "CModuleSmartLockqvmView"},
      {1, "cube", "cube_ha", "CModuleCubeView"},
      {1, "bed", "bed_ravendo", "CModuleBed"},
      {1, "robot", "robot_cjs", "CModuleRobot", Record},
      {1, "humanDetection", "humanDetection_ha", ""},
      {1, "gateMagnetic", "gateMagnetic_ha", ""},
      {1, "fireDetection", "fireDetection_ha", ""},
      {1, "alarm", "alarm_ha", ""},
      {1, "temperatureHumidity", "temperatureHumidity_sp", ""},
      {1, "towelRack", "towerRack_remu", "CModuleTowelRackRemu"},
      {1, "toaster", "", "CModuleDeviceInfoView", Record},
      {0, "toaster", "", "CModuleDeviceInfoView", Record},
      {4, "cube", "cube_ha", "CModuleCubeView"},
      // A radio bridge's sub-device.
      {2, "light", "light_v2", "CModuleLight", Light, wired},
      {2, "custom", "custom_ir1", "CModuleCustomControl", Light},
      {2, "gateway_zhonghong", "gateway_zhonghong", "CModuleZhongHongInfoView", Record},
      {2, "aircondition", "aircondition_zhonghong", "CModuleAirCondition"},
      {2, "television", "television_sp", "CModuleTelevision"},
      {2, "curtain", "curtain_sp", "CModuleCurtains"},
      {2, "fireplace", "fireplace_sp", "CModuleFireplace"},
      {2, "theatreCurtain", "theatreCurtain_sp", "CModuleTheatreCurtain"},
      {2, "sweeperRobot", "sweeperRobot_sp", "CModuleSweeperRobot"},
      {2, "projector", "projector_sp", "CModuleProjector"},
      {2, "fan", "fan_sp", "CModuleFanner"},
      {2, "slr", "slr_sp", "CModuleSLRCamera"},
      {2, "waterHeater", "waterHeater_ylds", "CModuleWaterHeater_ylds"},
      {2, "airCleaner", "airCleaner_sp", "CModuleAirCleaner"},
      {2, "box", "box_sp", "CModuleBox"},
      {2, "dvd", "dvd_sp", "CModuleDVD"},
      {2, "powerAmplifier", "powerAmplifier_sp", "CModulePowerAmplifier"},
      {2, "setTopBox", "setTopBox_sp", "CModuleSetTopBox"},
      {2, "door", "door_sp", "CModuleDoor"},
      {2, "custom", "custom_sp", "CModuleCustomSP"},
      {2, "hanger", "hanger_ypr", "CModuleHanger_ypr"},
      {2, "rack", "hanger_sp", "CModuleHander"},
      {2, "lock", "lock_yeeuu", "CModuleSmartLockView", Record, setUp},
      {2, "temperatureHumidity", "temperatureHumidity_ha", "CModuleThHaView", Record},
      {2, "colorLight", "colorLight_qel", "CModuleColorLightView"},
      {2, "windowOpener", "windowOpener_sp", "CModuleWindowOpenerView"},
      {2, "lock", "lock_qvm", "CModuleSmartLockqvmView"},
      {2, "cube", "cube_ha", "CModuleCubeView"},
      {2, "bed", "bed_ravendo", "CModuleBed"},
      {2, "toaster", "", ""},
      {2, "wifi_485", "wifi485dev", ""},
      {2, "soundBox", "soundBox_baidu", ""},
      {2, "switchPanel", "switchPanel_v2", ""},
      {2, "bathHeater", "bathHeater_huadi", ""},
      {2, "plug", "plug_ha", ""},
      {2, "robot", "robot_cjs", ""},
      {2, "towelRack", "towerRack_remu", ""},
      // The third level.
      {3, "aircondition", "aircondition_ir1", "CModuleAirCondition"},
      {3, "setTopBox", "", "CModuleSetTopBox"},
      {3, "box", "box_ir1", "CModuleBox"},
      {3, "television", "", ""},
      {3, "light", "light_v2", ""},
      {3, "toaster", "", ""},
  };
  // The panels carry the mode that is current when the row is tapped.
  CDataControl::o().SetEnterType(PanelMode::Record);
  // Builds a record from the row and asks for its screen without opening it. The fields from more
  // go in first, so the id, type and model of the row have the last word.
  const auto check = [](const Case& row) {
    SCOPED_TRACE(fmt::format("level {} {} {}", row.level, row.type, row.model));
    JsonObject record = row.more;
    record["_id"] = "tapped";
    record["e_type"] = row.type;
    record["e_model"] = row.model;
    // Only the rows that expect Light get a sub-device, since FormOf cannot recognise that form
    // without one.
    if (row.form == Light) record["subDevices"] = R"([{"_id": "tapped-key"}])"_json;
    const auto device = FromJson<DevicePtr>(record);
    const DeviceScreen target = ScreenOfDevice({row.level, device});
    // A target without an id counts as the empty name, so rows that open nothing are checked here
    // as well.
    EXPECT_EQ(target.id ? target.id->name : "", row.screen);
    if (!row.screen.empty()) EXPECT_EQ(FormOf(target, device), row.form);
  };
  for (const Case& row : cases) check(row);
  // A screen that nothing binds would leave its rows without a tap.
  for (const AnyScreenId* id : DeviceScreenIds()) EXPECT_TRUE(Screens::IsBound(*id)) << id->name;
  // Back to the ordinary mode, so the rows below are checked against this one: FormOf reads the
  // current mode and not a fixed value.
  CDataControl::o().SetEnterType(PanelMode::Control);

  // In review mode the ordinary fans get a screen of their own at both levels, while fan_yongqi
  // keeps the one from the table.
  CApplicationConfig::o().IS_APPSTORE_REWVIEW = true;
  for (const Case& row :
       {Case{1, "fan", "fan_ir1", "CModuleFanner_Review"}, Case{2, "fan", "fan_sp", "CModuleFanner_Review"},
        Case{1, "fan", "fan_yongqi", "CModuleFanWifi"}})
    check(row);
  // The review flag is cleared before the package name changes, so that the rows below show the
  // effect of the name alone.
  CApplicationConfig::o().IS_APPSTORE_REWVIEW = false;
  // This name replaces the screen of some hangers only: hanger_hlt and hanger_falcaro must still
  // lead where the table says.
  CApplicationConfig::o().PACKAGE_NAME = "morvela";
  for (const Case& row : {Case{1, "hanger", "hanger_ypr", "CModuleMorvelaHanger"},
                          Case{2, "rack", "hanger_sp", "CModuleMorvelaHanger"},
                          Case{1, "hanger", "hanger_mingmeng", "CModuleMorvelaHanger"},
                          Case{1, "hanger", "hanger_hlt", "CModuleHanderHLT"},
                          Case{1, "hanger", "hanger_falcaro", "CModuleHanderDuya"}})
    check(row);

  const auto lock =
      FromJson<DevicePtr>(R"({"e_type": "lock", "e_model": "lock_yeeuu", "isInit": false})"_json);
  // Opened for real and not just looked up, to show the order: the notice is up while the
  // information screen has not been asked for yet.
  OpenDeviceScreen({.deviceInfo = lock});
  AfterAction();
  EXPECT_FALSE(information->has_value());
  EXPECT_EQ(TextOf("messageText"), "设备未配置，部分功能无法实现，请联系设备管理平台，申请授权。");
  Tap("content/confirmButton");
  // After the confirmation the screen gets the very same record, not a copy.
  EXPECT_EQ(ParamAs<DevicePtr>(*information), lock);
}

// A row's arrow and its press promise a screen: a row without a switch has them when a tap opens something,
// and a sensor, whose tap opens nothing, has neither; a row with a switch opens its panel.
TEST_F(DeviceListJourney, OnlyARowThatOpensSomethingHasAnArrow) {
  SignIn();
  OpenRoom("bedroom");
  // Scrolls the name into view, then searches the rows for it, skipping the indexes for which no
  // row is built. Gives null when no row has the name. The pointer is good only until the list
  // scrolls again, as the row may then hold another device.
  const auto rowOf = [&](const std::string& name) -> ui::Component* {
    ScrollUntil("list_device", "text=" + name);
    ui::List& rows = List("list_device");
    for (int index = 0; index < rows.count(); ++index) {
      auto* row = rows.RowAt(index);
      if (row && row->Child("text_name").text() == name) return row;
    }
    return nullptr;
  };
  struct Case {
    std::string name;
    bool opens;
  };
  // One of each sort: a sensor that opens nothing, a bed that opens its panel, and a wall switch
  // that opens its screen.
  for (const auto& [name, opens] :
       {Case{"人体感应器", false}, Case{"温控床", true}, Case{"卧室开关", true}}) {
    SCOPED_TRACE(name);
    ui::Component* row = rowOf(name);
    ASSERT_NE(row, nullptr);
    // The arrow is checked only on a row without a switch; for the others just the press is looked
    // at.
    if (!row->Child("btn_open").visible()) EXPECT_EQ(row->Child("icon_arrow").visible(), opens);
    const ui::Point at = Find("text=" + name)->visible.center();
    // The row has to show the press while the finger is down, so one frame is drawn before the
    // release.
    ui::inspect::Press(at);
    Frame();
    EXPECT_EQ(row->Child("ground").Get("pressed") == true, opens);
    ui::inspect::Release({at.x, at.y + 600});  // Off the row, so that it is no tap.
    Frame();
  }
  Shot("CModuleMainDeviceListView-sensor");
  // A full tap this time, press and release on the sensor's row: the home screen must still be on
  // top.
  Tap("text=人体感应器");
  EXPECT_EQ(Top(), "CModuleMainIndex");
}

TEST_F(DeviceListJourney, TheReviewListAddsABridgeToItsRoom) {
  const auto wifi = Watch(screen::CModuleWifiInitView);
  SignIn();
  // This list is a screen of its own and is opened by its id, not reached through the tabs.
  Open(screen::CModuleMainDeviceListView_Review);
  EXPECT_EQ(TextOf("list_device/0/text_name"), "吊灯");
  EXPECT_FALSE(Shows("list_house"));
  Tap("topbar_right");
  // The add button here leads straight to the Wi-Fi setup, with the model of the bridge already
  // chosen.
  EXPECT_EQ(ParamAs<WifiInitParam>(*wifi).e_model, "wifi485dev");
}

}  // namespace
}  // namespace domovane
