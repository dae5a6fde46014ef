#include "home/screens/rooms/dialogs.h"

#include <fmt/format.h>

#include <set>

#include "framework/assets/tables.h"
#include "home/model/cache/main_data.h"
#include "home/model/houses/room_type.h"
#include "home/model/services/device_manager.h"
#include "navigation/home.h"

namespace domovane {
namespace {

constexpr const char* kNumerals[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
constexpr int kLowestFloor = -5;
constexpr int kHighestFloor = 10;

// With those on their way in, which must not be added twice nor have their index taken by a floor of one's
// own.
std::set<int> FloorsInUse() {
  std::set<int> indices = CDataRoomType::o().AddingLayers();
  if (const HousePtr house = CDataMainData::o().currentHome()) {
    for (const LayerPtr& layer : house->layers) indices.insert(layer->index);
  }
  return indices;
}

}  // namespace

AddLayerDialog::AddLayerDialog() : QELDialog("sidebar", "弹框_选择楼层") {
  const std::set<int> inUse = FloorsInUse();
  if (!inUse.empty()) _maxIndex = std::max(0, *inUse.rbegin());

  for (int index = kLowestFloor; index <= kHighestFloor; ++index) {
    if (index == 0) continue;
    const int storey = std::abs(index);
    const std::string layerName = fmt::format("{}{}楼", index < 0 ? "地下" : "", kNumerals[storey - 1]);
    ui::Object& button = content().Child(fmt::format("com_content/btn_{}{}", index < 0 ? "0" : "", storey));
    button.SetEnabled(!inUse.contains(index));
    button.OnClick(Bind(&AddLayerDialog::Add, index, layerName));
  }
  content().OnClick("com_content/n156", Bind(&AddLayerDialog::NameOwnFloor));
  content().OnClick("btn_cancle", Bind(&AddLayerDialog::Dismiss));
  content().OnClick("blankButton", Bind(&AddLayerDialog::Dismiss));
}

void AddLayerDialog::Add(int index, const std::string& layerName) {
  CDataRoomType::o().AddLayer(index, layerName);
  Close();
}

void AddLayerDialog::NameOwnFloor() {
  Close();
  Screens::Enter(screen::CModuleChangeLayerName, _maxIndex);
}

AddRoomDialog::AddRoomDialog(const LayerPtr& layer)
    : QELDialog("sidebar", "弹框_添加房间"), _layerId(layer->_id) {
  auto& list = content().Child<ui::List>("tableview");
  list.SetRenderer([](ui::Component& row, int index) {
    const RoomTypeConfig kind = TableCenter::o().RoomTypeTable.GetAt(index);
    row.SetText(kind.name);
    row.SetIcon(DeviceManager::GetRoomImgByType(kind.type, true));
  });
  list.OnItemClick(Bind(&AddRoomDialog::Choose));
  list.SetCount(std::ssize(TableCenter::o().RoomTypeTable));
  content().OnClick("btn_cancle", Bind(&AddRoomDialog::Dismiss));
  content().OnClick("blankButton", Bind(&AddRoomDialog::Dismiss));
}

void AddRoomDialog::Choose(int index) {
  const RoomTypeConfig kind = TableCenter::o().RoomTypeTable.GetAt(index);
  StartNewRoom(_layerId, kind.type, kind.name);
  Close();
}

void StartNewRoom(const std::string& layerId, const std::string& gridType, const std::string& name) {
  const auto room = std::make_shared<DModelRoomInfo>();
  room->layer = layerId;
  room->gridType = gridType;
  room->name = name;
  Screens::Enter(screen::CModuleAddRoomView, room);
}

}  // namespace domovane
