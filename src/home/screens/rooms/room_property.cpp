// One room's page, from which it is renamed or deleted.
#include "framework/consts/data_consts.h"
#include "framework/consts/string_consts.h"
#include "framework/dialogs/dialogs.h"
#include "framework/scene/scene_module.h"
#include "home/model/cache/main_data.h"
#include "home/model/consts.h"
#include "home/model/houses/room_type.h"
#include "home/model/services/device_manager.h"
#include "navigation/home.h"

namespace domovane {
namespace {

class RoomPropertyView : public QELSuperScene {
  void OnSetEnterParam(const Param& param) override { _roomInfo = ParamAs<RoomPtr>(param); }

  void InitEvent() override {
    AddGlobalEventListener(CDataConsts::UPDATE_UserHouse, Bind(&RoomPropertyView::OnHouseChanged));
  }

  void InitView() override {
    OnClick("back_btn", Screens::Pop);
    OnClick("btn_roomname", Bind([this] { Screens::Enter(screen::CModuleRoomChangeNameView, _roomInfo); }));
    OnClick("btn_delete", Bind(&RoomPropertyView::AskToDelete));
  }

  void InitData() override {
    if (!_roomInfo) return;
    const LayerPtr layer = CDataMainData::o().GetLayerByID(_roomInfo->layer);
    SetIcon("com_type/loader_icon", DeviceManager::GetRoomImgByType(_roomInfo->gridType));
    SetText("com_type/text_name", _roomInfo->name);
    SetText("com_type/text_type", layer ? layer->name : "");
  }

  void OnHouseChanged() {
    const RoomPtr latest = _roomInfo ? CDataMainData::o().GetRoomByID(_roomInfo->_id) : nullptr;
    if (!latest || latest == _roomInfo) return;
    _roomInfo = latest;
    InitData();
  }

  // While a deletion is on its way, once the busy indicator has given up on a slow server, the room is not
  // offered for deletion again. The page closes on its own room's deletion only: one asked on a page that
  // the user has left, and answered late, leaves the page of another room open.
  void AskToDelete() {
    if (!_roomInfo || _deleting) return;
    QuestionDialog::PopWithMessage(CDataStringConsts::QUEST_DELETEROOM, Bind([this] {
                                     if (std::exchange(_deleting, true)) return;
                                     CDataRoomType::o().DeleteRoom(_roomInfo->_id,
                                                                   Bind(&RoomPropertyView::OnDeleted));
                                   }));
  }

  void OnDeleted(bool succeeded) {
    _deleting = false;
    if (succeeded) QELDirector::o().RemoveScene(this);
  }

  RoomPtr _roomInfo;
  bool _deleting = false;
};

}  // namespace

void BindRoomProperty() {
  BindScreen<RoomPropertyView>(screen::CModuleRoomPropertyView, {"sidebar", "房间属性"});
}

}  // namespace domovane
