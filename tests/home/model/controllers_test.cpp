/*
 * Checks the rules that a device, unit or hub gets from its model: whether it can be controlled,
 * what stands in the way, how it is drawn, and where its repair and setup lead. The fixture loads
 * one home with a device for each awkward case and puts a spy behind the screens, so that a test
 * calls a controller and then reads which screen was entered and with what parameter. Rules look
 * upwards through parent devices, unit and hub, so changing one flag high in the chain changes the
 * verdict on what hangs below it.
 */
#include <fmt/core.h>

#include "framework/scene/scene_module.h"
#include "home/model/rules/device_controller.h"
#include "home/model/services/data_dev.h"
#include "home/model/services/device_manager.h"
#include "home/model/setup/hardware_flows.h"
#include "home/model/setup/setup_context.h"
#include "navigation/fault_help.h"
#include "navigation/panels.h"
#include "navigation/provisioning.h"
#include "tests/home/model/model_fixture.h"

namespace domovane {
namespace {

// The ids tell the cases apart: stray-key names a parent that is not in this list, hen and egg
// name each other, and box sits two levels below the speaker. The flags matter as much, since some
// kinds are blocked by isInit or isOnline being false and others, such as tv, are not.
constexpr char kDevices[] = R"([
  {"_id": "tv", "e_type": "television", "e_model": "television_irkukong", "isInit": false, "isOnline": false},
  {"_id": "bare-tv", "room": "bare", "e_model": "television_irkukong"},
  {"_id": "loft-tv", "room": "loft", "e_model": "television_irkukong"},
  {"_id": "loft-blind", "room": "loft", "e_model": "curtain_sp"},
  {"_id": "curtain", "e_type": "curtain", "e_model": "curtain_ir1"},
  {"_id": "speaker", "e_type": "soundBox", "e_model": "soundBox_vesk", "isOnline": false, "subDevices": [
    {"_id": "speaker-air", "e_model": "aircondition_irkukong"},
    {"_id": "speaker-tv", "e_model": "television_irkukong", "subDevices": [{"_id": "box", "e_model": "box_irkukong"}]}]},
  {"_id": "bridge", "e_type": "w485", "e_model": "wifizpdev", "subDevices": [
    {"_id": "bridge-door", "e_model": "door_sp"}, {"_id": "bridge-fan", "e_model": "fan_irkukong"}]},
  {"_id": "panel", "e_type": "switchPanel", "e_model": "switchPanel_sorvik", "isOnline": false,
   "subDevices": [{"_id": "key", "e_type": "light", "e_model": "light_sorvik"},
                  {"_id": "slave", "e_type": "light", "e_model": "light_sorvik", "props": {"master": "key"}}]},
  {"_id": "v2-panel", "e_model": "switchPanel_v2", "subDevices": [{"_id": "v2-key", "e_model": "light_v2", "isInit": false}]},
  {"_id": "old-panel", "room": "bare", "e_model": "switchPanel_lumbra"},
  {"_id": "stray-key", "e_model": "light_v2", "parentDeviceId": "gone"},
  {"_id": "plug", "e_model": "plug_ha"},
  {"_id": "loft-plug", "room": "loft", "e_model": "plug_ha"},
  {"_id": "heater", "e_model": "bathHeater_qel", "isInit": false, "isOnline": false},
  {"_id": "lock", "e_model": "lock_yeeuu", "isInit": false},
  {"_id": "hen", "e_model": "light_v2", "parentDeviceId": "egg"},
  {"_id": "egg", "e_model": "fan_irkukong", "parentDeviceId": "hen"}])";

// Stands in for a screen, and notes that it was entered.
class ScreenSpy : public CModuleBase {
 public:
  // The spies share the fixture's two variables by reference, so the latest screen entered
  // overwrites what an earlier one left.
  ScreenSpy(std::string_view name, std::string& entered, Param& param)
      : CModuleBase(name), _entered(entered), _param(param) {}

 private:
  void OnEnter(const Param& param) override {
    _entered = name();
    _param = param;
  }

  std::string& _entered;
  Param& _param;
};

class ControllersTest : public ModelFixture {
 protected:
  ControllersTest() {
    PushHome(*json::Parse(kDevices));
    for (const AnyScreenId* id : AnyScreenId::All()) {
      BindModule(*id, std::make_unique<ScreenSpy>(id->name, entered, param));
    }
    // The scanners only note which of them was asked for, and AddParent() reads that note.
    SetupContext::o().QRCenterBox = Bind([this] { _scanned = "hub"; });
    SetupContext::o().QRTerminal = Bind([this] { _scanned = "unit"; });
  }

  // Looks for a hub, then a unit, then a device, so an id used for two of these would find the
  // first kind.
  static const DeviceControllerBase& Of(const std::string& id) {
    if (const CenterBoxPtr hub = cache().GetCenterBoxByID(id)) return hub->GetController();
    if (const TerminalPtr unit = cache().GetTerminalByID(id)) return unit->GetController();
    return Device(id)->GetController();
  }

  // Gives "ok", or the id of what blocks, the message and the button's text. The id need not be
  // the one asked about: box yields "speaker 设备不在线 故障分析".
  static std::string Verdict(const std::string& id) {
    const DeviceOnlineStruct check = Of(id).CheckCanControl();
    if (check.isOnline) return "ok";
    return fmt::format("{} {} {}", check.notOnlineDevice->_id, check.notOnlineMsg, check.notOnlinebtn);
  }

  // What AddParent() scans for, and for which floor and room.
  std::string AddParent(const std::string& id) {
    // Both are emptied first, or a call that scans nothing would report the previous scan.
    param.reset();
    _scanned.clear();
    Of(id).AddParent();
    ParamAs<ScanCallback>(param)("code");
    if (_scanned.empty()) return "nothing";
    return fmt::format("{} {} {}", _scanned, SetupContext::o().layerId(), SetupContext::o().homeGridId());
  }

  std::string entered;
  Param param;

 private:
  std::string _scanned;
};

TEST_F(ControllersTest, TheModelChoosesTheRules) {
  // The model, the rules it gets, whether its row switches it, and whether its settings are a panel's.
  const std::tuple<const char*, const char*, bool, bool> cases[] = {
      {"slr_irkukong", "IRSlr", false, false},
      {"curtain_ir1", "IRBase", true, false},
      {"door_sp_ir", "IRBase", true, false},
      {"x_ir_ir", "PlatformCommon", false, false},
      {"hanger_sp", "_hanger_sp", false, false},
      {"door_sp", "SPBase", true, false},
      {"a_sp", "PlatformCommon", false, false},
      {"light_sorvik", "_light_sorvik", true, false},
      {"light_lumbra", "_light_lumbra", true, false},
      {"light_v2", "_light_v2", true, false},
      {"light_ha", "_light_ha", true, false},
      {"switchPanel_sorvik", "_switchPanel_sorvik", false, true},
      {"switchPanel_lumbra", "_switchPanel_lumbra", false, true},
      {"switchPanel_v2", "_switchPanel_v2", false, true},
      {"switchPanel_ha", "_switchPanel_v2", false, true},
      {"aircondition_zhonghong", "_aircondition_zhonghong", true, false},
      {"wifi485dev", "_wifi485dev", true, false},
      {"plug_ha", "Plug", true, true},
      {"sceneSelector_ha", "SecenSelector", false, true},
      {"soundBox_baidu", "SoundBoxBaidu", false, false},
      {"soundBox_v1", "SoundBox", false, false},
      {"soundBox_vesk", "SoundBoxVesk", false, false},
      {"temperatureHumidity_ha", "HA", false, false},
      {"humanDetection_ha_dabrine", "HA", false, false},
      {"humanDetection_ha_lvmi", "PlatformCommon", false, false},
      {"lock_yeeuu", "SmartLock_Yeeuu", false, false},
      {"colorLight_honyar", "ColorLight", true, false},
      {"aircondition_ducted", "_aircondition_ducted", true, false},
      {"cube_ha_lvmi", "_cube", false, false},
      {"bathHeater_falcaro22", "_bathHeater_nuvrel", true, false},
      {"", "PlatformCommon", false, false},
  };
  // Only e_model is set, so the choice rests on the model alone. A suffix does not suffice:
  // door_sp gets SPBase, but a_sp falls back to PlatformCommon, as does an empty model, and
  // hanger_sp has rules of its own.
  for (const auto& [model, rules, hasOpenButton, panelSettings] : cases) {
    DModelMainDeviceInfo device;
    device.e_model = model;
    EXPECT_EQ(device.GetController().className(), std::string("DeviceController") + rules) << model;
    EXPECT_EQ(device.GetController().HasOpenButton(), hasOpenButton) << model;
    EXPECT_EQ(device.GetController().IsSwitchPanelProperty(), panelSettings) << model;
  }
}

TEST_F(ControllersTest, ACopyGetsAControllerOfItsOwn) {
  // Asks the original for its controller before copying, so that one exists to be shared by
  // mistake. The copy's controller must point at the copy, or its checks would act on the
  // original.
  Of("plug");
  const DevicePtr copy = Device("plug")->ShallowCopy();
  EXPECT_EQ(copy->GetController().device(), copy);
}

TEST_F(ControllersTest, TheCheckNamesWhatStandsInTheWay) {
  // The same room gives different verdicts: loft-tv, an infrared device, needs a control device,
  // while loft-blind does not. Flags count by kind too: heater fails on isInit, v2-key with the
  // same flag passes. For hen and egg the search for a parent must come to an end although each
  // leads to the other.
  const std::pair<const char*, const char*> cases[] = {
      {"tv", "ok"},
      {"bare-tv", "bare-tv 需要绑定单元 添加"},
      {"loft-tv", "loft-tv 需要绑定控制设备 添加"},
      {"loft-blind", "ok"},
      {"lone-unit", "lone-unit 需要绑定控制设备 添加"},
      {"box", "speaker 设备不在线 故障分析"},
      {"key", "panel 设备不在线 故障分析"},
      {"v2-key", "ok"},
      {"old-panel", "old-panel 需要绑定单元 添加"},
      {"stray-key", "stray-key 没有找到开关面板 添加"},
      {"loft-plug", "loft-plug 需要绑定控制设备 添加"},
      {"heater", "heater 设备未完成初始化 故障分析"},
      {"lock", "lock 未配置 故障分析"},
      {"hen", "hen 没有找到开关面板 添加"},
      {"egg", "egg 需要绑定单元 添加"},
  };
  for (const auto& [id, verdict] : cases) EXPECT_EQ(Verdict(id), verdict);
}

TEST_F(ControllersTest, TheHighestFailureInTheChainIsReported) {
  cache().GetTerminalByID("unit")->isOnline = false;
  EXPECT_EQ(Verdict("tv"), "unit 单元不在线 故障分析");
  // The plug does not depend on the unit, only on the hub, as the next step shows.
  EXPECT_EQ(Verdict("plug"), "ok");

  cache().GetCenterBoxByID("hub")->isOnline = false;
  // The key's own panel is offline as well, yet the hub is named, being higher in the chain.
  for (const char* id : {"tv", "plug", "key"}) EXPECT_EQ(Verdict(id), "hub 主控不在线 故障分析");

  PushHome();
  cache().GetCenterBoxByID("hub")->deviceType = "kvd-q060101";
  cache().GetCenterBoxByID("hub")->isInit = false;
  // With this type of hub the verdict names the hub but the message speaks of the unit.
  EXPECT_EQ(Verdict("unit"), "hub 单元不在线 故障分析");
}

TEST_F(ControllersTest, ABridgeCarriesRadioCodesButNotInfraredOnes) {
  EXPECT_EQ(Of("bridge-door").GetParentController(), &Of("bridge"));
  // The fan is listed under the bridge, yet its parent is the unit. Addresses are compared, so the
  // controllers must be the very same objects, not equal ones.
  EXPECT_EQ(Of("bridge-fan").GetParentController(), &Of("unit"));
}

TEST_F(ControllersTest, LearningNeedsASpeakerOrAV2UnitOrAKindWithoutCodeSets) {
  const auto learns = [](const std::string& id) {
    // Leaves the previous device before entering the next, so that no case inherits the state of
    // the one before.
    CDataDev::o().Exit();
    CDataDev::o().Enter(Device(id));
    return Of(id).isNeedStudy();
  };
  EXPECT_TRUE(learns("speaker-tv"));
  // The speaker alone does not decide it: its air conditioner needs no learning, its television
  // does.
  EXPECT_FALSE(learns("speaker-air"));
  EXPECT_TRUE(learns("curtain"));
  EXPECT_TRUE(learns("bridge-door"));
  EXPECT_FALSE(learns("tv"));
  // The same tv that needed no learning a line ago now does, solely because its unit's type
  // changed; this step therefore comes last.
  cache().GetTerminalByID("unit")->deviceType = "kvd-q060101";
  EXPECT_TRUE(learns("tv"));
}

TEST_F(ControllersTest, IconsShowKeysAndSlaves) {
  EXPECT_EQ(Of("key").GetImgUrl(), DeviceManager::GetDeviceImgByType("light1"));
  EXPECT_EQ(Of("slave").GetImgUrl(), DeviceManager::GetDeviceImgByType("light_slave"));
  // The count is stored as text and still selects the icon for 2 keys.
  Device("panel")->SetProperty("lightCount", "2");
  EXPECT_EQ(Of("panel").GetImgUrl(), DeviceManager::GetDeviceImgByType("switchPanel", 2));
  // The switch type outranks the key count, which is still 2 here.
  Device("panel")->SetProperty("switchType", 3);
  EXPECT_EQ(Of("panel").GetImgUrl(), DeviceManager::IconUrl("设备类型_开关3_zpk"));
}

TEST_F(ControllersTest, AddParentScansForWhatIsMissing) {
  // The floor and room are those of the device that lacks a parent. In the loft a hub is missing,
  // so the hub's scanner opens; the room bare lacks only a unit.
  EXPECT_EQ(AddParent("loft-tv"), "hub attic loft");
  EXPECT_EQ(AddParent("lone-unit"), "hub attic loft");
  EXPECT_EQ(AddParent("loft-plug"), "hub attic loft");
  EXPECT_EQ(AddParent("bare-tv"), "unit ground bare");
  EXPECT_EQ(AddParent("old-panel"), "unit ground bare")
      << "a first-generation panel that needs a unit binds one: its floor has a hub already";
  EXPECT_EQ(AddParent("tv"), "nothing");
}

TEST_F(ControllersTest, EachKindHasItsOwnHelpAndItsOwnWayBackOntoTheNetwork) {
  using enum SetupType;
  const std::tuple<const char*, int, const char*, SetupType> cases[] = {
      {"hub", 0, "CModuleWifiInitView", TYPE_CENTERBOX_RESET},
      {"unit", 1, "CModuleTerminalSVResetView", None},
      {"panel", 1, "CModuleControlLightAddView", None},
      {"v2-panel", 1, "CModuleAddSmartDeviceView", None},
      {"plug", 1, "CModuleAddSmartDeviceView", None},
      {"heater", 0, "CModuleWifiInitView", TYPE_PLATFORM_DEVICE_RESET},
      {"speaker", 0, "CModuleWifiInitView", TYPE_VESK_RESET},
  };
  for (const auto& [id, page, screen, type] : cases) {
    SCOPED_TRACE(id);
    // The help must be checked before ResetNetwork(), which enters another screen and replaces the
    // parameter. The cast throws if Reset() passed any other type.
    Of(id).Reset();
    EXPECT_EQ(std::any_cast<FaultHelpParam>(param).page, page);
    EXPECT_EQ(std::any_cast<FaultHelpParam>(param).device, Of(id).device());
    Of(id).ResetNetwork();
    EXPECT_EQ(entered, screen);
    // Screens other than CModuleWifiInitView are expected to give None here.
    EXPECT_EQ(ParamAs<WifiInitParam>(param).type, type);
  }
  EXPECT_EQ(SetupContext::o().Data(), R"({"deviceType": "11"})"_json);
  // The speaker is the last row, and its reset has left the device itself in the setup context.
  EXPECT_EQ(SetupContext::o().speaker(SpeakerKind::Vesk).data, Device("speaker"));

  // A unit of the first generation joins the Wi-Fi itself, as its offline help has it.
  cache().GetTerminalByID("unit")->deviceType = "02";
  Of("unit").ResetNetwork();
  EXPECT_EQ(entered, "CModuleWifiInitView");
  EXPECT_EQ(ParamAs<WifiInitParam>(param).type, SetupType::TYPE_TERMINAL_RESET);
  // The unit's room is kept twice, as an id and as the room held with the speaker's setup,
  // although no speaker is involved.
  EXPECT_EQ(SetupContext::o().homeGridId(), "hall");
  EXPECT_EQ(SetupContext::o().speaker(SpeakerKind::Vesk).currentRoom, cache().GetRoomByID("hall"));
}

TEST_F(ControllersTest, OfflineHelpForARoomWithoutAUnitIsItsHubs) {
  // The hub's type is set once and holds for both calls, so the room alone decides between them:
  // bare leads to the hub's help with a setup type, hall to its unit's help with the unit's id.
  cache().GetCenterBoxByID("hub")->deviceType = "kvd-q060101";
  OpenTerminalOfflineHelp(*cache().GetRoomByID("bare"));
  EXPECT_EQ(entered, "CModuleOfflineHelpView");
  EXPECT_EQ(ParamAs<SetupType>(param), SetupType::TYPE_CENTERBOXV2_RESET);

  OpenTerminalOfflineHelp(*cache().GetRoomByID("hall"));
  EXPECT_EQ(entered, "CModuleTerminalSVOfflineHelpView");
  EXPECT_EQ(ParamAs<std::string>(param), "unit");
}

}  // namespace
}  // namespace domovane
