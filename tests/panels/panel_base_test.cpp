#include "framework/scene/director.h"
#include "home/model/control/data_control.h"
#include "home/model/services/data_dev.h"
#include "home/model/study/study.h"
#include "navigation/adding.h"
#include "navigation/fault_help.h"
#include "navigation/home.h"
#include "navigation/panels.h"
#include "panels/base/control_base_view.h"
#include "tests/panels/panel_journey.h"

namespace domovane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

DOMOVANE_SCREEN(kBarePanel, PanelParam);

// A panel with no logic of its own, which lays the base open.
class BarePanel : public ControlBaseView {
 public:
  explicit BarePanel(PanelTraits traits) : ControlBaseView(std::move(traits)) {}

  using ControlBaseView::_data, ControlBaseView::sender, ControlBaseView::Step;
};

class PanelBase : public PanelJourney {
 protected:
  BarePanel& OpenBare(PanelTraits traits = {}) {
    static constexpr SenderRow kData{"CDataBare", "KDataBare", {}};
    SignIn();
    BindPanel<BarePanel>(kBarePanel, {"electronics-zdy", "自定义", kData}, std::move(traits));
    Open(kBarePanel, CDataControl::o().ParamFor(*Cached("living-ac")));
    return static_cast<BarePanel&>(*Screens::View(kBarePanel));
  }

  // A light of the brand 401 to be added in the living room, whose unit sends the codes.
  static void TrialContext() {
    CDataDev::o().SetCurrentRoom(CDataMainData::o().GetRoomByID("living"));
    CDataDev::o().SetType("light");
    CDataDev::o().SetBrandId("401");
    CDataDev::o().SetEnbrand("Opple");
  }

  void StartTrial() {
    TrialContext();
    Open(screen::CModuleLightIR, PanelParam{});
  }

  static std::string Page(std::string_view controller) {
    return QELDirector::o().runningScene()->controller(controller).page();
  }
};

TEST_F(PanelBase, HoldsBackTheDevicesEchoButNotAnotherUsersChange) {
  BarePanel& panel = OpenBare({.echoSeconds = 5});
  panel.sender().SendData("wind", "3");
  Sim("device set living-ac temperature 20");
  Sim("device set living-ac temperature 21");
  EXPECT_EQ(panel._data->GetProperty("temperature"), "26");
  Wait(5);
  EXPECT_EQ(panel._data->GetProperty("temperature"), "21");

  panel.sender().SendData("wind", "1");
  Sim("device set living-ac temperature 22");
  Sim("device set living-ac temperature 23 13900139000");
  EXPECT_EQ(panel._data->GetProperty("temperature"), "23");
  Wait(5);
  EXPECT_EQ(panel._data->GetProperty("temperature"), "22") << "the device's report is still taken";
}

TEST_F(PanelBase, BackWritesOnlyWhatThePanelChanged) {
  BarePanel& panel = OpenBare({.echoSeconds = 5});
  Sim("device set living-ac mode 2");
  panel.sender().SendData("wind", "3");
  Sim("device set living-ac temperature 20");
  panel.sender().SetLocalProperty("status", "0");
  Tap("back");

  EXPECT_EQ(Json(*Cached("living-ac")->props),
            R"({"status": "0", "mode": "2", "wind": "3", "temperature": "20"})"_json);
}

// The phone's back key does what the title bar's back does: it closes an inner page first, and writes back.
TEST_F(PanelBase, ThePhonesBackKeyGoesTheWayOfTheTitleBarsBack) {
  BarePanel& panel = OpenBare({.echoSeconds = 5});
  panel.sender().SetLocalProperty("status", "0");
  Back();
  EXPECT_EQ(Cached("living-ac")->GetProperty("status"), "0") << "what the panel changed is written back";

  OpenDevice("living-ac");
  UntilScreen(screen::CModuleAirCondition);
  Tap("extraButton");
  ASSERT_EQ(Page("switchController"), "extra");
  Back();
  EXPECT_EQ(Page("switchController"), "off") << "the key closes the extra keys and the panel stays";
  EXPECT_EQ(TextOf("topbar_title"), "空调");

  // A page above the panel takes the key for itself.
  Tap("settingButton");
  UntilScreen(screen::CModuleDeviceInfoView);
  Back();
  UntilScreen(screen::CModuleAirCondition);
  Tap("extraButton");
  Back();
  EXPECT_EQ(Page("switchController"), "off");
  Back();
  EXPECT_EQ(TextOf("topbar_title"), "我的家");
}

TEST_F(PanelBase, ASteppedValueOutlastsUpdatesAndLeavesOnce) {
  BarePanel& panel = OpenBare({.alwaysSyncServer = true, .delaySyncProps = {"temperature"}});
  panel.Step("temperature", 1, 30, 3);
  Sim("device set living-ac mode 2");
  panel.Step("temperature", 1, 30, 3);
  EXPECT_EQ(panel._data->GetProperty("mode"), "2");
  EXPECT_THAT(Sent(), IsEmpty());
  Wait(3.1);
  EXPECT_THAT(Sent(), ElementsAre("temperature=28"));

  panel.Step("temperature", -1, 30, 3);
  Back();
  Wait(4);
  EXPECT_THAT(Sent(), ElementsAre("temperature=27"));
}

TEST_F(PanelBase, MasksAnOfflineDeviceToastsItsMessagesAndSurvivesItsRemoval) {
  SignIn();
  OpenDevice("bedside-lamp");
  cloud().Push(sim().account(), "onDeviceOperationMsg", JsonObject{{"deviceId", "x"}, {"msg", "别人的"}});
  Settle();
  EXPECT_FALSE(Shows("text=别人的"));
  cloud().Push(sim().account(), "onDeviceOperationMsg",
               JsonObject{{"deviceId", "bedside-lamp"}, {"msg", "已到最亮"}});
  Until("text=已到最亮");
  Sim("device remove bedside-lamp");
  Tap("switchButton");
  Tap("back");
  EXPECT_FALSE(Cached("bedside-lamp"));
  Wait(3);  // The toasts go before the next panel is pictured.

  Sim("device offline hub-1");
  Open(screen::CModuleLight, CDataControl::o().ParamFor(*Cached("ceiling-light")));
  EXPECT_EQ(TextOf("n148/title"), "主控不在线");
  EXPECT_EQ(TextOf("n148/confirmButton"), "故障分析");
  Shot("panel-offline");
  Tap("back");
  EXPECT_EQ(Top(), "CModuleMainIndex");
}

// The offline mask leads to the help for what is offline, and the help to the feedback page, whose text goes
// to the server with the id of what the help is about.
TEST_F(PanelBase, TheOfflineMaskLeadsToTheHelpAndItsFeedback) {
  SignIn();
  Sim("device offline hub-1");
  OpenDevice("ceiling-light");
  UntilScreen(screen::CModuleLight);
  Tap("n148/confirmButton");
  UntilScreen(screen::CModuleFaultHelpView);
  Tap("feedbackButton");
  UntilScreen(screen::CModuleFeedbackView);
  Type("msgTextField", "主控一直不在线");
  Shot("CModuleFeedbackView-typed");
  Tap("sendButton");
  UntilScreen(screen::CModuleFaultHelpView);
  EXPECT_TRUE(Shows("text=发送成功"));
  EXPECT_EQ(cloud().LastRequest("savefeeback"),
            R"({"uid": "13800138000", "deviceid": "hub-1", "content": "主控一直不在线"})"_json);
}

TEST_F(PanelBase, TriesCodeSetsAddsTheChosenOneAndEndsTheTrial) {
  SignIn();
  cloud().Override(
      "getKKDeviceBrandRemote",
      R"({"code": 200, "data": [{"remoteId": "40101"}, {"remoteId": "40102"}]})"_json.as_object());
  StartTrial();
  Tap("lastButton");
  EXPECT_EQ(TextOf("question"), "这个遥控器好用吗（ 1/2）？");
  EXPECT_TRUE(Shows("settingButton"));
  Shot("panel-trial");
  // The appliance does not exist yet: its settings open no page, not even one that closes again.
  Tap("settingButton");
  EXPECT_TRUE(Shows("text=设备不存在"));
  EXPECT_EQ(Top(), "CModuleLightIR");
  EXPECT_EQ(Screens::View(screen::CModuleDeviceInfoView), nullptr);
  Tap("nextButton");
  Tap("nextButton");
  Tap("switchButton");
  EXPECT_EQ(json::Text(cloud().LastRequest("sendTestIrCodeWithProps"), "typeCode"), "40102");
  EXPECT_THAT(Sent("sendTestIrCodeWithProps"), ElementsAre(R"(status="0")"));

  Tap("chooseButton");
  UntilScreen(screen::CModuleMainIndex);
  EXPECT_EQ(json::Text(cloud().LastRequest("addDevice"), "typeCode"), "40102");
  EXPECT_EQ(CDataControl::o().enterType(), PanelMode::Control);

  cloud().Override("getKKDeviceBrandRemote", JsonObject{{"code", 200}});
  StartTrial();
  EXPECT_EQ(TextOf("question"), "暂不支持该设备");
  Tap("back");
  EXPECT_EQ(CDataControl::o().enterType(), PanelMode::Control) << "a trial that is left ends too";
}

// A slow server outlasts the busy indicator: a second tap on choose meanwhile adds no second device, and a
// refusal lets the user choose again.
TEST_F(PanelBase, ASecondChoiceWhileTheFirstIsOnItsWayAddsNoSecondDevice) {
  SignIn();
  StartTrial();
  cloud().faults().Add({.kind = sim::Fault::Kind::Refuse, .route = "addDevice", .once = true});
  Tap("chooseButton");
  EXPECT_EQ(Top(), "CModuleLightIR");
  TapAgainWhileSlow("addDevice", "chooseButton");
  UntilScreen(screen::CModuleMainIndex, 15);
  Wait(2);
  EXPECT_EQ(cloud().Requests("addDevice").size(), 2U) << "the refused one and the one that was added";
}

// An add on a slow server outlasts the busy indicator. A second tap meanwhile adds nothing more; answered
// after its trial was left, it ends no trial started since, on a panel or on the code test page, whose own
// add still ends it.
TEST_F(PanelBase, AnAddAnsweredAfterItsTrialWasLeftEndsNoTrialStartedSince) {
  struct Trial {
    std::string_view screen;
    const char* choose;
  };
  const Trial panel{"CModuleLightIR", "chooseButton"};
  const Trial page{"CModuleDeviceAddCheckView", "btn_ok"};
  const auto start = [&](const Trial& trial) {
    if (trial.screen == panel.screen) return StartTrial();
    TrialContext();
    Open(screen::CModuleDeviceAddCheckView);
  };
  const std::pair<Trial, Trial> cases[] = {{panel, page}, {page, panel}};
  SignIn();
  for (const auto& [first, next] : cases) {
    SCOPED_TRACE(first.screen);
    cloud().ForgetRequests();
    cloud().faults().Add({.kind = sim::Fault::Kind::Delay, .route = "addDevice", .once = true, .seconds = 9});
    start(first);
    Tap(first.choose);
    Wait(6);
    Tap(first.choose);
    EXPECT_EQ(cloud().Requests("addDevice").size(), 1U) << "the first add is still on its way";
    Tap(first.screen == panel.screen ? "back" : "back_btn");
    start(next);
    Wait(4);
    ASSERT_EQ(cloud().Requests("addDevice").size(), 1U);
    EXPECT_EQ(Top(), next.screen) << "the add that was answered is the trial's that was left";
    Tap(next.choose);
    UntilScreen(screen::CModuleMainIndex);
    EXPECT_EQ(cloud().Requests("addDevice").size(), 2U);
  }
}

TEST_F(PanelBase, RecordModeMakesAnActionAndSendsNothing) {
  SignIn();
  CDataControl::o().SetEnterType(PanelMode::Record);
  PanelParam param = CDataControl::o().ParamFor(*Cached("floor-lamp"));
  param.originItem = std::make_shared<DModelStudyItem>();
  Open(screen::CModuleLight, param);
  Tap("switchButton");
  EXPECT_FALSE(Shows("settingButton"));
  Shot("panel-record");
  Tap("confirmButton");
  EXPECT_EQ(param.originItem->deviceId, "floor-lamp");
  EXPECT_EQ(json::AsInt(param.originItem->firstProp().value), 1);
  EXPECT_EQ(Top(), "CModuleMainIndex");
  EXPECT_THAT(Sent(), IsEmpty());
}

}  // namespace
}  // namespace domovane
