// Making and renaming houses, and finding their addresses.
#include "home/model/cache/main_data.h"
#include "home/model/consts.h"
#include "home/model/houses/communities.h"
#include "navigation/account.h"
#include "navigation/home.h"
#include "tests/support/journey.h"

namespace domovane {
namespace {

class Houses : public Journey {
 protected:
  void SignInWithoutAHome() {
    // Both houses go before the app starts, so that signing in leads to the page for users without
    // one and not to the main page.
    for (const char* id : {"home", "studio"}) sim().homes().Take(sim::Level::Home, id);
    Start();
    SubmitLogin(sim::demo::kMobile, sim::demo::kPassword);
    UntilScreen(screen::CModuleSwicthAccountTypeView);
  }

  // The filter must leave the wanted entry first, as the first row is what gets tapped.
  void Search(std::string_view name) {
    Type("search", name);
    Tap("list/0");
  }
};

TEST_F(Houses, AUserWithoutAHomeMakesOne) {
  SignInWithoutAHome();
  Back();
  Tap("btnAddHome");
  // The request is compared as text, so the order of its keys counts too. The values are the
  // defaults, as nothing was typed or picked.
  EXPECT_EQ(
      json::Write(cloud().LastRequest("addHome")),
      R"({"floorId":"","floorName":"我的家","homeNumber":"1","storey":"1","surname":"1","layerName":"一楼",)"
      R"("homeGrids":{"hall":1},"province":"浙江省","city":"嘉兴市","area":"南湖区"})");
  EXPECT_TRUE(Shows("text=添加成功！"));
  EXPECT_EQ(Top(), "CModuleMainIndex");
  Wait(3);  // The toast goes before the next page is pictured.

  Open(screen::CModuleHomeChangeNameView);
  EXPECT_EQ(TextOf("text_name"), "我的家");
  // The name is cleared and sent empty: the page passes it on, and the message is the server's
  // refusal.
  Tap("btn_delete");
  Tap("btn_ok");
  EXPECT_TRUE(Shows("text=名称不能为空")) << "only the server has a rule";
  Type("text_name", "小院");
  Tap("btn_ok");
  EXPECT_EQ(CDataMainData::o().currentHome()->floorName, "小院");
  EXPECT_EQ(Top(), "CModuleMainIndex");
}

// The house switcher renames the house that it shows.
TEST_F(Houses, TheSwitcherRenamesTheShownHouse) {
  SignIn();
  // Rows count from 0, so the number of rooms is the index of the row just after them, which opens
  // the house switcher.
  TapRow("list_house", std::ssize(CDataMainData::o().currentHome()->GetGrids()));
  UntilScreen(screen::CModuleOutDoor);
  Tap("editButton");
  UntilScreen(screen::CModuleHomeChangeNameView);
  EXPECT_EQ(TextOf("text_name"), "我的家");
  Type("text_name", "老宅");
  Tap("btn_ok");
  EXPECT_EQ(cloud().LastRequest("editHome"), R"({"homeId": "home", "name": "老宅"})"_json);
  EXPECT_TRUE(Shows("text=修改成功"));
  // Renaming returns to the page it was opened from: here the switcher, not the main page.
  EXPECT_EQ(Top(), "CModuleOutDoor");
}

TEST_F(Houses, ADirectAddHappensOnceAndAFailedOneLeavesAWayOut) {
  SignIn();
  // With this flag the page adds a house by itself on entry, without the usual toast. It must be
  // back at 0 afterwards, or each later entry would add another house.
  CDataCommunities::o().directCreate = 1;
  Screens::Enter(screen::CModuleSwicthAccountTypeView);
  Wait(2);
  EXPECT_EQ(Top(), "CModuleMainIndex");
  EXPECT_FALSE(Shows("text=添加成功！"));
  EXPECT_EQ(CDataCommunities::o().directCreate, 0);

  CDataCommunities::o().directCreate = 1;
  // This refusal is not limited to one request. The page has to stay usable, with its button for
  // changing the account, and must not try again by itself.
  cloud().faults().Add({.kind = sim::Fault::Kind::Refuse, .route = "addHome"});
  Screens::Enter(screen::CModuleSwicthAccountTypeView);
  Tap("btnChangeAccount");
  UntilScreen(screen::CModuleLogin);
  // One request for each of the two entries.
  EXPECT_EQ(cloud().Requests("addHome").size(), 2U);
}

// A slow server outlasts the busy indicator: a second tap meanwhile makes or renames no house twice, and a
// refusal leaves the page ready for another try.
TEST_F(Houses, ASecondTapWhileAHouseGoesSendsNothing) {
  SignIn();
  TapRow("list_house", std::ssize(CDataMainData::o().currentHome()->GetGrids()));
  UntilScreen(screen::CModuleOutDoor);
  const std::pair<const char*, const char*> cases[] = {
      {"addHome", "addButton"}, {"editHome", "btn_ok"}, {"removeHome", "deleteButton"}};
  for (const auto& [route, button] : cases) {
    SCOPED_TRACE(route);
    // The route is a plain character pointer, so one side is made a string to compare the text and
    // not the addresses.
    if (route == std::string("editHome")) {
      Tap("editButton");
      UntilScreen(screen::CModuleHomeChangeNameView);
      Type("text_name", "老宅");
    }
    const auto send = [&, button = button] {
      Tap(button);
      // Only some of these actions ask for confirmation, so the helper confirms just when the
      // dialog is there.
      if (Shows("confirmButton")) Tap("confirmButton");
    };
    DelayOnce(route, 12);
    cloud().faults().Add({.kind = sim::Fault::Kind::Refuse, .route = route, .once = true});
    send();
    EXPECT_TRUE(Shows("text=服务器繁忙，请稍后再试"));
    send();  // Refused: the next goes, and is slow.
    // The delayed answer takes 12 s. The third tap comes after 7 s, while it is still on its way,
    // and 14 s after the second tap the answer is in. The refused request and the slow one make
    // two; the third tap adds nothing.
    Wait(7);
    send();
    Wait(7);
    EXPECT_EQ(cloud().Requests(route).size(), 2U);
    EXPECT_EQ(Top(), "CModuleOutDoor");
    // Gives the toasts time to go before the next case looks for its own.
    Wait(3);
  }
  EXPECT_EQ(CDataMainData::o().homeInfos().size(), 2U) << "one house added, one deleted";
}

TEST_F(Houses, ThePickersFillTheDraft) {
  SignIn();
  CommunityPtr taken;
  // The listener notes the draft at the moment a choice is announced; by the time the main page is
  // back the draft's floor id is empty.
  CEventBus::o().AddEventListener(CDataConsts::KDataRefreshHomeInfo,
                                  Bind([&] { taken = CDataCommunities::o().GetCommunity(); }));
  Open(screen::CModuleProvinces);
  EXPECT_EQ(TextOf("list/1/title"), "安徽省");
  Tap("list/0");
  Tap("list/0");
  Search("南湖");
  EXPECT_EQ(json::Text(cloud().LastRequest("getFloorList"), "area"), "南湖区");
  // Three steps lead back to the provinces, where the choice made so far is marked and the draft
  // still holds its city.
  for (int step = 0; step < 3; ++step) Back();
  EXPECT_TRUE(Shows("list/0/marker"));
  EXPECT_EQ(CDataCommunities::o().GetCommunity()->city, "嘉兴市");

  // The spaces around the name are ignored. Choosing another province must clear the county, or
  // the draft would mix places that do not belong together.
  Search(" 江苏 ");
  EXPECT_EQ(CDataCommunities::o().GetCommunity()->county, "") << "it lay in another province";
  Search("苏州");
  Search("姑苏");
  Search("香樟");
  ASSERT_TRUE(taken);
  EXPECT_EQ(taken->province + taken->city + taken->county + taken->floorName, "江苏省苏州市姑苏区香樟里");
  EXPECT_EQ(Top(), "CModuleMainIndex");
  EXPECT_EQ(CDataCommunities::o().GetFloorId(), "");

  Open(screen::CModuleCommunitys);
  EXPECT_EQ(TextOf("list/0/title"), "北京市");
  // The refusal lasts, so the list of communities stays empty and the name has to be typed by
  // hand.
  cloud().faults().Add({.kind = sim::Fault::Kind::Refuse, .route = "getFloorList"});
  for (int step = 0; step < 3; ++step) Tap("list/0");
  EXPECT_TRUE(Shows("text=没有找到小区"));
  Tap("add");
  Tap("add");
  EXPECT_TRUE(Shows("text=请填写地址信息!"));
  // Sixteen characters are one too many and fifteen pass. Fifteen Chinese characters are 45 bytes
  // in UTF-8, so the limit counts characters.
  Type("xq", "一二三四五六七八九十一二三四五六");
  Tap("add");
  EXPECT_TRUE(Shows("text=长度不能超过15位"));
  Type("xq", "一二三四五六七八九十一二三四五");
  Tap("add");
  EXPECT_EQ(taken->floorName, "一二三四五六七八九十一二三四五");
  // A community typed by hand is known only by its name and has no id.
  EXPECT_EQ(taken->floorId, "");
}

// The communities of an area left behind come late, and fill neither the list of the next area nor the draft.
TEST_F(Houses, ALateListOfCommunitiesIsNotShownForAnotherArea) {
  SignIn();
  Open(screen::CModuleProvinces);
  Tap("list/0");
  Tap("list/0");
  const std::string first = TextOf("list/0/title");
  const std::string second = TextOf("list/1/title");
  DelayOnce("getFloorList", 8);
  Tap("list/0");
  UntilScreen(screen::CModuleXq);
  // The first area's list is due after 8 s. It is left after 6, and the further 4 s let the late
  // list arrive while the second area is shown.
  Wait(6);
  Back();
  Tap("list/1");
  Until("list/0");
  Wait(4);  // The first area's list arrives.
  // One request for each area: the late answer causes no new one.
  EXPECT_EQ(cloud().Requests("getFloorList").size(), 2U);
  CommunityPtr taken;
  CEventBus::o().AddEventListener(CDataConsts::KDataRefreshHomeInfo,
                                  Bind([&] { taken = CDataCommunities::o().GetCommunity(); }));
  Tap("list/0");
  ASSERT_TRUE(taken);
  EXPECT_EQ(taken->county, second);
  // The ids on the simulated server begin with the name of the area, which tells from which list
  // the row came.
  EXPECT_TRUE(taken->floorId.starts_with(second)) << taken->floorId << " lies in " << first;
}

TEST_F(Houses, TheStepsCheckTheirNumbersAndAddTheHouse) {
  SignIn();
  Open(screen::CModuleLayerSetting);
  Tap("nextstep");
  EXPECT_TRUE(Shows("text=请填写楼层信息"));
  Type("layer", "3");
  Tap("nextstep");
  EXPECT_EQ(CDataCommunities::o().GetCommunity()->layer, 3);

  // The community is set directly, without the pickers, which is why province, city and area are
  // empty in the request below.
  CDataCommunities::o().SetFloorId("c1", "香樟里");
  Wait(3);  // The toast goes before the next page is pictured.
  Open(screen::CModuleXqDesc);
  Type("building", "3");
  Type("unit", "2");
  // One fault for each check: a lone space counts as empty, six digits exceed the five allowed,
  // and "A3" holds a letter.
  for (const auto& [number, tip] : {std::pair{" ", "text=请填写地址信息!"},
                                    {"123456", "text=长度超过5位"},
                                    {"A3", "text=不能输入非数字"}}) {
    Type("homeNumber", number);
    Tap("nextstep");
    EXPECT_TRUE(Shows(tip)) << number;
  }
  Type("homeNumber", "1201");
  Wait(3);  // The refusals' toasts go before the next page is pictured.
  Tap("nextstep");

  // The counts lie just outside what is accepted: no room at all, and one more than the five
  // allowed of a kind.
  for (const auto& [count, tip] :
       {std::pair{"0", "text=至少添加一个房间"}, {"6", "text=单个类型房间不能超过5个"}}) {
    Type("addhouse/room", count);
    Tap("submit");
    EXPECT_TRUE(Shows(tip)) << count;
  }
  Type("addhouse/room", "2");
  Type("addhouse/study", "1");
  Tap("submit");
  // The room counts go out as numbers while the house's own numbers stay texts, and the row called
  // study is sent as "bookroom".
  EXPECT_EQ(cloud().LastRequest("addHome"), R"({
    "floorId": "c1", "floorName": "香樟里", "homeNumber": "1201", "storey": "2", "surname": "3",
    "layerName": "一楼", "homeGrids": {"room": 2, "bookroom": 1}, "province": "", "city": "", "area": ""})"_json);
  EXPECT_EQ(Top(), "CModuleMainIndex");
}

}  // namespace
}  // namespace domovane
