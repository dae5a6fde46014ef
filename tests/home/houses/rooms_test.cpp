// Editing floors and rooms, and picking a room.
#include "framework/core/event_bus.h"
#include "home/model/cache/main_data.h"
#include "home/model/consts.h"
#include "home/screens/rooms/dialogs.h"
#include "navigation/home.h"
#include "tests/support/journey.h"

namespace domovane {
namespace {

class Rooms : public Journey {
 protected:
  void OpenStructure(JsonObject settings = {}) {
    SignIn(std::move(settings));
    Open(screen::CModuleRoomTypeView);
  }

 public:
  void ReachAddRoom() {
    Tap("tableview/5");
    Type("text_name", "茶室");
  }
  void ReachRename() {
    Tap("tableview/1/n70");
    Tap("btn_roomname");
    Type("text_name", "起居室");
  }
  void ReachProperty() { Tap("tableview/2/n70"); }
  void Confirm() { Tap("btn_ok"); }
  void ConfirmDeletion() {
    Tap("btn_delete");
    if (Shows("confirmButton")) Tap("confirmButton");
  }
  void StayOnStructure() {}
  void ConfirmFloorDeletion() {
    Tap("tableview/0/layer/delete_layer_view");
    Tap("confirmButton");
  }

 protected:
  // What the name page says about a name; empty when it takes it.
  std::string Complaint(std::string_view name) {
    Type("text_name", name);
    return Shows("com_error") ? TextOf("com_error") : "";
  }
};

TEST_F(Rooms, AddsAndDeletesFloors) {
  OpenStructure();
  EXPECT_EQ(TextOf("com_room/text_name"), "我的家");
  Tap("btn_add_house");
  Shot("AddLayerDialog");
  Tap("btn_2");
  EXPECT_TRUE(cloud().Requests("addLayer").empty()) << "that floor exists";
  Tap("btn_03");
  EXPECT_EQ(json::Write(cloud().LastRequest("addLayer")),
            R"({"index":-3,"layerName":"地下三楼","homeId":"home"})");
  EXPECT_TRUE(Shows("text=添加楼层成功!"));

  for (const int index : {35, 36}) {
    Wait(3);  // The last toast goes before the name page is pictured.
    Tap("btn_add_house");
    Tap("n156");
    EXPECT_EQ(Complaint("五个字太长"), "楼层名不能超过4个字");
    EXPECT_EQ(Complaint("abcdefgh"), "");
    Tap("btn_delete");
    Tap("btn_ok");
    EXPECT_EQ(TextOf("com_error"), "楼层名不能为空");
    Shot("CModuleChangeLayerName-empty");
    Type("text_name", "阁楼");
    Tap("btn_ok");
    EXPECT_EQ(json::Int(cloud().LastRequest("addLayer"), "index"), index);
    EXPECT_EQ(Top(), "CModuleRoomTypeView");
  }

  for (int floors = 5; floors > 0; --floors) {
    Tap("tableview/0/layer/delete_layer_view");
    Tap("confirmButton");
  }
  EXPECT_EQ(cloud().Requests("removeLayer").size(), 5U);
  EXPECT_TRUE(Shows("text=还没有楼层"));
  Shot("CModuleRoomTypeView-noLayer");
  // One toast, renewed by each deletion, and clear of what the page says and offers.
  EXPECT_EQ(std::ranges::count(ui::inspect::Tree(), std::string("删除楼层成功!"), &ui::inspect::Shown::text),
            1);
  const auto toast = Find("tip框/content");
  ASSERT_TRUE(toast);
  for (const char* part : {"text=还没有楼层", "text=先添加楼层，再为它添加房间", "btn_add_house"}) {
    const auto shown = Find(part);
    ASSERT_TRUE(shown) << part;
    EXPECT_TRUE(toast->rect.y + toast->rect.height <= shown->rect.y ||
                shown->rect.y + shown->rect.height <= toast->rect.y)
        << "the toast covers " << part;
  }

  Tap("back_btn");
  Tap("com_add_room");
  Tap("btn_add_house");
  Tap("btn_1");
  EXPECT_EQ(TextOf("text_layer_name"), "一楼");
}

TEST_F(Rooms, AddsRenamesAndDeletesARoom) {
  OpenStructure();
  Tap("tableview/5");
  EXPECT_EQ(TextOf("text_name"), "0000");
  Type("text_name", "客厅");
  Tap("btn_ok");
  EXPECT_TRUE(Shows("text=该楼层已有同名房间"));
  Type("text_name", "茶室");
  Tap("btn_ok");
  EXPECT_EQ(cloud().LastRequest("addGrid"),
            R"({"layerId": "floor-1", "name": "茶室", "gridType": "other"})"_json);
  EXPECT_EQ(TextOf("tableview/5/text_room_name"), "茶室");
  Wait(3);  // The toasts go before the room's pages are pictured.

  Tap("tableview/1/n70");
  EXPECT_EQ(TextOf("com_type/text_type"), "一楼");
  Tap("btn_roomname");
  Tap("btn_ok");
  EXPECT_TRUE(Shows("text=房间信息修改成功"));
  EXPECT_TRUE(cloud().Requests("updateGridName").empty());
  Tap("btn_roomname");
  Type("text_name", "起居室");
  Tap("btn_ok");
  EXPECT_EQ(cloud().LastRequest("updateGridName"), R"({"gridId": "living", "name": "起居室"})"_json);
  EXPECT_EQ(TextOf("com_type/text_name"), "起居室");

  Tap("btn_delete");
  Tap("confirmButton");
  EXPECT_EQ(cloud().LastRequest("removeGrid"), R"({"homeGridId": "living"})"_json);
  EXPECT_EQ(Top(), "CModuleRoomTypeView");

  std::string chosen;
  CEventBus::o().AddEventListener(CDataConsts::KChangeRoom, Bind([&](const EventContext& event) {
                                    chosen = std::any_cast<RoomPtr>(event.data)->_id;
                                  }));
  Tap("tableview/1");
  EXPECT_EQ(chosen, "bedroom");
  EXPECT_EQ(Top(), "CModuleMainIndex");
}

// A slow server outlasts the busy indicator: a second tap meanwhile sends nothing more, and a refusal leaves
// the page ready for another try.
TEST_F(Rooms, ASecondTapWhileAnEditGoesSendsNothing) {
  struct Case {
    const char* route;
    void (Rooms::*reach)();
    void (Rooms::*send)();
    const char* after;  // where the answer leaves the user
  };
  const Case cases[] = {
      {"addGrid", &Rooms::ReachAddRoom, &Rooms::Confirm, "CModuleRoomTypeView"},
      {"updateGridName", &Rooms::ReachRename, &Rooms::Confirm, "CModuleRoomPropertyView"},
      {"removeGrid", &Rooms::ReachProperty, &Rooms::ConfirmDeletion, "CModuleRoomTypeView"},
      {"removeLayer", &Rooms::StayOnStructure, &Rooms::ConfirmFloorDeletion, "CModuleRoomTypeView"},
  };
  OpenStructure();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.route);
    (this->*c.reach)();
    DelayOnce(c.route, 12);
    cloud().faults().Add({.kind = sim::Fault::Kind::Refuse, .route = c.route, .once = true});
    (this->*c.send)();
    EXPECT_TRUE(Shows("text=服务器繁忙，请稍后再试"));
    (this->*c.send)();  // Refused: the next goes, and is slow.
    Wait(7);
    (this->*c.send)();
    Wait(7);
    EXPECT_EQ(cloud().Requests(c.route).size(), 2U);
    EXPECT_EQ(Top(), c.after) << "the page closes on its answer alone";
    Wait(3);
    if (Top() != "CModuleRoomTypeView") Tap("back_btn");
  }
}

// A slow server outlasts the busy indicator: a floor on its way in cannot be chosen again, and a floor of the
// user's own takes the index after it.
TEST_F(Rooms, AFloorOnItsWayIsNotAddedTwiceNorIsItsIndexTaken) {
  OpenStructure();
  cloud().faults().Add({.kind = sim::Fault::Kind::Delay, .route = "addLayer", .seconds = 12});
  const auto nameOwnFloor = [&](const char* name) {
    Tap("btn_add_house");
    Tap("n156");
    Type("text_name", name);
    Tap("btn_ok");
  };
  Tap("btn_add_house");
  Tap("btn_3");
  Wait(6);
  Tap("btn_add_house");
  Tap("btn_3");
  Tap("btn_cancle");
  nameOwnFloor("阁楼");
  Wait(6);
  nameOwnFloor("露台");
  std::vector<std::int64_t> indices;
  for (const JsonObject& request : cloud().Requests("addLayer"))
    indices.push_back(json::Int(request, "index"));
  EXPECT_THAT(indices, testing::ElementsAre(3, 35, 36));
  cloud().faults().Clear();
  Wait(13);
  EXPECT_EQ(CDataMainData::o().currentHome()->layers.size(), 5U) << "each floor once";
}

// An answer that comes after the user has left the page that asked closes no page of the same kind that he
// has opened since, and takes none of what he has typed there.
TEST_F(Rooms, ALateAnswerClosesNoPageOpenedSince) {
  struct Case {
    const char* route;
    void (Rooms::*reach)();
    void (Rooms::*send)();
    const char* back;  // the tap that reaches a page of the same kind again, from the one left
    const char* page;
    const char* shown;  // what the page opened since shows: typed by the user, or its room's name
  };
  const Case cases[] = {
      {"addGrid", &Rooms::ReachAddRoom, &Rooms::Confirm, "tableview/5", "CModuleAddRoomView", "text_name"},
      {"updateGridName", &Rooms::ReachRename, &Rooms::Confirm, "btn_roomname", "CModuleRoomChangeNameView",
       "text_name"},
      {"removeGrid", &Rooms::ReachProperty, &Rooms::ConfirmDeletion, "tableview/1/n70",
       "CModuleRoomPropertyView", "com_type/text_name"},
  };
  OpenStructure();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.route);
    (this->*c.reach)();
    DelayOnce(c.route, 12);
    (this->*c.send)();
    Wait(6);
    Tap("back_btn");
    Tap(c.back);
    const bool typed = std::string_view(c.shown) == "text_name";
    if (typed) Type("text_name", "书房二");
    Wait(7);
    EXPECT_EQ(cloud().Requests(c.route).size(), 1U);
    ASSERT_EQ(Top(), c.page) << "the answer was for the page that was left";
    EXPECT_EQ(TextOf(c.shown), typed ? "书房二" : "起居室") << "renamed by the late answer before";
    cloud().ForgetRequests();
    Wait(3);
    while (Top() != "CModuleRoomTypeView") Tap("back_btn");
  }
}

// A house without rooms offers to add one, on the page of the house's structure.
TEST_F(Rooms, AHouseWithoutRoomsOffersToAddOne) {
  for (const char* room : {"living", "bedroom", "bathroom", "kitchen", "study", "cinema", "balcony"})
    sim().homes().Take(sim::Level::Room, room);
  SignIn();
  EXPECT_TRUE(Shows("text=还没有房间"));
  Tap("com_add_room");
  UntilScreen(screen::CModuleRoomTypeView);
  EXPECT_TRUE(Shows("text=一楼"));
  Shot("CModuleRoomTypeView-noRooms");
  Tap("tableview/1");
  Type("text_name", "客厅");
  Tap("btn_ok");
  EXPECT_EQ(cloud().LastRequest("addGrid"),
            R"({"layerId": "floor-1", "name": "客厅", "gridType": "other"})"_json);
  Tap("back_btn");
  EXPECT_TRUE(Shows("text=客厅"));
}

// The school edition's drawer leads to the classrooms.
TEST_F(Rooms, ClassroomsAreNamedByFourDigits) {
  SignIn({{"PACKAGE_NAME", "vostra"}});
  Tap("topbar_left");
  Tap("com_roomtype");
  UntilScreen(screen::CModuleRoomTypeView);
  Tap("tableview/5");
  for (const char* name : {"123", "12345", "12a4", "教室"})
    EXPECT_EQ(Complaint(name), "请使用4位数字为教室命名");
  EXPECT_EQ(Complaint("0302"), "");
  Tap("btn_ok");
  EXPECT_EQ(json::Text(cloud().LastRequest("addGrid"), "name"), "0302");
}

TEST_F(Rooms, TheKindOfANewRoomNamesIt) {
  SignIn();
  QELWindow::Open<AddRoomDialog>(CDataMainData::o().GetLayerByID("floor-2"));
  Settle();
  Shot("AddRoomDialog");
  Tap("text=儿童房");
  Tap("btn_ok");
  EXPECT_EQ(cloud().LastRequest("addGrid"),
            R"({"layerId": "floor-2", "name": "儿童房", "gridType": "childRoom"})"_json);

  Screens::Enter(screen::CModuleAddRoomView);
  Wait(1);
  EXPECT_EQ(Top(), "CModuleMainIndex") << "there is no room to name";
}

TEST_F(Rooms, TheNamePickerAnnouncesACopy) {
  SignIn();
  const DevicePtr device = CDataMainData::o().GetDeviceByID("living-ac");
  device->roomName = "书房";
  std::vector<std::string> heard;
  CEventBus::o().AddEventListener(CEventConsts::KEventSelectRoomName, Bind([&](const EventContext& event) {
                                    heard.push_back(std::any_cast<DevicePtr>(event.data)->roomName);
                                  }));
  Open(screen::CModuleSelectRoom, device);
  Tap("confirmButton");
  Tap("text=无");
  Tap("confirmButton");
  EXPECT_THAT(heard, testing::ElementsAre("书房", ""));
  EXPECT_EQ(device->roomName, "书房");
}

}  // namespace
}  // namespace domovane
