// The pages that name a floor, a room and a house.
#include <limits>
#include <optional>

#include "framework/config/application_config.h"
#include "framework/consts/string_consts.h"
#include "framework/dialogs/tips.h"
#include "framework/scene/scene_module.h"
#include "framework/tools/string_utils.h"
#include "framework/widgets/name_editor.h"
#include "home/model/cache/main_data.h"
#include "home/model/consts.h"
#include "home/model/houses/room_type.h"
#include "navigation/home.h"
#include "net/net_return.h"

namespace domovane {
namespace {

// What the name is of: a floor, a room or a building.
constexpr char kNameLabel[] = "n14";

constexpr int kNameLength = 4;
constexpr int kFirstOwnFloorIndex = 35;

class ChangeLayerNameView : public NameEditorView {
  void InitView() override {
    SetText("title", "楼层名称");
    SetText(kNameLabel, "楼层名");
  }

  std::string Fault(const std::string& name) const override { return NameFault(name, "楼层名", kNameLength); }

  void Submit(const std::string& name) override {
    const int maxIndex = std::min(EnterParam<int>(), std::numeric_limits<int>::max() - 1);
    CDataRoomType::o().AddLayer(std::max(kFirstOwnFloorIndex, maxIndex + 1), name);
    Screens::Pop();
  }
};

// Stays open until the server has taken the name. It is this page's own request whose success closes it: an
// answer that comes after the user has left a page of the same kind leaves the one he has opened since.
class RoomNameView : public NameEditorView {
 protected:
  RoomNameView() { SetText(kNameLabel, "房间名"); }

  RoomPtr roomInfo() const { return EnterParam<RoomPtr>(); }
  void Leave() { QELDirector::o().RemoveScene(this); }

  // One name at a time: once the busy indicator has given up on a slow server, a second tap would add the
  // room twice. Returns what the request calls with its answer, or nothing while one is on its way.
  std::optional<Callback<bool>> Send() {
    if (std::exchange(_sending, true)) return std::nullopt;
    return Bind([this](bool succeeded) {
      _sending = false;
      if (succeeded) Leave();
    });
  }

 private:
  void InitData() override {
    if (!roomInfo()) return CallInNextFrame(Bind(&RoomNameView::Leave));
    Prefill(roomInfo()->name);
  }

  // The schools' edition numbers its classrooms.
  std::string Fault(const std::string& name) const override {
    if (!CApplicationConfig::o().IsSchoolApp()) return NameFault(name, "房间名", kNameLength);
    const bool isNumber = std::ssize(name) == kNameLength && StringUtils::isNumeric(name);
    return isNumber ? "" : CDataStringConsts::schoolnamelength(kNameLength);
  }

  bool _sending = false;
};

class AddRoomView : public RoomNameView {
 public:
  AddRoomView() { SetText("title", "添加房间"); }

 private:
  void Submit(const std::string& name) override {
    const RoomPtr room = roomInfo();
    if (!room) return;
    if (auto answered = Send()) CDataRoomType::o().AddRoom(room->layer, room->gridType, name, *answered);
  }
};

class RoomChangeNameView : public RoomNameView {
 public:
 private:
  void Submit(const std::string& name) override {
    const RoomPtr room = roomInfo();
    if (!room) return;
    if (name != room->name) {
      if (auto answered = Send()) CDataRoomType::o().UpdateRoom(room->_id, name, *answered);
      return;
    }
    Leave();
    Tips::Show("房间信息修改成功");
  }
};

class HomeChangeNameView : public NameEditorView {
  void InitData() override {
    SetText(kNameLabel, "楼名");
    const HousePtr house = CDataMainData::o().currentHome();
    if (!house) return;
    _homeId = house->_id;
    Prefill(house->floorName);
  }

  // One at a time, as a room's name.
  void Submit(const std::string& name) override {
    if (std::exchange(_sending, true)) return;
    Request("main.homeHandler.editHome", {{"homeId", _homeId}, {"name", name}},
            Bind(&HomeChangeNameView::OnReply), Busy::Shown);
  }

  void OnReply(const Json& reply) {
    _sending = false;
    if (!CNetReturn::Succeeded(reply)) return;
    Screens::Remove(screen::CModuleHomeChangeNameView);
    Tips::Show(CDataStringConsts::SHOW_CHANGE_SUCCESS);
  }

  // Should the house be deleted meanwhile, the one that takes its place must not get its name.
  std::string _homeId;
  bool _sending = false;
};

}  // namespace

void BindNamePages() {
  constexpr PlainScreen kPage{"sidebar", "修改名称"};
  BindScreen<ChangeLayerNameView>(screen::CModuleChangeLayerName, kPage);
  BindScreen<AddRoomView>(screen::CModuleAddRoomView, kPage);
  BindScreen<RoomChangeNameView>(screen::CModuleRoomChangeNameView, kPage);
  BindScreen<HomeChangeNameView>(screen::CModuleHomeChangeNameView, kPage);
}

}  // namespace domovane
