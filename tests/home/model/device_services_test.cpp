/*
 * Plays the device services against a server that the test scripts by hand, and checks the route
 * and JSON body of the requests they send. A case calls a service method, reads the newest
 * recorded request through Last(), and where the answer matters hands it back through that
 * request's `reply` and looks at the bus event noted in `data`. The services are shared
 * singletons, so the room, name, brand and type set in the constructor are what later adds send,
 * and the order of steps within a case counts.
 */
#include "home/model/services/data_dev.h"
#include "home/model/services/general_dev.h"
#include "home/model/setup/setup_context.h"
#include "tests/home/model/model_fixture.h"

namespace domovane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DeviceServicesTest : public ModelFixture {
 protected:
  // The house must be pushed before the room is chosen, since GetRoomByID() can find "hall" only
  // once the tree is in the cache.
  DeviceServicesTest() {
    PushHome(R"([{"_id": "curtain", "e_model": "curtain_ir1"},
                 {"_id": "speaker", "e_type": "soundBox", "subDevices": [{"_id": "tv", "e_model": "tv_irkukong"}]}])"_json);
    dev.SetCurrentRoom(cache().GetRoomByID("hall"));
    dev.SetName("N");
    dev.SetBrand("B");
    dev.SetType("setTopBox");
  }

  // Needs at least one recorded request. The reference stays with the request that was newest at
  // the time, so call this again after each service call.
  static const ScriptedServer::Call& Last() { return server().calls.back(); }

  CDataDev& dev = CDataDev::o();
};

TEST_F(DeviceServicesTest, TheSpeakerContextFollowsTheEnteredDevice) {
  // Each row gives the device entered, the device expected as context and the flag. "tv" is a
  // sub-device of "speaker", so its context is the parent and the flag is false; the two top
  // devices are their own context and give true, even the curtain, which is no speaker.
  const std::tuple<const char*, const char*, bool> cases[] = {
      {"speaker", "speaker", true}, {"tv", "speaker", false}, {"curtain", "curtain", true}};
  for (const auto& [entered, context, isSub] : cases) {
    dev.Enter(Device(entered));
    EXPECT_EQ(dev.soundboxInfo(), Device(context));
    EXPECT_EQ(dev.isSoundboxSub, isSub);
    dev.Exit();
  }
  // Entering without a device must give no context, not the curtain left from the last round.
  dev.Enter();
  EXPECT_FALSE(dev.soundboxInfo());
}

TEST_F(DeviceServicesTest, AnAddGoesToTheRoomTheParentOrTheSpeaker) {
  Watch({"KDataDeviceAddSuc"});
  // No parent has been set yet, so the add goes to the room: "hall" appears as homeGridId.
  dev.AddSetTopBox("7", "iptv");
  EXPECT_EQ(Last().route, "main.deviceHandler.addDevice");
  EXPECT_EQ(Last().body, R"({"homeGridId": "hall", "deviceName": "N", "brand": "B", "deviceType": "setTopBox",
                             "typeCode": "7", "typeName": "iptv"})"_json);
  Last().reply(R"({"code": 200, "data": {"deviceId": "fresh"}})"_json);
  EXPECT_EQ(std::any_cast<std::string>(data["KDataDeviceAddSuc"]), "fresh");

  // A parent turns the next add into addSubDevice, and the provider travels as a property whose
  // value is the number 12, not a string.
  dev.SetParentDeviceId("tv");
  dev.SetProvider({.spId = 12});
  dev.AddSetTopBox("7", "");
  EXPECT_EQ(Last().route, "main.deviceHandler.addSubDevice");
  EXPECT_EQ(Last().body.at("parentDeviceId"), "tv");
  EXPECT_EQ(Last().body.at("props"), R"([{"name": "SPID", "method": "set", "value": 12}])"_json);
  // `data` still holds "fresh" from the first add, so finding it empty proves that the event came
  // a second time, now without an id.
  Last().reply(R"({"code": 200})"_json);
  EXPECT_FALSE(data["KDataDeviceAddSuc"].has_value());

  // The parent must now be the speaker and not the "tv" set above, and an add without a model
  // leaves the e_model key out.
  dev.Enter(Device("speaker"));
  dev.AddSoundboxSubBox("7", "");
  EXPECT_EQ(Last().body.at("parentDeviceId"), "speaker");
  EXPECT_FALSE(json::Has(Last().body, "e_model"));

  dev.AddBed("bed_single");
  EXPECT_EQ(Last().body.at("props"), R"([{"name": "personNum", "method": "set", "value": "1"}])"_json);
}

TEST_F(DeviceServicesTest, BodiesWithListsAndOptionalKeys) {
  dev.DelDevice("tv", true);
  EXPECT_EQ(Last().body, R"({"deviceIds": ["tv"], "delForever": true})"_json);
  // The key's number becomes the suffix of both property names, and the one value is sent for
  // status and trigger alike.
  dev.HandleSwitch("panel", 1, "0");
  EXPECT_EQ(Last().body.at("props"), R"([{"name": "switchStatus1", "method": "set", "value": "0"},
                                         {"name": "switchTrigger1", "method": "set", "value": "0"}])"_json);
  dev.HandleSceneSelectorHA("panel", 3);
  EXPECT_EQ(Last().body.at("props"), R"([{"name": "switchTrigger3"}])"_json);
  dev.ChangeSwitchName("panel", 2, "门厅");
  EXPECT_EQ(Last().body.at("props"), R"([{"name": "switchName2", "method": "set", "value": "门厅"}])"_json);
  // The whole body is compared here, so a light count of "0" must leave no lightcount key behind,
  // while "2" below is sent as it is.
  dev.AddZigbeeSubDevice("hub", "hall", true, "0");
  EXPECT_EQ(Last().body, R"({"centerBoxId": "hub", "homeGridId": "hall", "addMulti": true})"_json);
  dev.AddZigbeeSubDevice("hub", "hall", false, "2");
  EXPECT_EQ(Last().body.at("lightcount"), "2");

  SetupContext::o().SetData({{"serialno", "S"}});
  dev.AddControlLight();
  EXPECT_EQ(Last().body, R"({"serialno": "S", "homeGridId": "hall"})"_json);

  dev.SendTestIrCodeWithProps("7", "status", "1");
  EXPECT_EQ(Last().body.at("terminalId"), "unit");
  // The terminal is the unit of the current room. "bare" has none, and then the key must still be
  // present with a null value, as at() throws for a missing key.
  dev.SetCurrentRoom(cache().GetRoomByID("bare"));
  dev.SendTestIrCodeWithProps("7", "status", "1");
  EXPECT_TRUE(Last().body.at("terminalId").is_null());
}

TEST_F(DeviceServicesTest, BrandsAreGroupedByLetterWithTheRestLast) {
  Watch({"KDataBrandDataLoad"});
  dev.RequestKKDeviceBrandList();
  // The letter comes from the pinyin, whatever its case: "Gl" falls under G. "he" sorts before
  // "hx", so Haier passes Hisense although it came later, while "3m" and the brand without pinyin
  // end up under "#".
  Last().reply(
      R"({"code": 200, "data": [{"brandName": "3M", "pinyin": "3m"}, {"brandName": "Hisense", "pinyin": "hx"},
    {"brandName": "Gree", "pinyin": "Gl"}, {"brandName": "Haier", "pinyin": "he"}, {"brandName": "Blank"}]})"_json);

  std::vector<std::string> shown;
  for (const auto& row : std::any_cast<std::vector<DModelBrandList>>(data["KDataBrandDataLoad"])) {
    shown.push_back(row.type == DModelBrandList::kHeader ? row.firstLetter : row.name);
  }
  EXPECT_THAT(shown, ElementsAre("G", "Gree", "H", "Haier", "Hisense", "#", "3M", "Blank"));
}

TEST_F(DeviceServicesTest, ASetTopBoxGetsTwoMoreProviders) {
  Watch({"KDataSetTopBoxBrandDataLoad"});
  // One provider in the answer must become three, with the added ones after it.
  dev.RequestKKServicProvider("杭州市");
  Last().reply(R"({"code": 200, "data": [{"spId": 1}]})"_json);
  const auto providers = std::any_cast<std::vector<DModelProvider>>(data["KDataSetTopBoxBrandDataLoad"]);
  ASSERT_EQ(providers.size(), 3u);
  EXPECT_EQ(providers[2].spName, "卫星电视机顶盒（户户通）");
}

TEST_F(DeviceServicesTest, APickerFilterEndsWithThePicker) {
  CDataGeneralDev& filter = CDataGeneralDev::o();
  filter.Enter(DeviceFilter{.e_type_list = std::vector<std::string>{"light"}, .panel_extends = 1});
  // There is no Exit() between the two calls: a filter that names no e_type_list keeps the earlier
  // list, whereas panel_extends falls back to 0.
  filter.Enter(DeviceFilter{.first_room = "hall"});
  EXPECT_THAT(filter.e_type_list, ElementsAre("light"));
  EXPECT_EQ(filter.panel_extends, 0);

  filter.Exit();
  filter.Enter(DeviceFilter());
  EXPECT_THAT(filter.e_type_list, IsEmpty());
  EXPECT_EQ(filter.firstRoomId, "");
}

}  // namespace
}  // namespace domovane
