// The hardware that carries a home: each floor with its hub and the control units of its rooms, where they
// are bound and unbound, and the page of one hub or unit.

#include "provisioning/screens/hub/hub_list.h"

#include "framework/consts/data_consts.h"
#include "framework/dialogs/dialogs.h"
#include "framework/scene/scene_module.h"
#include "home/model/cache/main_data.h"
#include "home/model/setup/hardware_flows.h"
#include "home/screens/rooms/rows.h"
#include "provisioning/model/qel_device.h"

namespace domovane {
namespace {

using Row = DModelCenterBoxTerminal;

constexpr char kItemUrl[] = "ui://sidebar/Item_主控终端";

const RoomPtr* HubUnitRoom(const LayerPtr& layer) {
  for (const RoomPtr& room : layer->homeGrids)
    if (room->terminal && room->terminal->isCenterBox) return &room;
  return nullptr;
}

class CenterBoxTerminalItemView : public QELSprite {
 public:
  CenterBoxTerminalItemView() {
    OnClick("btn_bind", Bind(&CenterBoxTerminalItemView::OnBind));
    OnClick("btn_unbind", Bind(&CenterBoxTerminalItemView::OnUnbind));
  }

  void RefreshWithData(const Row& row) {
    room = row;
    _lineView.SetVisible(!row.isHideBottomLine);
    const bool bound =
        row.level == Row::LEVEL_TERMINAL ? row.centerbox && row.roomInfo->terminal : row.centerbox != nullptr;
    _bindBtn.SetVisible(!bound);
    _unbindBtn.SetVisible(bound);
    _notInit.SetVisible(false);
    _roomNameText.SetText("");
    if (row.level == Row::LEVEL_TERMINAL) {
      SetPage("c1", "sub");
      _roomNameText.SetText(row.roomInfo->name);
      _notInit.SetVisible(bound && !row.roomInfo->terminal->isInit);
    } else if (row.centerbox && row.centerbox->isV2()) {
      SetPage("c1", "main2");
      _roomNameText.SetText(row.roomInfo ? row.roomInfo->name : "未命名");
      _notInit.SetVisible(!row.centerbox->isInit);
    } else {
      SetPage("c1", "main");
    }
  }

  Row room;

 private:
  void OnBind(EventContext& tap) {
    tap.StopPropagation();
    BindHardwareOf(room);
  }

  void OnUnbind(EventContext& tap) {
    tap.StopPropagation();
    UnbindHardwareOf(room);
  }

  ui::Text& _roomNameText = Child<ui::Text>("text_room");
  ui::Component& _lineView = Child<ui::Component>("line");
  ui::Component& _bindBtn = Child<ui::Component>("btn_bind");
  ui::Component& _unbindBtn = Child<ui::Component>("btn_unbind");
  ui::Component& _notInit = Child<ui::Component>("notInit");
};

class CenterBoxTerminalView : public QELSuperScene {
  void InitEvent() override {
    _roomListView.SetVirtual();
    _roomListView.SetProvider(Bind(&CenterBoxTerminalView::_GetItemUrl));
    _roomListView.SetRenderer(Bind(&CenterBoxTerminalView::_RenderListItem));
    _roomListView.OnItemClick(Bind(&CenterBoxTerminalView::OnRowTap));
  }

  void InitView() override { OnClick("back_btn", Screens::Pop); }

  void InitData() override {
    AddGlobalEventListener(CDataConsts::UPDATE_UserHouse, Bind(&CenterBoxTerminalView::update));
    update();
  }

  void update() {
    const HousePtr house = CDataMainData::o().currentHome();
    ShowHouseHeading(*this);
    _listData.clear();
    const bool empty = !house || house->layers.empty();
    SetPage("c1", empty ? "empty" : "normal");
    if (!empty)
      for (const LayerPtr& layer : house->layers) AddRowsOf(layer);
    _roomListView.SetCount(std::ssize(_listData));
  }

  void AddRowsOf(const LayerPtr& layer) {
    const CenterBoxPtr hub =
        layer->centerBox ? CDataMainData::o().GetCenterBoxByID(layer->centerBox->_id) : nullptr;
    const std::vector<RoomPtr>& rooms = layer->homeGrids;
    _listData.push_back({.level = Row::LEVEL_LAYER, .layerInfo = layer});

    Row hubRow{.level = Row::LEVEL_CENTERBOX,
               .isHideBottomLine = rooms.empty(),
               .centerbox = hub,
               .layerInfo = layer};
    const RoomPtr* hubRoom = nullptr;
    if (hub && hub->isV2()) {
      hubRow.isHideBottomLine = hubRow.isHideBottomLine || rooms.size() == 1;
      hubRoom = HubUnitRoom(layer);
      if (hubRoom) hubRow.roomInfo = *hubRoom;
    }
    _listData.push_back(hubRow);

    for (const RoomPtr& room : rooms) {
      if (room->terminal && room->terminal->isCenterBox) continue;
      // Where the last room is the hub's own, no unit row of the floor hides its line.
      _listData.push_back({.level = Row::LEVEL_TERMINAL,
                           .isHideBottomLine = room == rooms.back(),
                           .centerbox = hub,
                           .roomInfo = room});
    }
  }

  std::string _GetItemUrl(int index) {
    if (index >= std::ssize(_listData) || _listData[index].level == Row::LEVEL_LAYER)
      return RoomTypeLayerItemView::kUrl;
    return kItemUrl;
  }

  void _RenderListItem(ui::Component& item, int index) {
    if (index >= std::ssize(_listData)) return;
    const Row& row = _listData[index];
    if (row.level == Row::LEVEL_LAYER)
      return item.As<RoomTypeLayerItemView>().RefreshWithData(index, row.layerInfo);
    item.As<CenterBoxTerminalItemView>().RefreshWithData(row);
    // A floor's rows form one card, whatever lines they show.
    const bool last = index + 1 == std::ssize(_listData) || _listData[index + 1].level == Row::LEVEL_LAYER;
    item.Set("closes", last);
  }

  void OnRowTap(int index) {
    if (index >= std::ssize(_listData) || _listData[index].level == Row::LEVEL_LAYER) return;
    Screens::Enter(screen::CModuleCenterBoxPropertyView, _listData[index]);
  }

  ui::List& _roomListView = Child<ui::List>("tableview");
  std::vector<Row> _listData;
};

}  // namespace

void BindHardwareOf(const DModelCenterBoxTerminal& row) {
  if (row.level == Row::LEVEL_TERMINAL) return ScanTerminal(row.roomInfo->layer, row.roomInfo->_id);
  ScanCenterBox(row.layerInfo->_id);
}

void UnbindHardwareOf(const DModelCenterBoxTerminal& row) {
  if (row.level == Row::LEVEL_TERMINAL) {
    if (!row.roomInfo || !row.roomInfo->terminal) return;
    QuestionDialog::PopWithMessage("确认解绑此单元？", Unowned([id = row.roomInfo->terminal->_id] {
                                     CDataCenterBoxTernimal::o().DeleteTernimal(id);
                                   }));
    return;
  }
  if (!row.centerbox) return;
  QuestionDialog::PopWithMessage(
      row.centerbox->isV2() ? "此控制单元为主控制单元，解绑后将同时解绑该楼层所有控制单元，同时开关面板等设备"
                              "将不可使用。是否确认解绑？"
                            : "确认解绑此主控？",
      Unowned([id = row.centerbox->_id] { CDataCenterBoxTernimal::o().DeleteCenterBox(id); }));
}

void BindCenterBoxTerminalScreen() {
  BindScreen<CenterBoxTerminalView>(screen::CModuleCenterBoxTerminalView, {"sidebar", "初始化"});
}

}  // namespace domovane
