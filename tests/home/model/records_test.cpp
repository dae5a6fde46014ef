/*
 * Checks the records of the home model by themselves: how device properties are read, how kinds
 * and display names are worked out, which rows a room lists, and which icon or table row a type
 * leads to. It ends by comparing two ways of reading the house tree, straight from text and
 * through parsed JSON. Cases that need links between devices push a house first, while the others
 * build single records from JSON.
 */
#include "base/record_text.h"
#include "framework/assets/tables.h"
#include "framework/config/application_config.h"
#include "home/model/services/device_manager.h"
#include "tests/home/model/model_fixture.h"

namespace domovane {
namespace {

using testing::ElementsAre;
using Record = DModelMainDeviceInfo;
using RecordsTest = ModelFixture;

// Turns rows into short text such as "rack:2", the device's id and its level, so that a failed
// comparison shows the whole list.
std::vector<std::string> Listed(const DeviceRows& rows) {
  std::vector<std::string> listed;
  for (const auto& row : rows) listed.push_back(row.deviceInfo->_id + ":" + std::to_string(row.level));
  return listed;
}

TEST_F(RecordsTest, PropertiesReadAsWhateverIsAskedFor) {
  const auto device = FromJson<Record>(
      R"({"props": {"number": 1, "text": "2", "null": null, "flag": true, "word": "TRUE", "junk": "x"}})"_json);
  EXPECT_EQ(device.GetProperty("number"), "1");
  // A JSON true reads as "True" with a capital, so code that compares the text has to expect that
  // form.
  EXPECT_EQ(device.GetProperty("flag"), "True");
  EXPECT_EQ(device.GetProperty("null"), "");
  EXPECT_EQ(device.GetPropertyInt("text", 3), 2);
  // A null property counts as present and gives 0, whereas a missing one or text that is no number
  // gives the default of 3.
  EXPECT_EQ(device.GetPropertyInt("null", 3), 0);
  EXPECT_EQ(device.GetPropertyInt("missing", 3), 3);
  EXPECT_EQ(device.GetPropertyInt("junk", 3), 3);
  EXPECT_TRUE(device.GetPropertyBool("word"));
  // Properties that are null as a whole behave as if there were none, so the default comes back.
  EXPECT_EQ(FromJson<Record>(R"({"props": null})"_json).GetPropertyInt("lightCount", 3), 3);
}

TEST_F(RecordsTest, AShallowCopySharesItsPropertiesOnly) {
  const auto device = FromJson<DevicePtr>(R"({"e_name": "old"})"_json);
  const DevicePtr copy = device->ShallowCopy();
  // The source has no properties at all, yet one set through the copy shows up in the original:
  // the two share the container even when it starts empty. Plain fields such as e_name are
  // separate.
  copy->SetProperty("status", std::string("1"));
  copy->e_name = "new";
  EXPECT_EQ(device->GetProperty("status"), "1");
  EXPECT_EQ(device->e_name, "old");
}

TEST_F(RecordsTest, KindTestsMindCaseAndComparison) {
  // Each row fixes one trap. Case matters, so "colorLight" is no light, while "light2" is one.
  // "custom" passes the light-or-custom test only without the model given here. Go by the rows and
  // not by a test's name: IsBathHeaterNuvrel holds for "bathHeater_falcaro22" but not for
  // "bathHeater_nuvrel3".
  const struct {
    const char* type;
    const char* model;
    KindTest test;
    bool expected;
  } cases[] = {
      {"colorLight", "", &Record::IsLight, false},
      {"light2", "", &Record::IsLight, true},
      {"setTopBox", "", &Record::IsBox, false},
      {"theatreCurtain", "", &Record::IsCurtain, false},
      {"custom", "custom_sp", &Record::IsLightOrCustom, false},
      {"custom", "", &Record::IsLightOrCustom, true},
      {"", "bathHeater_falcaro22", &Record::IsBathHeaterNuvrel, true},
      {"", "bathHeater_nuvrel3", &Record::IsBathHeaterNuvrel, false},
      {"w485", "wifizpdev", &Record::IsWifispVII, false},
      {"w485", "wifizpdev2_ttl", &Record::IsWifispVII, true},
      {"", "hanger_sp", &Record::IsHander, true},
      {"fan", "light_irkukong", &Record::isLightIR, false},
  };
  for (const auto& [type, model, test, expected] : cases) {
    Record device;
    device.e_type = type;
    device.e_model = model;
    // Calls the test through a pointer to member; the parentheses are needed because the call
    // binds tighter than `.*`.
    EXPECT_EQ((device.*test)(), expected) << type << " " << model;
  }
}

TEST_F(RecordsTest, DisplayNamesFollowMastersWithoutLooping) {
  // "master" names itself and keeps its plain name, and "slave" takes the master's name with a
  // suffix. "orphan" points to a missing device and falls back to a general name, and the fan's
  // master is ignored. "a" and "b" name each other: "a" shows the name of "b" and goes no further,
  // which is what stops the loop.
  PushHome(R"([
    {"_id": "master", "e_type": "light", "e_name": "月光灯", "props": {"master": "master"}},
    {"_id": "slave", "e_type": "light", "e_name": "床头", "props": {"master": "master"}},
    {"_id": "orphan", "e_type": "light", "e_name": "未命名", "props": {"master": "gone"}},
    {"_id": "fan", "e_type": "fan", "e_name": "吊扇", "props": {"master": "master"}},
    {"_id": "a", "e_type": "light", "e_name": "甲", "props": {"master": "b"}},
    {"_id": "b", "e_type": "light", "e_name": "乙", "props": {"master": "a"}}])"_json);
  EXPECT_EQ(Device("master")->getName(), "月光灯");
  EXPECT_EQ(Device("slave")->getName(), "月光灯 副控");
  EXPECT_EQ(Device("orphan")->getName(), "灯");
  EXPECT_EQ(Device("fan")->getName(), "吊扇");
  EXPECT_EQ(Device("a")->getName(), "乙 副控");

  // Comes after the other checks because it changes a shared setting. With this package name the
  // master is shown under another name, and the slave's name must follow it.
  CApplicationConfig::o().PACKAGE_NAME = "vqn";
  EXPECT_EQ(Device("slave")->getName(), "柔风灯 副控");
}

TEST_F(RecordsTest, ARoomListsItsDevicesForEachKindOfList) {
  PushHome(R"([
    {"_id": "bridge", "e_type": "w485", "props": {"status": "1"},
     "subDevices": [{"_id": "rack", "props": {"status": 1}}, {"_id": "blind", "props": {"status": "0"}}]},
    {"_id": "panel", "e_type": "switchPanel", "subDevices": [{"_id": "key"}]},
    {"_id": "converter", "e_type": "wifi_485", "subDevices": [{"_id": "meter"},
      {"_id": "gateway", "e_type": "gateway_zhonghong", "subDevices": [{"_id": "air", "props": {"status": "1"}}]}]},
    {"_id": "tv", "e_type": "television", "subDevices": [{"_id": "box"}]},
    {"_id": "alarm", "e_type": "alarm"}])"_json);
  const RoomPtr hall = cache().GetRoomByID("hall");

  // The full list shows the sub-devices of "bridge" at level 2, but not those of the panel, the
  // converter or the television.
  EXPECT_THAT(Listed(hall->getDevices()),
              ElementsAre("bridge:1", "rack:2", "blind:2", "panel:1", "converter:1", "tv:1", "alarm:1"));
  // Here containers give way to what they hold: "bridge" to "rack" and "blind", "panel" to "key",
  // and "converter" to "air", two levels down, with "meter" left out. The television stays and its
  // box follows it, and each row is at level 1.
  EXPECT_THAT(Listed(hall->getSimpDevices()),
              ElementsAre("rack:1", "blind:1", "key:1", "air:1", "tv:1", "box:1", "alarm:1"));
  EXPECT_THAT(Listed(hall->getSafeDevices()), ElementsAre("alarm:1"));
  // The pushed JSON gives no light count for this key, so the 3 is the record's own value.
  EXPECT_EQ(Device("key")->lightCount, 3);
  // Three devices have a status of 1, "bridge", "rack" and "air", but the count is 2, so it is not
  // a plain count over the whole tree.
  EXPECT_EQ(hall->runningDeviceCount(), 2);
}

TEST_F(RecordsTest, PicturesFallBackToThePlainIconAndTheFirstRow) {
  // A switch panel has a picture of its own for 2, while a fan has none and gets its plain icon.
  // An unknown type gets the icon of the table's first row.
  EXPECT_NE(DeviceManager::GetDeviceImgByType("switchPanel", 2),
            DeviceManager::GetDeviceImgByType("switchPanel"));
  EXPECT_EQ(DeviceManager::GetDeviceImgByType("fan", 2), DeviceManager::GetDeviceImgByType("fan"));
  EXPECT_EQ(DeviceManager::GetDeviceImgByType("teleporter"),
            TableCenter::o().MainDeviceTypeTable.GetAt(0).icon);

  // One key may list several types, split by semicolons, and each finds the row. A type must match
  // as a whole: "lamp" does not find "lamp_long", which gives a null config and an empty picture.
  TableCenter::o().SmartDeviceTable = FromJson<Table<SmartDeviceConfig>>(
      R"({"fan_a;fan_b": {"name": "two"}, "lamp_long": {"name": "one"}})"_json);
  EXPECT_EQ(DeviceManager::GetSmartDeviceConfig("fan_b")->name, "two");
  EXPECT_EQ(DeviceManager::GetSmartDeviceConfig("lamp"), nullptr);
  EXPECT_EQ(DeviceManager::GetSmartDeviceConfigImgByTypeWithAp("lamp"), "");
}

TEST_F(RecordsTest, EveryKindThatIsTestedForHasARowWithAnIcon) {
  // The .def file is expanded into pairs of field name and literal, so a kind added there is
  // checked here without a change to this test.
  const std::pair<std::string_view, const char*> literals[] = {
#define DEVICE_KIND(test, field, comparison, literal) {#field, literal},
#include "home/model/records/device_kinds.def"
#undef DEVICE_KIND
  };
  // A model begins with its kind: "lock_yeeuu" is a "lock".
  for (const auto& [field, literal] : literals) {
    // A type is used whole, and a model is cut at its first underscore. A model without one is
    // used whole too, since find() then returns npos, which substr() takes as "to the end".
    const std::string_view kind = std::string_view(literal).substr(
        0, field == "e_type" ? std::string::npos : std::string_view(literal).find('_'));
    EXPECT_THAT(TableCenter::o().MainDeviceTypeTable.Get(std::string(kind)).icon,
                testing::StartsWith("icon:"))
        << literal;
  }
  for (const char* kind : {"hanger", "humanDetection", "gateMagnetic", "fireDetection", "alarm",
                           "temperatureHumidity", "custom", "light_slave", "light1", "light4"}) {
    EXPECT_THAT(TableCenter::o().MainDeviceTypeTable.Get(kind).icon, testing::StartsWith("icon:")) << kind;
  }
}

// The house tree is read straight from the push's text; every record must come out as the parsed text gives
// it, however odd the text.
TEST_F(RecordsTest, ATreeReadFromItsTextIsTheTreeReadFromItsJson) {
  const char* const texts[] = {
      R"({"uid": "138", "homes": [{"_id": "h", "floorName": "湖\"畔\\n", "haveNewRecycleItem": "true",
          "defenceState": "2", "unknown": {"deep": [1, {"x": null}]}, "layers": [{"_id": "f", "index": -1,
          "centerBox": {"_id": "hub", "isOnline": 1, "serialno": 42, "temperature": "21.5", "passwd": null},
          "homeGrids": [{"_id": "r", "name": "厅", "terminal": {"_id": "u", "isInit": true, "rssi": 1.9e1},
            "devices": [{"_id": "d", "e_type": "light", "props": {"status": "1", "list": [1, "2", {}]},
              "lightCount": "3", "subDeviceIds": ["a", 5, null, {}], "studyData": {"k": {"id": "s"}},
              "subDevices": [{"_id": "s1", "props": null, "subDevices": [{"_id": "s2", "isInit": true}]},
                              null, 7, "x", [], {"_id": "s3"}]}, null, {}, "junk"]}, 3]}]}]})",
      R"({"homes": null, "uid": 5})",
      R"({"homes": {}, "uid": ["x"]})",
      R"({"homes": [{"layers": {"_id": "f"}}, {"layers": [{"homeGrids": null, "centerBox": []}]}, []]})",
      R"({"homes": [{"_id": "first", "_id": "second", "layers": [], "layers": [{"_id": "f"}]}]})",
      R"({"homes": [{"layers": [{"homeGrids": [{"devices": [{"props": {"a": 1}, "props": {"b": 2}}]}]}]}]})",
      R"({"uid": "\u6e56\ud83d\ude00", "homes": []})",
      R"([{"homes": []}])",
      R"("homes")",
      R"(null)",
  };
  for (const char* text : texts) {
    const std::optional<DModelHomeInfo> read = FromJsonText<DModelHomeInfo>(text);
    // Must stop the test here, as the optional is dereferenced next.
    ASSERT_TRUE(read) << text;
    // The expected side is the other reader's result, not a fixed text. The test thus shows that
    // the two agree, for example on which of two repeated keys counts, and a change to one reader
    // has to be matched in the other.
    EXPECT_EQ(json::Write(ToJson(*read)),
              json::Write(ToJson(FromJson<DModelHomeInfo>(json::Parse(text).value()))))
        << text;
  }
  // Text that is not well-formed JSON is left to the parser that mends what it can.
  for (const char* broken : {R"({"homes": [)", R"({"homes": []} x)", "", "{\"uid\": \"\xff\"}"}) {
    // Cut-off text, text after the end, empty text and a byte that is not valid UTF-8 must each
    // give an empty optional, not a half-filled record, so that the caller can tell it has to use
    // the other parser.
    EXPECT_FALSE(FromJsonText<DModelHomeInfo>(broken)) << broken;
  }
}

}  // namespace
}  // namespace domovane
