/*
 * Checks how the simulated home behaves when it is controlled, rebuilt, emptied and paired.
 * Requests go through the signed-in client, and results are read from the replies and pushes in
 * client->messages or straight from sim->homes(). Do and Control start by clearing those messages,
 * so after either of them index 0 is the reply and the pushes follow; a test must read them before
 * its next request. The devices, rooms and bindings named here come from the demo data, and each
 * test gets a new folder of its own.
 */
#include <set>

#include "tests/sim/fixture.h"

namespace domovane::sim {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class SimHome : public Simulated {
 protected:
  // Sends a single operation in the list that the route takes. Do checks that it succeeded and
  // leaves the reply and its pushes in client->messages.
  void Control(const std::string& id, const std::string& name, const std::string& method, Json value) {
    const JsonObject operation{{"name", name}, {"method", method}, {"value", std::move(value)}};
    Do("userHandler.remoteControll", {{"deviceId", id}, {"props", JsonArray(1, operation)}});
  }

  static std::vector<std::string> Texts(const JsonArray& records, const char* key) {
    std::vector<std::string> texts;
    for (const Json& record : records) texts.push_back(json::Text(record, key));
    return texts;
  }

  // Asks over the socket, so it replaces whatever client->messages held.
  std::vector<std::string> Binned() {
    return Texts(json::Array(Do("deviceHandler.getRecycleDeviceList", {{"homeId", "home"}}), "device"),
                 "_id");
  }

  // The device must exist, as its room is dereferenced unchecked.
  std::string RoomOf(const std::string& id) { return IdOf(*sim->homes().Locate(Level::Device, id).room); }
};

TEST_F(SimHome, TheDemoDataHangsTogether) {
  std::set<std::string> ids;
  sim->homes().ForEach(Level::Device, [&](const Place& place) {
    const std::string id = IdOf(*place.record);
    // `second` is false when the id was already in the set, which catches duplicates across rooms
    // and homes.
    EXPECT_TRUE(ids.insert(id).second) << id << " is there twice";
    const std::string parent = json::Text(*place.record, "parentDeviceId");
    // A parent is optional, but one that is named has to exist.
    EXPECT_TRUE(parent.empty() || sim->homes().FindDevice(parent)) << id;
  });
}

TEST_F(SimHome, DevicesApplyCommandsAndReportWhoGaveThem) {
  Control("living-ac", "temperature", "inc", 1);
  EXPECT_THAT(client->Routes(), ElementsAre("reply", "onDeviceStatusData"));
  const Json push = client->messages[1].body();
  EXPECT_EQ(json::Text(push, "originUid"), demo::kMobile);
  // The push carries the whole device record and not just the changed property.
  EXPECT_EQ(json::Array(push, "devices").at(0), Json(sim->homes().Device("living-ac")));
  Control("living-ac", "mode", "set", 2);
  Control("living-ac", "T_OK", "set", nullptr);
  // The number 2 is stored as the text "2", and T_OK, set to null, leaves no property of its own
  // behind. Comparing the text also fixes the order of the properties.
  EXPECT_EQ(json::Write(json::Get(sim->homes().Device("living-ac"), "props")),
            R"({"status":"1","mode":"2","wind":"2","temperature":"27"})");

  client->messages.clear();
  // An appliance, a hub and a unit each announce the loss in a different push.
  for (const char* id : {"living-ac", "hub-1", "unit-living"}) sim->Command({"device", "offline", id});
  RunFor(0.1);
  EXPECT_THAT(client->Routes(), ElementsAre("onDeviceStatusData", "onCenterBoxOffline", "onTerminalOffline"));
  // No user is behind a command, so the field is there but empty; the fallback "absent" would show
  // up if it were missing.
  EXPECT_EQ(json::Text(client->messages[0].body(), "originUid", "absent"), "");
  // The request has no props at all: being offline is enough to have it refused.
  EXPECT_EQ(
      json::Text(client->Ask("main.userHandler.remoteControll", {{"deviceId", "living-ac"}}), "codetxt"),
      "设备不在线");
}

TEST_F(SimHome, KeysAndBoundLightsSwitchTogether) {
  // The kitchen light is on its own switch already, so the list below names both panels.
  Do("deviceHandler.bindSwitchToLight",
     {{"switchID", "living-switch"}, {"switchIndex", 2}, {"lightID", "kitchen-light"}});
  const Json keys = Do("deviceHandler.getLightBindList", {{"lightId", "kitchen-light"}});
  EXPECT_THAT(Texts(json::Array(keys), "deviceId"), ElementsAre("living-switch", "kitchen-switch"));
  Control("living-switch", "switchStatus2", "set", "1");
  // One press spreads through the bindings: the key switches the floor lamp and the newly bound
  // kitchen light, and that light takes the key of its own switch along. All four arrive in one
  // push, in an order that does not matter.
  EXPECT_THAT(Texts(json::Array(client->messages[1].body(), "devices"), "_id"),
              UnorderedElementsAre("living-switch", "floor-lamp", "kitchen-light", "kitchen-switch"));
  EXPECT_EQ(Prop("kitchen-light", "status"), "1");

  Do("deviceHandler.bindLight", {{"masterID", "ceiling-light"}, {"slaveID", "floor-lamp"}});
  // Switching the slave also switches the master, and from there the panel key that the master
  // hangs on.
  Control("floor-lamp", "status", "set", 0);
  EXPECT_EQ(Prop("ceiling-light", "status"), "0");
  EXPECT_EQ(Prop("living-switch", "switchStatus1"), "0");
  Do("deviceHandler.unbindLight", {{"lightID", "ceiling-light"}});
  // Unbinding by one light must clear both ends; the joined text is empty only if all three
  // properties are.
  EXPECT_EQ(Prop("floor-lamp", "master") + Prop("ceiling-light", "master") + Prop("ceiling-light", "slave"),
            "");
}

TEST_F(SimHome, AHouseIsBuiltAndFurnishedAndSurvivesARestart) {
  // Two rooms and one hall make three grids; the hall comes first and the bedrooms are numbered
  // from 1.
  const Json home =
      Do("homeHandler.addHome", {{"floorName", "新家"}, {"homeGrids", JsonObject{{"room", 2}, {"hall", 1}}}});
  EXPECT_THAT(client->Routes(), ElementsAre("reply", "onHomeInfo"));
  EXPECT_THAT(Texts(json::Array(json::Array(home, "layers").at(0), "homeGrids"), "name"),
              ElementsAre("客厅", "卧室1", "卧室2"));
  const JsonObject upstairs{{"homeId", json::Text(home, "_id")}, {"index", 2}, {"layerName", "二楼"}};
  const Json floor = Do("homeHandler.addLayer", upstairs);
  // The same floor a second time is a conflict, and a refused request must not push the home
  // again.
  EXPECT_EQ(json::Int(client->Ask("main.homeHandler.addLayer", upstairs), "code"), kConflict);
  EXPECT_THAT(client->Routes(), ElementsAre("reply"));

  const std::string room =
      json::Text(Do("homeHandler.addGrid",
                    {{"layerId", json::Text(floor, "_id")}, {"name", "0000"}, {"gridType", "other"}}),
                 "_id");
  const std::string tv = json::Text(
      Do("deviceHandler.addDevice", {{"homeGridId", room}, {"deviceType", "television"}}), "deviceId");
  // Renamed after the television was added, so the device has to pick up the new name of its room.
  Do("homeHandler.updateGridName", {{"gridId", room}, {"name", "阁楼"}});

  Restart();
  EXPECT_EQ(json::Text(sim->homes().Device(tv), "homeGridName"), "阁楼");
  EXPECT_EQ(json::Text(sim->homes().Device(tv), "e_model"), "television_irkukong");
  // Ids are compared as text. After a restart new ones must still sort after those stored, or an
  // id could be given out twice.
  EXPECT_GT(sim->homes().NewId(), tv);
  Do("homeHandler.removeHome", {{"homeId", json::Text(home, "_id")}});
  // The television was two levels below the house, in a room on its upper floor, and has to go
  // with it.
  EXPECT_FALSE(sim->homes().FindDevice(tv));
}

TEST_F(SimHome, APanelTakesItsLightsThroughMovesAndTheBin) {
  Do("deviceHandler.moveDeviceToGrid", {{"deviceId", "living-switch"}, {"homeGridId", "kitchen"}});
  EXPECT_EQ(RoomOf("floor-lamp"), "kitchen");
  // The ceiling light is not named here, yet it leaves the home with its panel.
  Do("deviceHandler.removeDevices",
     {{"deviceIds", JsonArray{"living-switch", "floor-lamp"}}, {"delForever", false}});
  EXPECT_FALSE(sim->homes().FindDevice("ceiling-light"));
  // The bin shows the panel as one entry without its lights, even though the floor lamp was named
  // for removal too. The old fan was there from the start.
  EXPECT_THAT(Binned(), ElementsAre("old-fan", "living-switch"));

  const auto restore = [](const char* room) {
    return JsonObject{{"recycleDeviceId", "living-switch"}, {"homeGridId", room}};
  };
  // A restore to an unknown room must leave the panel in the bin, since it is restored from there
  // below.
  EXPECT_EQ(json::Int(client->Ask("main.deviceHandler.rebindRecycleDevice", restore("nowhere")), "code"),
            kNotFound);
  // The lamp can be taken out of the bin although it is not listed by itself. The panel then comes
  // back with the ceiling light alone.
  Do("deviceHandler.removeRecycleDevice", {{"recycleDeviceId", "floor-lamp"}});
  Do("deviceHandler.rebindRecycleDevice", restore("study"));
  EXPECT_EQ(RoomOf("ceiling-light"), "study");
  EXPECT_EQ(json::Write(json::Get(sim->homes().Device("living-switch"), "subDeviceIds")),
            R"(["ceiling-light"])");

  // Removing a floor puts its devices in the bin instead of deleting them.
  Do("homeHandler.removeLayer", {{"layerId", "floor-2"}});
  EXPECT_THAT(Binned(), Contains("study-fan"));
}

TEST_F(SimHome, PairingNeedsTheHubAndEndsWhenStopped) {
  for (const bool hubOnline : {false, true}) {
    sim->devices().SetOnline(sim->account(), "hub-1", hubOnline);
    RunFor(0.1);
    // Accepted whether or not the hub is online, with a record for both lights; the outcome
    // follows in a push.
    const Json added = Do("deviceHandler.addControlLight",
                          {{"homeGridId", "bedroom"}, {"lightCount", 2}, {"e_model", "switchPanel_sorvik"}});
    EXPECT_EQ(json::Array(json::Get(added, "device"), "subDevices").size(), 2);
    RunFor(3);
    EXPECT_EQ(client->Routes().back(), "onControlLightRegistered");
    // The push comes in either case, and isRegisterSucc tells whether the hub was there.
    EXPECT_EQ(json::Bool(client->messages.back().body(), "isRegisterSucc"), hubOnline);
  }

  Do("deviceHandler.addZigbeeSubDevice",
     {{"centerBoxId", "hub-2"}, {"homeGridId", "study"}, {"addMulti", true}});
  RunFor(5);
  Do("deviceHandler.stopAddZigbeeSubDevice", {{"centerBoxId", "hub-2"}});
  // Time enough for more devices to turn up, had the stop not taken effect: the list below must
  // hold just the two found before it.
  RunFor(5);
  const Json status = Do("deviceHandler.getAddZigbeeStatus", {{"centerBoxId", "hub-2"}});
  EXPECT_THAT(Texts(json::Array(status, "subDeviceList"), "e_type"), ElementsAre("switchPanel", "plug"));
  // The fallback is true, so a missing field fails here as well.
  EXPECT_FALSE(json::Bool(status, "isAddingSubDevice", true));
}

TEST_F(SimHome, TheCodeLibraryLeadsFromABrandToATestCode) {
  // Each request takes its id from the answer before it: device type, brand, remote, then the code
  // to test.
  const Json brands = Do("deviceHandler.getKKDeviceBrand", {{"deviceType", "aircondition"}});
  const Json remotes = Do("deviceHandler.getKKDeviceBrandRemote",
                          {{"brandId", json::Text(json::Array(brands).at(0), "brandId")}});
  const std::string code = json::Text(json::Array(remotes).at(0), "remoteId");
  const Json ranges = Do("deviceHandler.getKuKongExtraData", {{"typeCode", code}});
  // The mode at index 3 offers no temperatures, and its list is there but empty.
  EXPECT_THAT(json::Array(json::Array(ranges, "modes").at(3), "temperature"), IsEmpty());
  Do("deviceHandler.sendTestIrCodeKukong", {{"typeCode", code}, {"terminalId", "unit-living"}});
  // The same code has just worked with another unit, so the refusal is due to this unit being
  // offline.
  const Json refused = client->Ask("main.deviceHandler.sendTestIrCodeKukong",
                                   {{"typeCode", code}, {"terminalId", "unit-lounge"}});
  EXPECT_EQ(json::Text(refused, "codetxt"), "单元不在线");
}

TEST_F(SimHome, ACustomKeyIsListedUnderItsDeviceOnly) {
  // Put straight into the account's records, with the device's id as its key; that key decides
  // which device lists it.
  sim->account().List("studies").push_back(
      JsonObject{{"_id", "warm-up"}, {"key", "bath-heater"}, {"type", 4}});
  const auto keysOf = [&](const char* id) {
    return Texts(json::Array(Do("userHandler.deviceKeyStudyList", {{"deviceId", id}}), "studyList"), "_id");
  };
  EXPECT_THAT(keysOf("bath-heater"), Contains("warm-up"));
  EXPECT_THAT(keysOf("living-tv"), IsEmpty());
  // Do expects success, so the record added by hand must also be one that can be run.
  Do("userHandler.runStudy", {{"studyId", "warm-up"}});
}

TEST_F(SimHome, ServesTheBathHeatersVoiceGuide) {
  const auto page =
      Fetch(io::HttpRequest::Get(json::Text(sim->settings(), "HELP_WEB_URL") + "bathHeater.html"));
  EXPECT_TRUE(page.ok());
  EXPECT_THAT(page.body, testing::HasSubstr("语音玩转浴霸"));
}

TEST_F(SimHome, ALargeHomeArrivesWhole) {
  // Cleared so that the message at index 0 is the push of the large home and not the login reply.
  client->messages.clear();
  sim->Command({"home", "large", "1000", "40"});
  ASSERT_TRUE(RunUntil([&] { return !client->messages.empty(); }));
  // Built from the pushed text alone, so the count shows what arrived and not what the simulator
  // holds.
  Homes pushed("", json::Object(client->messages[0].body()));
  int devices = 0;
  pushed.ForEach(Level::Device, [&](const Place&) { ++devices; });
  EXPECT_EQ(devices, 1000);
  // 1000 devices over 40 rooms make 25 in each. Rooms are numbered from 0, so 39 is the last,
  // where a message cut short would show.
  EXPECT_EQ(json::Array(pushed.Room("large-room-39"), "devices").size(), 25);
}

}  // namespace
}  // namespace domovane::sim
