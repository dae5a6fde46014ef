// One row of a device list: the view "index/Item_设备列表", and the logic that the list attaches to it.
#pragma once

#include "framework/view/node.h"
#include "home/model/records/home_tree.h"
#include "platform/ui/ui.h"

namespace domovane {

class BaseDeviceItemView;

// Draws a device, switches it from the row's button, and opens its panel. It stays with its view while the
// list recycles that for other devices. A picker's row overrides OnItemClick().
class MainDeviceListDeviceItem : public QELViewLogic<BaseDeviceItemView> {
 public:
  explicit MainDeviceListDeviceItem(BaseDeviceItemView& view);
  virtual ~MainDeviceListDeviceItem() = default;

  virtual void RefreshWithData(const DModelMainDeviceItem& row, RoomPtr room);

 protected:
  virtual void OnItemClick();
  const DevicePtr& deviceInfo() const { return deviceItem.deviceInfo; }

  DModelMainDeviceItem deviceItem;
  RoomPtr currentRoom;

 private:
  void DrawSwitch();

  void OnOpenClick(EventContext& click);
  void OfferRepair(const std::string& reason);
  // The first tap is sent at once. Those that follow it closely go out together, as the last one's state.
  void DelayControl();
  void StopDelayControl();
  void RealOpenClose(bool on);

  std::optional<bool> _unsentTap;
};

class BaseDeviceItemView : public QELSprite {
 public:
  // 1 is on, 0 is off, and any other status disables the button.
  void setStatus(int status, bool openButtonVisable);
  // An empty reason hides the note.
  void ShowOffline(std::string_view reason);

  ui::Object& flagImage = Child("icon_open");
  ui::Object& arrowImage = Child("icon_arrow");
  ui::Loader& iconLoader = Child<ui::Loader>("loader_type");
  ui::Object& nameTextView = Child("text_name");
  ui::Object& roomTextView = Child("defence");
  ui::Object& offlineView = Child("offline");
  ui::Button& openButton = Child<ui::Button>("btn_open");
  // "main", "two" and "three" are the levels; "pick" is a picker's row, with an arrow and no button.
  ui::Controller& c1 = controller("c1");
  ui::Controller& c2 = controller("c2");  // "normal" or "unregister".

  std::unique_ptr<MainDeviceListDeviceItem> viewLogic;
};

}  // namespace domovane
