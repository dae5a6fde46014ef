// The recycle bin, and the page on which one of its devices is restored or deleted for good.
#include "home/model/houses/recycle_bin.h"

#include "base/text.h"
#include "framework/consts/string_consts.h"
#include "framework/dialogs/dialogs.h"
#include "framework/scene/scene_module.h"
#include "home/model/consts.h"
#include "home/model/services/device_manager.h"
#include "home/screens/rooms/rows.h"
#include "navigation/home.h"

namespace domovane {
namespace {

// The row's arrow, which says that a tap opens the device.
constexpr char kArrow[] = "n56";

class RecycleBinItemView : public QELSprite {
 public:
  void RefreshWithData(const DModelRecycleItem& item, bool first, bool last) {
    const DModelMainDeviceInfo& device = *item.device;
    const bool isLight = text::Contains(device.e_type, "light");
    // The picture depends on the number of keys for lights and switch panels alone: a
    // "switchPanel" with a lightCount of 3 asks for the 3-key picture, while other types pass 0.
    const int keys = isLight || device.e_type == "switchPanel" ? device.lightCount : 0;
    SetPage("c1", item.isSubDevice() ? "sub" : "main");
    SetIcon("loader_icon", DeviceManager::GetDeviceImgByType(device.e_type, keys));
    SetText("text_room_name", device.getName());
    SetText("text_room", device.homeGridName);
    // The arrow is missing just for a light that is a sub-device; a light that is a main device
    // keeps it.
    SetVisible(kArrow, !(item.isSubDevice() && isLight));
    SetVisible("line", !last);
    // The first and the last row are marked apart, and a single device is both at once.
    Set("opens", first);
    Set("closes", last);
  }
};

// Row 0 is a blank floor row; the devices follow.
class RecycleBinView : public QELSuperScene {
  void InitEvent() override {
    AddGlobalEventListener(CDataConsts::KDataRecycleData, Bind(&RecycleBinView::Draw));
  }

  void InitView() override {
    OnClick("back_btn", Screens::Pop);
    OnClick("retryButton", [] { CDataRecycleBinView::o().GetRecycleDeviceList(); });
    _list.SetVirtual();
    // Row 0 uses another component than the rest, so the provider must give its address for that
    // index and an empty one for the others. DrawRow casts by the same rule, and the two have to
    // change together.
    _list.SetProvider(
        Bind([](int index) -> std::string { return index ? "" : RoomTypeLayerItemView::kUrl; }));
    _list.SetRenderer(Bind(&RecycleBinView::DrawRow));
    _list.OnItemClick(Bind(&RecycleBinView::OnRowTap));
  }

  void InitData() override {
    ShowHouseHeading(*this);
    // The answer comes through KDataRecycleData, which calls Draw; the retry button repeats the
    // same request.
    CDataRecycleBinView::o().GetRecycleDeviceList();
  }

  void Draw() {
    const std::string& error = CDataRecycleBinView::o().listError();
    // The rows are kept as a member because DrawRow and OnRowTap look them up later by index. They
    // must be replaced before SetCount, so that the count and the rows agree.
    _items = CDataRecycleBinView::o().listData();
    SetText("errorText", error);
    // An error wins over an empty list, so a failed request is not shown as an empty bin.
    SetPage("c1", !error.empty() ? "failed" : _items.empty() ? "empty" : "normal");
    // The extra row is the blank one at the top: 3 devices make 4 rows, while an empty bin has
    // none at all, not even the blank.
    _list.SetCount(_items.empty() ? 0 : std::ssize(_items) + 1);
  }

  void DrawRow(ui::Component& row, int index) {
    if (index == 0) return row.As<RoomTypeLayerItemView>().HideLayer();
    // Indices are shifted by one for the blank row. With 3 devices, row 1 draws _items[0] as the
    // first and row 3 draws _items[2] as the last.
    row.As<RecycleBinItemView>().RefreshWithData(*_items[index - 1], index == 1, index == std::ssize(_items));
  }

  void OnRowTap(int index) {
    // The test for row 0 must stay in front, since index - 1 would otherwise read before the start
    // of _items.
    if (index == 0 || text::Contains(_items[index - 1]->device->e_type, "light1")) return;
    // The item itself is the parameter, and the detail page reads it back with EnterParam under
    // the same type, RecycleItemPtr.
    Screens::Enter(screen::CModuleRecycleBinDetailView, _items[index - 1]);
  }

  ui::List& _list = Child<ui::List>("tableview");
  std::vector<RecycleItemPtr> _items;
};

class RecycleBinDetailItemView : public QELSprite {
 public:
  void RefreshWithData(const DModelRecycleDetail& line) {
    SetText("text_tag", line.tag);
    SetText("text_name", line.name);
  }
};

// Closes when its device has left the bin: a deletion answered after the user has gone back to the list
// leaves the page of another device, opened since, as it is.
class RecycleBinDetailView : public QELSuperScene {
  void InitEvent() override {
    AddGlobalEventListener(CDataConsts::KDataRecycleDelete, Bind(&RecycleBinDetailView::OnTakenOut));
    OnClick("back_btn", Screens::Pop);
  }

  void OnTakenOut() {
    const RecycleItemPtr item = EnterParam<RecycleItemPtr>();
    // The event carries no device to this handler, so the id is taken from the model and compared
    // with the page's own. Removing this scene by name, instead of popping the top one, keeps
    // other pages out of it.
    if (item && CDataRecycleBinView::o().takenOut() == item->device->_id) QELDirector::o().RemoveScene(this);
  }

  void InitData() override {
    const RecycleItemPtr item = EnterParam<RecycleItemPtr>();
    // Without an item the page stays blank and its two device buttons get no handlers.
    if (!item) return;
    const DModelMainDeviceInfo& device = *item->device;
    SetIcon("pic", DeviceManager::GetDeviceImgByType(device.e_type));
    SetText("text_name", item->isSubDevice() ? device.e_name : device.getName());
    SetText("text_type", device.homeGridName);
    // A "setTopBox" can be deleted from here but not restored.
    SetVisible("btn_reduction", device.e_type != "setTopBox");
    OnClick("btn_reduction", Bind(&RecycleBinDetailView::Restore, device._id));
    OnClick("btn_del", Bind(&RecycleBinDetailView::AskToDelete, item));
    ShowDetails(item->details());
  }

  void ShowDetails(const std::vector<DModelRecycleDetail>& lines) {
    auto& list = Child<ui::List>("tableview");
    for (const DModelRecycleDetail& line : lines)
      list.AddRow<RecycleBinDetailItemView>().RefreshWithData(line);
  }

  void Restore(const std::string& id) {
    // The room is chosen on another screen, long after this method has returned, so the lambda
    // keeps its own copy of the id. RebindRecycleDevice takes the room's id first and the device's
    // second.
    Screens::Enter(screen::CModuleRoomSelectView, Bind([id](const RoomPtr& room) {
                     CDataRecycleBinView::o().RebindRecycleDevice(room->_id, id);
                   }));
  }

  void AskToDelete(const RecycleItemPtr& item) {
    // The stronger question is for a main device that still has sub-devices. A sub-device, or a
    // main device with an empty list, gets the plain one.
    const bool takesOthers = !item->isSubDevice() && !item->device->subDevices.empty();
    // Nothing is deleted here: the request is in the callback handed to the dialog, which holds
    // the item until then.
    QuestionDialog::PopWithMessage(
        takesOthers ? CDataStringConsts::QUEST_DELETE_MAIN_DEVICE : CDataStringConsts::QUEST_DELETE_DEVICE,
        Bind([item] { CDataRecycleBinView::o().DeleteDevice(item->device->_id); }));
  }
};

}  // namespace

void BindRecycleBin() {
  BindScreen<RecycleBinView>(screen::CModuleRecycleBinView, {"sidebar", "回收站"});
  BindScreen<RecycleBinDetailView>(screen::CModuleRecycleBinDetailView, {"sidebar", "设备恢复"});
}

}  // namespace domovane
