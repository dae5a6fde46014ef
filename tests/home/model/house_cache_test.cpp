/*
 * Checks how the cached house is built and changed by server pushes: its tree of layers, rooms and
 * devices, its hubs and units, and the sensor readings, weather and security modes kept beside it.
 * A case pushes JSON through the scripted server or the event bus, then looks at the bus events
 * that follow, at the records found by id, or at what is still there after Relaunch(). Several
 * cases compare pointers rather than contents, because other code holds on to the records and must
 * see them change in place.
 */
#include <fmt/format.h>

#include "framework/assets/tables.h"
#include "framework/consts/event_consts.h"
#include "framework/core/event_bus.h"
#include "framework/store/data_store.h"
#include "home/model/cache/security_modes.h"
#include "home/model/cache/sensors.h"
#include "home/model/cache/weather.h"
#include "home/model/rules/device_controller.h"
#include "tests/home/model/model_fixture.h"

namespace domovane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class HouseCacheTest : public ModelFixture {
 protected:
  // Sends the houses just as given. Unlike PushHome(), it adds no isInit, isOnline or uid, so a
  // case can leave them out on purpose.
  static void PushHouses(const Json& houses) { server().Push("onHomeInfo", JsonObject{{"homes", houses}}); }
  static WeatherPtr Weather(const std::string& id) {
    return CDataRealTimeWeather::o().GetRealTimeWeatherByHomeId(id);
  }
  static SensorPtr Reading(const std::string& id) {
    return CDataSensor::o().GetSensorByCentBoxOrTerminalID(id);
  }
};

TEST_F(HouseCacheTest, ATreeIsIndexedAndLinkedUpwards) {
  Watch({"KDataAccountChange", "UPDATE_UserHouse", "KDataSwitchHouse", "KDataSensor"});
  // PushHome() adds isInit only where it is missing: "top" keeps its false while "mid" and "low"
  // get true. The false that "low" reports for its parent can thus come only from the top device,
  // not from "mid".
  PushHome(
      R"([{"_id": "top", "isInit": false, "subDevices": [{"_id": "mid", "subDevices": [{"_id": "low"}]}]}])"_json);

  EXPECT_THAT(events,
              ElementsAre("KDataAccountChange", "UPDATE_UserHouse", "KDataSwitchHouse", "KDataSensor"));
  EXPECT_EQ(cache().currentHome()->_id, "home");
  EXPECT_EQ(cache().GetLayerOfRoom("hall")->home, "home");
  EXPECT_EQ(cache().GetCenterBoxByID("hub")->layer, "ground");
  EXPECT_EQ(cache().GetTerminalByID("unit")->centerBox, "hub");
  EXPECT_EQ(Device("low")->parentDeviceId, "mid");
  EXPECT_EQ(Device("low")->homeGrid, "hall");
  EXPECT_FALSE(Device("low")->parentIsInit) << "it is the top device's flag that counts";
}

TEST_F(HouseCacheTest, UnitsThatAreNotBoundYetLeaveTheTree) {
  // The first unit is initialised but has no serial number, and the second has one but is not
  // initialised: both are dropped while their rooms stay. The third is not initialised either, yet
  // its device type "02" lets it through.
  PushHouses(R"([{"_id": "h", "layers": [{"_id": "l", "homeGrids": [
    {"_id": "a", "terminal": {"_id": "no-serial", "isInit": true}},
    {"_id": "b", "terminal": {"_id": "joining", "serialno": "2", "deviceType": "12"}},
    {"_id": "c", "terminal": {"_id": "older", "serialno": "3", "deviceType": "02"}}]}]}])"_json);
  EXPECT_FALSE(cache().GetRoomByID("a")->terminal);
  EXPECT_FALSE(cache().GetRoomByID("b")->terminal);
  EXPECT_TRUE(cache().GetTerminalByID("older"));
}

TEST_F(HouseCacheTest, ADevicePushIsCopiedOntoTheRecordsThatOthersHold) {
  PushHome(
      R"([{"_id": "top", "deviceKey": "k", "subDevices": [{"_id": "mid", "subDevices": [{"_id": "low"}]}]}])"_json);
  // These pointers are taken before the push, so the comparisons below show that the same objects
  // were updated and not replaced by equal ones.
  const DevicePtr top = Device("top");
  const DevicePtr low = Device("low");
  const DeviceControllerBase* controller = &top->GetController();

  // The null among the sub-devices is skipped, which leaves two. A field that the push omits, such
  // as deviceKey, goes back to empty, but the links that come from the place in the tree, such as
  // homeGrid, must survive.
  PushDevices(R"([{"_id": "top", "subDevices": [
    {"_id": "mid", "subDevices": [{"_id": "low", "e_name": "renamed"}]}, null, {"_id": "new"}]}])"_json);
  EXPECT_EQ(Device("top"), top);
  EXPECT_EQ(Device("low"), low);
  EXPECT_EQ(&top->GetController(), controller);
  EXPECT_EQ(low->e_name, "renamed");
  EXPECT_EQ(top->deviceKey, "");
  EXPECT_EQ(top->homeGrid, "hall");
  EXPECT_EQ(top->subDevices.size(), 2u);
  EXPECT_EQ(Device("new")->parentDeviceId, "top");

  // A sub-device may be pushed by itself at the top of the list. That must not make it a top
  // device: its parent and room stay as they were.
  PushDevices(R"([{"_id": "low"}])"_json);
  EXPECT_EQ(low->parentDeviceId, "mid");
  EXPECT_EQ(low->homeGrid, "hall");
}

// A push that repeats the description that the cache last took writes only the states; a description written
// in place since, or a record of a new tree, is taken over again, and a copy that shares the properties keeps
// its own.
TEST_F(HouseCacheTest, APushOfStatesAloneLeavesNothingStale) {
  PushHome(R"([{"_id": "lamp", "e_name": "台灯", "props": {"status": "0", "mode": "1"}}])"_json);
  const DevicePtr lamp = Device("lamp");
  // Only the status varies between these pushes, so name and mode repeat the same description. The
  // doubled braces are fmt's escape for single ones, and value() throws if the text does not
  // parse.
  const auto push = [](std::string_view status) {
    PushDevices(json::Parse(fmt::format(R"([{{"_id": "lamp", "e_name": "台灯", "isOnline": false,
                                              "props": {{"status": "{}", "mode": "1"}}}}])",
                                        status))
                    .value());
  };
  // The status goes to "1" and back to "0", so the second push, which repeats the description of
  // the first, must still write its state.
  push("1");
  push("0");
  EXPECT_EQ(lamp->GetProperty("status"), "0");
  EXPECT_FALSE(lamp->isOnline);

  // The push that follows has the same description as the one before it. It would be passed over,
  // and the new name would stay, if SetDescribed() did not record that the record was changed.
  lamp->SetDescribed(&DModelMainDeviceInfo::e_name, "书房灯");
  push("1");
  EXPECT_EQ(lamp->e_name, "台灯") << "a write in place is counted";
  lamp->AddSubDevice(std::make_shared<DModelMainDeviceInfo>());
  push("0");
  EXPECT_TRUE(lamp->subDevices.empty()) << "as the push has it";

  // A shallow copy shares the properties with its original, so a push that wrote into the shared
  // object would change the copy too. The copy must keep "0" while the lamp moves on to "1".
  const DevicePtr copy = lamp->ShallowCopy();
  push("1");
  EXPECT_EQ(copy->GetProperty("status"), "0");
  EXPECT_EQ(lamp->GetProperty("status"), "1");
  // The written text is compared, so the order of keys counts along with the values: mode now
  // comes first and level is new.
  PushDevices(
      R"([{"_id": "lamp", "e_name": "台灯", "props": {"mode": "2", "status": "1", "level": 3}}])"_json);
  EXPECT_EQ(json::Write(*lamp->props), R"({"mode":"2","status":"1","level":3})");
  // The mode changes from the string "2" to the number 2. Both read alike as text, but the change
  // of type must still be taken over.
  PushDevices(R"([{"_id": "lamp", "e_name": "台灯", "props": {"mode": 2, "status": "1", "level": 3}}])"_json);
  EXPECT_EQ(json::Write(*lamp->props), R"({"mode":2,"status":"1","level":3})");

  // The new tree brings a new record for the same id. The push after it repeats the description
  // last taken for the old record, and must be applied to the new one all the same.
  PushHome(R"([{"_id": "lamp", "e_name": "客厅灯"}])"_json);
  ASSERT_NE(Device("lamp"), lamp);
  PushDevices(R"([{"_id": "lamp", "e_name": "台灯", "props": {"mode": 2, "status": "1", "level": 3}}])"_json);
  EXPECT_EQ(Device("lamp")->e_name, "台灯");
}

TEST_F(HouseCacheTest, ADevicePushSaysWhoCausedIt) {
  PushHome(R"([{"_id": "lamp"}])"_json);
  Watch({"KDeviceUpdateTriggerByDevice", "KDeviceUpdateTriggerByOthers", "UPDATE_UserHouse"});
  const Json lamp = R"([{"_id": "lamp"}])"_json;

  // A push that bears the signed-in user's own number raises no trigger event, one without an
  // origin counts as the device's doing, and one with another number as someone else's.
  // TakeEvents() empties the list, so each check sees only its own step.
  PushDevices(lamp, kMobile);
  EXPECT_THAT(TakeEvents(), ElementsAre("UPDATE_UserHouse"));
  PushDevices(lamp);
  EXPECT_THAT(TakeEvents(), ElementsAre("KDeviceUpdateTriggerByDevice", "UPDATE_UserHouse"));
  PushDevices(lamp, "13900000000");
  EXPECT_THAT(TakeEvents(), ElementsAre("KDeviceUpdateTriggerByOthers", "UPDATE_UserHouse"));
  // A device that the cache does not know raises no trigger event, though the general update still
  // goes out.
  PushDevices(R"([{"_id": "stranger"}])"_json);
  EXPECT_THAT(TakeEvents(), ElementsAre("UPDATE_UserHouse"));

  // The event must carry the very record that the cache holds under this id, since pointers are
  // compared.
  cache().SetSingleDeviceData(Device("lamp")->ShallowCopy());
  EXPECT_THAT(TakeEvents(), ElementsAre("KDeviceUpdateTriggerByOthers", "UPDATE_UserHouse"));
  EXPECT_EQ(std::any_cast<DevicePtr>(data["KDeviceUpdateTriggerByOthers"]), Device("lamp"));
}

// A stream of pushes does not write the whole tree at every flush: their states go with the next tree, or as
// the app goes to the background.
TEST_F(HouseCacheTest, PushedStatesAreSavedByTheTimeTheAppLeavesTheForeground) {
  PushHome(R"([{"_id": "lamp", "props": {"status": "0"}}])"_json);
  // Puts the tree with status "0" into the store first, so that the "1" read at the end can come
  // only from the later push.
  CToolDataStore::o().FlushData();
  PushDevices(R"([{"_id": "lamp", "props": {"status": "1"}}])"_json);
  EXPECT_EQ(Device("lamp")->GetProperty("status"), "1");

  // Must come before Relaunch(): this event makes the cache hand the pushed state to the store.
  Broadcast(CEventConsts::KDeactivate);
  Relaunch();
  // A list read from the store is not indexed until the next push, so the device is reached by
  // walking the tree and not by its id.
  EXPECT_EQ(cache().homeInfos().at(0)->GetGrids().at(0)->devices.at(0)->GetProperty("status"), "1");
}

TEST_F(HouseCacheTest, HubsAndUnitsGoOfflineAndComeBack) {
  // Pushed before Watch(), so that the events of the tree itself are not in the list checked
  // below.
  PushHome();
  Watch({"KDataCenterBoxOnLine", "UPDATE_HouseTerminalOnline"});

  server().Push("onCenterBoxOffline", R"({"centerBoxId": "stranger"})"_json);
  EXPECT_THAT(events, IsEmpty());
  server().Push("onCenterBoxOffline", R"({"centerBoxId": "hub"})"_json);
  server().Push("onTerminalOffline", R"({"terminalId": "unit"})"_json);
  EXPECT_THAT(events, ElementsAre("KDataCenterBoxOnLine", "UPDATE_HouseTerminalOnline"));
  EXPECT_FALSE(cache().GetCenterBoxByID("hub")->isOnline);
  EXPECT_FALSE(cache().GetTerminalByID("unit")->isOnline);

  server().Push("onCenterBoxOnline", R"({"centerBoxId": "hub"})"_json);
  // The push that brings a unit back also carries its code, which must be copied onto the record.
  server().Push("onTerminalOnline", R"({"terminalId": "unit", "terminalCode": "07"})"_json);
  EXPECT_TRUE(cache().GetCenterBoxByID("hub")->isOnline);
  EXPECT_TRUE(cache().GetTerminalByID("unit")->isOnline);
  EXPECT_EQ(cache().GetTerminalByID("unit")->code, "07");
}

TEST_F(HouseCacheTest, TheChosenHouseIsRememberedWhileItExists) {
  const Json two = R"([{"_id": "first"}, {"_id": "second"}])"_json;
  PushHouses(two);
  cache().switchHouse("second");

  Relaunch();
  EXPECT_EQ(cache().homeInfos().size(), 2u);
  EXPECT_FALSE(cache().currentHome()) << "a stored list is not indexed";
  PushHouses(two);
  EXPECT_EQ(cache().currentHome()->_id, "second");

  // The remembered house is gone from the list, so the first one takes its place.
  PushHouses(R"([{"_id": "first"}])"_json);
  EXPECT_EQ(cache().currentHome()->_id, "first");
  // An empty list is a real answer and must replace the stored one. The current house is then a
  // record with an empty id, unlike the null pointer seen right after the relaunch.
  PushHouses(JsonArray());
  EXPECT_THAT(cache().homeInfos(), IsEmpty()) << "the last house must not come back from the store";
  EXPECT_EQ(cache().currentHome()->_id, "");
}

TEST_F(HouseCacheTest, NothingOfOneAccountShowsToTheNext) {
  PushHome(R"([{"_id": "lamp"}])"_json);
  server().Push("onWeatherRealTime", R"({"weather": [{"homeId": "home"}]})"_json);
  // Leaving and entering again without a relaunch shows that the modules drop what they hold in
  // memory, not merely that the store keeps accounts apart.
  SignOut();
  SignIn("13800000002");

  EXPECT_THAT(cache().homeInfos(), IsEmpty());
  EXPECT_EQ(cache().currentHome()->_id, "");
  EXPECT_FALSE(Device("lamp"));
  EXPECT_FALSE(Weather("home"));
  EXPECT_FALSE(Reading("hub"));

  // Nothing is pushed after the first user returns, so the house, weather and reading must come
  // from what was stored under that number.
  SignOut();
  SignIn(kMobile);
  EXPECT_EQ(cache().homeInfos().size(), 1u);
  EXPECT_TRUE(Weather("home"));
  EXPECT_TRUE(Reading("hub"));
}

TEST_F(HouseCacheTest, GarbledPushesLeaveTheRestOfTheTree) {
  // Entries that are not objects are dropped, but an empty object or one with a null id still
  // counts as a record. That fixes the places used at the end: house "h" is at 1 after "empty",
  // room "r" at 1 after {}, and the lamp at 1 after the device without an id.
  PushHouses(R"([null, 7, {"_id": "empty", "layers": null}, {"_id": "h", "layers": [[], {"centerBox": 3,
    "_id": "l", "homeGrids": [{}, {"_id": "r", "terminal": [], "devices": ["x", {"_id": null},
      {"_id": "lamp", "props": 5, "isOnline": {}, "studyData": {"k": null}, "subDevices": {}}]}]}]}])"_json);
  ASSERT_TRUE(Device("lamp"));

  const Json bodies[] = {
      Json(), "[1, null]"_json, "{}"_json,
      R"({"homes": 1, "devices": {}, "weather": "x", "terminalId": [], "centerBoxId": null})"_json,
      R"({"devices": [null, 1, {}], "weather": [null, {}]})"_json};
  // Each body goes to each route, whether or not it fits. The test asks no more than that nothing
  // throws or crashes and that the tree outlives it.
  for (const char* route :
       {"onHomeInfo", "onDeviceStatusData", "onCenterBoxOnline", "onTerminalOnline", "onDetectionList",
        "onWeatherRealTime", "onTerminalSensorData", "onCenterBoxStatusData"}) {
    for (const Json& body : bodies) server().Push(route, body);
  }
  // The lamp is named as its own child and again as its grandchild. Linking it so would make a
  // walk down the tree endless; of the two children pushed, one is left when the stored tree is
  // read back.
  PushDevices(
      R"([{"_id": "lamp", "subDevices": [{"_id": "lamp"}, {"_id": "s", "subDevices": [{"_id": "lamp"}]}]}])"_json);

  Relaunch();
  EXPECT_EQ(cache().homeInfos().at(1)->GetGrids().at(1)->devices.at(1)->subDevices.size(), 1u);
}

TEST_F(HouseCacheTest, SecurityModesAreHandedOnEvenWhenEmpty) {
  Watch({"KDataDetectionMode", "UPDATE_UserHouse"});
  // An empty list still raises the mode event, but the house update comes only with the list that
  // has an entry.
  server().Push("onDetectionList", JsonArray());
  EXPECT_THAT(TakeEvents(), ElementsAre("KDataDetectionMode"));

  Broadcast("onDetectionList", R"([{"key": "sleep"}])");
  EXPECT_THAT(TakeEvents(), ElementsAre("KDataDetectionMode", "UPDATE_UserHouse"));
  EXPECT_EQ(SecurityModes::o().dectionModelList->at(0)->key, "sleep");
}

TEST_F(HouseCacheTest, ReadingsComeFromPushesAndFromTheTree) {
  // The reading arrives before the tree that has its hub. The tree's temperature of 18 then
  // replaces the pushed 30, while addTime, which the tree does not give, stays at 99.
  server().Push("onCenterBoxStatusData", R"({"centerBoxId": "hub", "temperature": 30, "addTime": 99})"_json);
  PushHome();
  EXPECT_EQ(Reading("hub")->addTime, 99);
  EXPECT_EQ(cache().GetRoomByID("bare")->GetSensor()->temperature, 18)
      << "a room without a unit shows its hub's";

  server().Push("onTerminalSensorData", R"({"terminalId": "unit", "temperature": 22.5})"_json);
  EXPECT_EQ(cache().GetRoomByID("hall")->GetSensor()->temperature, 22.5);
  Relaunch();
  EXPECT_EQ(Reading("unit")->temperature, 22.5);
}

TEST_F(HouseCacheTest, EachHouseKeepsItsOwnWeather) {
  server().Push("onWeatherRealTime", R"({"weather": [{"homeId": "a", "temp": "1"}, {"homeId": "b"}]})"_json);
  // This push leaves out "b", whose weather must stay in memory. After the relaunch it is gone,
  // because the store has just this last push.
  server().Push("onWeatherRealTime", R"({"weather": [{"homeId": "a", "temp": "2"}]})"_json);
  EXPECT_TRUE(Weather("b"));
  EXPECT_FALSE(Weather("c")) << "the report asked for last belongs to another house, maybe in another city";

  Relaunch();
  EXPECT_EQ(Weather("a")->temp, "2");
  EXPECT_FALSE(Weather("b")) << "only the latest push is stored";
}

TEST_F(HouseCacheTest, EveryDeviceOfTheReviewHomesCanBeControlled) {
  TableManager::o().LoadAssetBundle();
  for (const std::string edition : {"", "-wendimar", "-brenu", "-harwick", "-morvela", "-kelumi"}) {
    // Clears the previous edition's house, so that a text that fails to load leaves no rooms and
    // stops at the assertion below instead of passing on old data.
    PushHouses(JsonArray());
    Broadcast("onHomeInfo", TableManager::o().LoadText("appReview" + edition));
    ASSERT_THAT(cache().currentHome()->GetGrids(), testing::Not(IsEmpty())) << edition;
    for (const RoomPtr& room : cache().currentHome()->GetGrids()) {
      for (const auto& row : room->getSimpDevices()) {
        // An empty message means that the controller lets the device be controlled; on failure the
        // device's id is printed.
        EXPECT_EQ(row.deviceInfo->GetController().CheckCanControl().notOnlineMsg, "") << row.deviceInfo->_id;
      }
    }
  }
}

}  // namespace
}  // namespace domovane
