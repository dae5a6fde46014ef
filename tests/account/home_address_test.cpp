// The address of the current home, the school's one name for all its homes, and the help and feedback for
// a device that cannot be reached.
#include "framework/consts/data_consts.h"
#include "framework/core/event_bus.h"
#include "home/model/cache/main_data.h"
#include "home/model/records/home_tree.h"
#include "navigation/account.h"
#include "navigation/fault_help.h"
#include "navigation/home.h"
#include "navigation/provisioning.h"
#include "tests/support/journey.h"

namespace domovane {
namespace {

using HomeAddress = Journey;

TEST_F(HomeAddress, ChecksTheDoorAndMovesTheHomeToAPickedCommunity) {
  SignIn();
  Tap("text=我的");
  Tap("btnAddr");
  UntilScreen(screen::CModuleSidebarAddrView);
  EXPECT_EQ(TextOf("building"), "8");
  EXPECT_EQ(TextOf("unit"), "2");
  EXPECT_EQ(TextOf("homeNumber"), "1201");
  EXPECT_EQ(TextOf("community/title"), "我的家");

  const std::pair<std::array<std::string_view, 3>, std::string_view> refusals[] = {
      {{"8", "2", "  "}, "请填写地址信息!"},
      {{"8", "2", "120101"}, "长度超过5位"},
  };
  for (const auto& [fields, tip] : refusals) {
    Type("building", fields[0]);
    Type("unit", fields[1]);
    Type("homeNumber", fields[2]);
    Tap("nextstep");
    EXPECT_TRUE(Shows(fmt::format("text={}", tip))) << tip;
  }
  EXPECT_TRUE(cloud().Requests("updateHomeInfo").empty());

  // Without a picked community only the door travels, and blanks around it do not.
  Type("building", "9");
  Type("homeNumber", " 12011 ");
  Tap("nextstep");
  UntilScreen(screen::CModuleSidebarPersonCenterSubView);
  EXPECT_EQ(cloud().LastRequest("updateHomeInfo"),
            R"({"homeNumber": "12011", "surname": "9", "storey": "2", "homeId": "home"})"_json);
  EXPECT_TRUE(Shows("text=修改成功"));
  EXPECT_TRUE(WaitFor([] { return CDataMainData::o().currentHome()->surname == "9"; }));
  Wait(3);  // The toasts go before the next screens are pictured.

  Tap("btnAddr");
  Tap("community");
  UntilScreen(screen::CModuleProvinces);
  Tap("text=浙江省");
  Tap("text=嘉兴市");
  Tap("text=南湖区");
  Tap("text=翠湖名苑");
  UntilScreen(screen::CModuleSidebarAddrView);
  EXPECT_EQ(TextOf("community/title"), "翠湖名苑");
  Shot("CModuleSidebarAddrView-picked");
  Tap("nextstep");
  UntilScreen(screen::CModuleSidebarPersonCenterSubView);
  const Json moved = cloud().LastRequest("updateHomeInfo");
  EXPECT_EQ(json::Object(moved).size(), 10u);
  EXPECT_EQ(json::Text(moved, "floorName"), "翠湖名苑");
  EXPECT_EQ(json::Text(moved, "area"), "南湖区");
  EXPECT_TRUE(WaitFor([] { return CDataMainData::o().currentHome()->floorName == "翠湖名苑"; }));
}

// The school's edition names its homes in the drawer, which stays open behind the page.
void OpenSchoolName(Journey& journey) {
  if (!Journey::Shows("school_name")) journey.Tap("topbar_left");
  journey.Tap("school_name");
}

TEST_F(HomeAddress, TheSchoolNameIsSavedOnlyWhenChanged) {
  SignIn({{"PACKAGE_NAME", "vostra"}});
  OpenSchoolName(*this);
  EXPECT_EQ(Top(), "CModuleSchoolChangeNameView");
  EXPECT_TRUE(WaitFor([this] { return !cloud().Requests("getFullHomesName").empty(); }));
  Tap("btn_delete");
  EXPECT_EQ(TextOf("com_error"), "学校名不能为空");
  Type("text_name", "湖畔小学");
  Tap("btn_ok");
  UntilScreen(screen::CModuleMainIndex);
  EXPECT_EQ(json::Text(cloud().LastRequest("setFullHomesName"), "name"), "湖畔小学");

  OpenSchoolName(*this);
  EXPECT_TRUE(WaitFor([] { return TextOf("text_name") == "湖畔小学"; }));
  Shot("CModuleSchoolChangeNameView-named");
  cloud().ForgetRequests();
  Tap("btn_ok");
  EXPECT_TRUE(Shows("text=学校名称修改成功"));
  EXPECT_TRUE(cloud().Requests("setFullHomesName").empty());
}

// A saved name is asked for again as its page closes, and an answer that comes once the page has gone is
// dropped: it never shows on the page of the next account, whose own answer may not come.
TEST_F(HomeAddress, TheSchoolNameOfOneAccountNeverShowsForTheNext) {
  SignIn({{"PACKAGE_NAME", "vostra"}});
  OpenSchoolName(*this);
  Wait(1);
  Type("text_name", "湖畔小学");
  DelayOnce("getFullHomesName", 2);
  Tap("btn_ok");
  UntilScreen(screen::CModuleMainIndex);
  Wait(3);
  EXPECT_EQ(cloud().Requests("getFullHomesName").size(), 2U);

  Broadcast(CDataConsts::KDataUserLoginOut);
  UntilScreen(screen::CModuleLogin);
  Sim("account add 13700137000 newcomer1");
  SubmitLogin("13700137000", "newcomer1");
  UntilScreen(screen::CModuleSwicthAccountTypeView);
  Tap("btnAddHome");
  UntilScreen(screen::CModuleMainIndex);
  cloud().faults().Add({.kind = sim::Fault::Kind::Refuse, .route = "getFullHomesName", .once = true});
  OpenSchoolName(*this);
  UntilScreen(screen::CModuleSchoolChangeNameView);
  Wait(1);
  EXPECT_EQ(TextOf("text_name"), "");
  Tap("btn_ok");
  EXPECT_FALSE(Shows("text=学校名称修改成功")) << "no name is no unchanged name";
}

TEST_F(HomeAddress, FaultHelpSetsUpAgainOrSendsFeedback) {
  SignIn();
  Open(screen::CModuleFaultHelpView,
       {FaultHelpParam::kRadioPage, CDataMainData::o().GetDeviceByID("living-curtain")});
  Shot("CModuleFaultHelpView-radio");
  Tap("feedbackButton");
  UntilScreen(screen::CModuleFeedbackView);
  Tap("sendButton");
  EXPECT_TRUE(Shows("text=反馈内容不能为空!"));
  // A blank says something too.
  Type("msgTextField", " ");
  Tap("sendButton");
  UntilScreen(screen::CModuleFaultHelpView);
  EXPECT_TRUE(Shows("text=发送成功"));
  EXPECT_EQ(cloud().LastRequest("savefeeback"),
            R"({"uid": "13800138000", "deviceid": "living-curtain", "content": " "})"_json);
  Wait(3);  // The toasts go before the next screens are pictured.

  // From a panel whose hub is offline, the help is the hub's: a set-up of its Wi-Fi.
  Tap("back_btn");
  Sim("device offline hub-1");
  OpenDevice("ceiling-light");
  Tap("n148/confirmButton");
  UntilScreen(screen::CModuleFaultHelpView);
  Shot("CModuleFaultHelpView-wifi");
  Tap("resetWifi");
  UntilScreen(screen::CModuleWifiInitView);
}

}  // namespace
}  // namespace domovane
