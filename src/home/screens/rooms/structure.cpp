// The two lists of a house's floors and rooms: the one that edits them, and the one that picks a room.
#include "framework/consts/data_consts.h"
#include "framework/consts/string_consts.h"
#include "framework/dialogs/dialogs.h"
#include "framework/scene/scene_module.h"
#include "home/model/cache/main_data.h"
#include "home/model/consts.h"
#include "home/screens/rooms/dialogs.h"
#include "home/screens/rooms/rows.h"
#include "navigation/home.h"

namespace domovane {
namespace {

using Row = DModelRoomType;

class FloorListView : public QELSuperScene {
 protected:
  explicit FloorListView(bool editable) : _editable(editable) {}

  virtual void Choose(const RoomPtr& room) = 0;

  virtual void Draw() {
    const HousePtr house = CDataMainData::o().currentHome();
    if (!house) return;
    ShowHouseHeading(*this);
    _listData.clear();
    for (const LayerPtr& layer : house->layers) AddRowsOf(layer);
    _list.SetCount(std::ssize(_listData));
  }

  bool empty() const { return _listData.empty(); }

 private:
  void InitEvent() override {
    _list.SetVirtual();
    _list.SetProvider(Bind([this](int index) -> std::string { return UrlOf(_listData[index]); }));
    _list.SetRenderer(Bind(&FloorListView::DrawRow));
    _list.OnItemClick(Bind(&FloorListView::OnRowTap));
    AddGlobalEventListener(CDataConsts::UPDATE_UserHouse, Bind(&FloorListView::DrawSoon));
  }

  void InitData() override { Draw(); }

  void DrawSoon() {
    if (!HasTimer(Bind(&FloorListView::Draw))) CallInNextFrame(Bind(&FloorListView::Draw));
  }

  void AddRowsOf(const LayerPtr& layer) {
    if (!_editable && layer->homeGrids.empty()) return;
    _listData.push_back({.level = Row::LEVEL_LAYER, .canDeleteLayer = _editable, .layerInfo = layer});
    for (const RoomPtr& room : layer->homeGrids)
      _listData.push_back({.level = Row::LEVEL_ROOM, .roomInfo = room});
    if (_editable) _listData.push_back({.level = Row::LEVEL_ADDROOM, .layerInfo = layer});
  }

  static const char* UrlOf(const Row& row) {
    if (row.level == Row::LEVEL_ADDROOM) return "ui://sidebar/Item_添加房间";
    return row.level == Row::LEVEL_ROOM ? RoomTypeItemView::kUrl : RoomTypeLayerItemView::kUrl;
  }

  void DrawRow(ui::Component& item, int index) {
    const Row& row = _listData[index];
    if (row.level == Row::LEVEL_LAYER) {
      item.As<RoomTypeLayerItemView>().RefreshWithData(index, row.canDeleteLayer, row.layerInfo);
    } else if (row.level == Row::LEVEL_ROOM) {
      const bool last = index + 1 == std::ssize(_listData);
      item.As<RoomTypeItemView>().RefreshWithData(row.roomInfo, !last);
      item.Set("closes", last || _listData[index + 1].level == Row::LEVEL_LAYER);
    }
  }

  void OnRowTap(int index) {
    const Row row = _listData[index];
    if (row.level == Row::LEVEL_ROOM) Choose(row.roomInfo);
    if (row.level == Row::LEVEL_ADDROOM) StartNewRoom(row.layerInfo->_id, "other", "0000");
  }

  const bool _editable;
  ui::List& _list = Child<ui::List>("tableview");
  std::vector<Row> _listData;
};

class RoomTypeView : public FloorListView {
 public:
  RoomTypeView() : FloorListView(true) {}

 private:
  void InitView() override {
    OnClick("back_btn", [] {
      Broadcast(CDataConsts::KDataTitleName);
      Screens::Pop();
    });
    OnClick("btn_add_house", AddLayerDialog::PopWithMessage);
  }

  void Draw() override {
    FloorListView::Draw();
    SetPage("c1", empty() ? "noLayer" : "normal");
  }

  void Choose(const RoomPtr& room) override {
    Broadcast(CDataConsts::KChangeRoom, room);
    Screens::Pop();
  }
};

class RoomSelectView : public FloorListView {
 public:
  RoomSelectView() : FloorListView(false) {}

 private:
  void InitView() override { OnClick("back_btn", Screens::Pop); }

  void Choose(const RoomPtr& room) override {
    QuestionDialog::PopWithMessage(CDataStringConsts::QUEST_SELECTEDROOM, Bind([this, room] {
                                     EnterParam<RoomCallback>()(room);
                                     Screens::Remove(screen::CModuleRoomSelectView);
                                   }));
  }
};

}  // namespace

void BindFloorLists() {
  BindScreen<RoomTypeView>(screen::CModuleRoomTypeView, {"sidebar", "房屋结构"});
  BindScreen<RoomSelectView>(screen::CModuleRoomSelectView, {"common", "选择房间"});
}

}  // namespace domovane
