// The set-up flows of flows.h, each walked as the journeys of its feature walk it. This process is the
// child of kill_test.cpp, which names the flow and the write in the environment, and kills it once the
// driver's "stall" has stopped it there. Run alone, the test is disabled.
#include "tests/kill/flows.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "base/text.h"
#include "framework/consts/data_consts.h"
#include "framework/store/data_store.h"
#include "framework/store/paths.h"
#include "home/model/houses/communities.h"
#include "navigation/account.h"
#include "navigation/adding.h"
#include "navigation/automation.h"
#include "navigation/learning.h"
#include "navigation/panels.h"
#include "navigation/provisioning.h"
#include "navigation/voice.h"
#include "platform/io/files.h"
#include "sim/phone/camera.h"
#include "tests/support/setup_walks.h"
#include "tools/drive/commands.h"

namespace domovane::flows {
namespace {

int counted = 0;

void CountAStoreWrite(const std::string& path) {
  if (path.starts_with(CPathUtils::o().GetDataPath())) ++counted;
}

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// The walks that the secrets journey walks too are in setup_walks.h. Each preparation may run again on the
// simulator of a killed walk, to set up what the flow needs once more.
class Walk : public SetupWalks {
 public:
  Walk() : SetupWalks(1, Variable(kAgainVariable)) {}

  void Nothing() {}

  // Hubs and units.
  void TakeTheHub() {
    if (const Json* hub = sim().homes().Floor("floor-1").if_contains("centerBox"))
      sim().homes().Take(sim::Level::Hub, json::Text(*hub, "_id"));
  }
  void AddHub() {
    SetupContext::o().SetLayer("floor-1");
    SetupContext::o().SetData({{"deviceType", "11"}});
    Open(screen::CModuleWifiInitView, {.type = SetupType::TYPE_CENTERBOX_ADD});
    ConfirmWifi();
    Tap("submit");
    Tap("submit");
    UntilScreen(screen::CModuleMainIndex, 10);
    WaitFor([] { return CDataMainData::o().GetLayerByID("floor-1")->centerBox->isOnline; });
  }
  // A hub of the first generation, by the scan of the kitchen's add page, joins through the shell.
  void AddFirstHub() {
    ScanFirstHub();
    UntilScreen(screen::CModuleMainIndex, 20);
  }
  // A hub on a cable needs no network.
  void AddCabledHub() {
    Open(screen::CModuleCenterBoxInitTypeView, SetupType::TYPE_CENTERBOX_ADD);
    SetupContext::o().SetLayer("floor-1");
    PassCabledHubPages();
    sim().Get<sim::PhoneCamera>().Show("ID:0123456789ABCDEFGHIJKLMN,TYPE:01");
    Tap("submit");
    UntilScreen(screen::CModuleMainIndex, 20);
  }
  // A unit of the second generation joins its floor's hub over Zigbee, by the scan of the kitchen's add page.
  void AddZigbeeUnit() {
    ScanZigbeeUnit();
    UntilScreen(screen::CModuleTerminalSVInitSucessView, 20);
    Tap("submit");
  }

  void AUnitAnswers() { hardware().kind = sim::PairingMode::Kind::Unit; }
  // The kitchen has no unit.
  void AUnitAnswersInTheKitchen() {
    AUnitAnswers();
    if (const Json* unit = sim().homes().Room("kitchen").if_contains("terminal"))
      sim().homes().Take(sim::Level::Unit, json::Text(*unit, "_id"));
  }
  void AFirstUnitAnswers() {
    AUnitAnswers();
    FirstGenerationStudio();
  }

  // Onto the network again.
  void AFirstHub() { sim().homes().Hub("hub-studio")["deviceType"] = "01"; }
  void NoHubButAFirstOne() {
    TakeTheHub();
    AFirstHub();
  }
  void ResetSecondHub() { ResetHub("floor-1", "11"); }
  void ResetFirstHub() { ResetHub("studio-floor", "01"); }
  void ResetUnitHere() { ResetUnitV2(); }
  void ResetHubV2() { ResetUnitV2(SetupType::TYPE_CENTERBOXV2_RESET); }

  // A new account, under a number that the cloud does not know yet.
  void SignUpHere() {
    if (Screens::IsOnTop(screen::CModuleSwicthAccountTypeView) ||
        Screens::IsOnTop(screen::CModuleMainIndex)) {
      Broadcast(CDataConsts::KDataUserLoginOut);  // the session of a sign-up that the kill left whole
      UntilScreen(screen::CModuleLogin);
    }
    int number = 0;
    while (cloud().accounts().Find(fmt::format("1391234{:04}", number))) ++number;
    SignUp(fmt::format("1391234{:04}", number), "chosen34");
  }

  // A weekly timer of the reception's ducted air conditioner, from its panel's settings.
  void AddDuctedTimer() {
    OpenDuctedTimers("reception-ac");
    Tap("text=添加定时");
    Tap("text=添加动作");
    Tap("text=摆风");
    Tap("confirmButton");
    UntilScreen(screen::CModuleAirDuctedTimer);
  }

  // The central air's bridge takes a gateway, and the gateway an indoor unit.
  void AddGateway() {
    OpenGatewayAdding();
    Type("text_gateway", "2");
    Tap("addBtn");
    UntilScreen(screen::CModuleWifi485InfoView);
    WaitFor([] { return Shows("list/2"); });
  }
  void AddIndoorUnit() {
    OpenHouse("studio");
    Open(screen::CModuleZhongHongInfoView, CDataMainData::o().GetDeviceByID("reception-gateway"));
    Tap("addBtn");
    UntilScreen(screen::CModuleZhongHongAirconditionView);
    Type("text_inneraddr", "03");
    Type("text_outteraddr", "01");
    Tap("addBtn");
    UntilScreen(screen::CModuleZhongHongInfoView);
    WaitFor([] { return Shows("list/3"); });
  }

  // A house, through its steps: the floors, the address, the rooms.
  void AddHouse() {
    Open(screen::CModuleLayerSetting);
    Type("layer", "3");
    Tap("nextstep");
    CDataCommunities::o().SetFloorId("c1", "香樟里");
    Open(screen::CModuleXqDesc);
    Type("building", "3");
    Type("unit", "2");
    Type("homeNumber", "1201");
    Tap("nextstep");
    Type("addhouse/room", "2");
    Tap("submit");
    UntilScreen(screen::CModuleMainIndex);
  }

  // Devices join the study's V2 hub in a batch, from the add page.
  void JoinABatch() {
    OpenAddPage("study");
    Tap("addBatch");
    UntilScreen(screen::CModuleAddSmartDevicesView);
    Tap("start");
    ASSERT_TRUE(WaitFor([] { return Shows("text=已找到 2 个设备"); }, 10));
    Tap("stop");
    Back();
  }

  // A Zigbee device joins its hub again.
  void JoinZigbee() {
    Open(screen::CModuleAddSmartDeviceView, CDataMainData::o().GetDeviceByID("kettle-plug"));
    UntilScreen(screen::CModuleAddSmartDeviceSusView);
    Tap("submit");
  }

  // A key of a radio remote is learnt.
  void AddRemote() {
    if (sim().homes().FindDevice("blind")) sim().homes().Take(sim::Level::Device, "blind");  // with its code
    const JsonObject key = {{"key", "close"}, {"label", "关闭"}, {"data", ""}, {"bitLength", 0}};
    sim().homes().AddDevice("living", {{"_id", "blind"},
                                       {"e_type", "curtain"},
                                       {"e_model", "curtain_sp"},
                                       {"studyData", JsonObject{{"close", key}}}});
  }
  void LearnCode() {
    Open(screen::CModuleVoviveStudyView, CDataMainData::o().GetDeviceByID("blind"));
    Tap("text=关闭");
    Sim("learn press");
    UntilScreen(screen::CModuleVoviveStduySucView);
    Tap("btn_ok");
  }

  // A voice command is written and saved.
  void SaveCommand() {
    Tap("tab_4");
    Tap("text=添加");
    Tap("addStudy");
    Tap("editButton");
    Type("msgText", "看书时间");
    Tap("confirmButton");
    AddLampAction();
    Tap("confirmButton");
    UntilScreen(screen::CModuleMainIndex);
  }

  // A skill: the door opens, the floor lamp comes on.
  void SaveSkill() {
    OpenNewSkill();
    Tap("n30/n119");
    Tap("text=入户门");
    Tap("text=门磁");
    Tap("text=打开");
    UntilScreen(screen::CModuleSkillDetail);
    Wait(3);  // The tip of the trigger goes first.
    AddLampAction();
    Tap("confirmButton");
    UntilScreen(screen::CModuleMainIndex);
  }

  void SignInHere() {
    // A kill late in the sign-in leaves the session, which the next start takes up: the user signs out.
    if (Screens::IsOnTop(screen::CModuleMainIndex)) {
      Broadcast(CDataConsts::KDataUserLoginOut);
      UntilScreen(screen::CModuleLogin);
    }
    SignInWith(sim::demo::kPassword);
  }

  // The personal centre's key sound.
  void SwitchTheKeySound() {
    Tap("tab_5");
    UntilScreen(screen::CModuleSidebarPersonCenterSubView);
    Drag("centre", 0, -400);
    Tap("btnSound");
    UntilScreen(screen::CModuleSidebarSound);
    Tap("soundButton");
  }
};

struct Walked {
  SetUpFlow flow;
  void (Walk::*prepare)();  // before the app starts
  void (Walk::*walk)();
};

// The least writes of five counts with KILL_STALL=0. The journeys' clock is stepped, but replies cross real
// sockets, so a flush may take in one save more or less; a flow that makes fewer has changed, and the run
// says so. Pushed device states are saved with the next tree, not on their own.
const Walked kFlows[] = {
    {{"hub", 3}, &Walk::TakeTheHub, &Walk::AddHub},
    {{"first hub", 3}, &Walk::NoHubButAFirstOne, &Walk::AddFirstHub},
    {{"cabled hub", 2}, &Walk::NoHubButAFirstOne, &Walk::AddCabledHub},
    {{"unit", 4}, &Walk::AUnitAnswersInTheKitchen, &Walk::AddUnit},
    {{"zigbee unit", 4}, &Walk::AUnitAnswersInTheKitchen, &Walk::AddZigbeeUnit},
    {{"smart-config", 3}, &Walk::Nothing, &Walk::AddBySmartConfig},
    {{"access point", 5}, &Walk::Nothing, &Walk::AddByAccessPoint},
    {{"gateway", 3}, &Walk::Nothing, &Walk::AddGateway},
    {{"indoor unit", 3}, &Walk::Nothing, &Walk::AddIndoorUnit},
    {{"speaker", 3}, &Walk::Nothing, &Walk::AddSpeaker},
    {{"speaker access point", 7}, &Walk::Nothing, &Walk::AddSpeakerByAccessPoint},
    {{"sound wave speaker", 3}, &Walk::Nothing, &Walk::AddVeskSpeaker},
    {{"bluetooth speaker", 2}, &Walk::Nothing, &Walk::AddSpeakerByBluetooth},
    {{"duer speaker", 2}, &Walk::Nothing, &Walk::AddDuerSpeaker},
    {{"duer rejoin", 4}, &Walk::Nothing, &Walk::RejoinDuerSpeaker},
    {{"first unit", 5}, &Walk::AFirstUnitAnswers, &Walk::AddFirstUnit},
    {{"hub reset", 3}, &Walk::Nothing, &Walk::ResetSecondHub},
    {{"first hub reset", 3}, &Walk::AFirstHub, &Walk::ResetFirstHub},
    {{"unit reset", 2}, &Walk::AUnitAnswers, &Walk::ResetUnitHere},
    {{"first unit reset", 3}, &Walk::AFirstUnitAnswers, &Walk::ResetFirstUnit},
    {{"hub V2 reset", 2}, &Walk::AUnitAnswers, &Walk::ResetHubV2},
    {{"speaker reset", 1}, &Walk::Nothing, &Walk::ResetSpeaker},
    {{"sound wave speaker reset", 1}, &Walk::AVeskSpeakerInTheStudy, &Walk::ResetVeskSpeaker},
    {{"device reset", 2}, &Walk::Nothing, &Walk::ResetWifiDevice},
    {{"ducted timer", 4}, &Walk::Nothing, &Walk::AddDuctedTimer},
    {{"lock", 2}, &Walk::Nothing, &Walk::AddLock},
    {{"house", 2}, &Walk::Nothing, &Walk::AddHouse},
    {{"zigbee", 2}, &Walk::Nothing, &Walk::JoinZigbee},
    {{"batch", 4}, &Walk::Nothing, &Walk::JoinABatch},
    {{"learning", 1}, &Walk::AddRemote, &Walk::LearnCode},
    {{"automation", 2}, &Walk::Nothing, &Walk::SaveCommand},
    {{"skill", 2}, &Walk::Nothing, &Walk::SaveSkill},
    {{"sign-in", 4, false}, &Walk::Nothing, &Walk::SignInHere},
    {{"sign-up", 4, false}, &Walk::Nothing, &Walk::SignUpHere},
    {{"settings", 1}, &Walk::Nothing, &Walk::SwitchTheKeySound},
};

TEST_F(Walk, DISABLED_ASetUpFlowUntilItsStall) {
  const std::string name = Variable(kFlowVariable);
  const auto row = std::ranges::find(kFlows, name, [](const Walked& walked) { return walked.flow.name; });
  ASSERT_NE(row, std::end(kFlows)) << "no flow " << name;
  const int stall = text::ToInt(Variable(kStallVariable)).value_or(0);

  (this->*row->prepare)();
  const bool again = !Variable(kAgainVariable).empty();
  row->flow.signedIn && !again ? SignIn() : Start();
  if (again && row->flow.signedIn) UntilScreen(screen::CModuleMainIndex);  // the session of before
  Wait(2 * CToolDataStore::DELAY_TIME);                                    // What the start saved is on disk.
  if (stall > 0) {
    ASSERT_EQ(json::Write(RunCommand(*this, sim(), fmt::format("stall {}", stall))), R"({"ok":true})");
  } else {
    io::SetWriteHook(CountAStoreWrite);
  }
  (this->*row->walk)();
  Wait(2 * CToolDataStore::DELAY_TIME);
  io::SetWriteHook(nullptr);
  fmt::print(stderr, "{}{}\n", kCounted, counted);
}

}  // namespace

std::span<const SetUpFlow> SetUpFlows() {
  static const std::vector<SetUpFlow> flows = [] {
    std::vector<SetUpFlow> all;
    for (const Walked& walked : kFlows) all.push_back(walked.flow);
    return all;
  }();
  return flows;
}

}  // namespace domovane::flows
