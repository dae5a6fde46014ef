// The page of a Wi-Fi-to-485 bridge: the bridge and the devices that it carries as one list, under the mask
// that covers it while it cannot be controlled. The speaker page is built on it, for a speaker and the
// devices that it carries.
#pragma once

#include "framework/view/scene.h"
#include "navigation/records.h"
#include "panels/base/offline_mask.h"

namespace domovane {

class Wifi485InfoView : public QELSuperScene {
 public:
  // The component that it builds for itself, which the binding of a page built on it names too, so that the
  // copy of its first opening is made ahead.
  static constexpr char kPackage[] = "common";
  static constexpr char kContent[] = "通用添加子设备页面";

  Wifi485InfoView();

  // The rows that its list shows as it opens with `param`, for the copies of its first opening.
  static std::vector<std::string> RowsOf(const Param& param);

 protected:
  // The steps are the base's; a page built on it fills in what it changes. After the page is built:
  virtual void OnInitPage() {}
  // The add button: by default the choice of what the bridge can carry.
  virtual void OnClickAdd();
  // The settings button: by default the information page of a bridge, else the serial settings.
  virtual void _OnClickSetting();

  // The device's record as the house cache last had it.
  const DevicePtr& data() const { return _data; }
  ui::Component& page() { return _content; }

 private:
  void InitEvent() final;
  void InitView() final;
  void InitData() final;

  void _OnRefreshData();
  void _RenderListItem(ui::Component& row, int index);
  void _onClickItem(int index);

  ui::Component& _content;
  ui::List& _list;
  OfflineMask _maskView;  // After the content, so that it covers it.
  DevicePtr _data;
  DevicePtr _parentDevice;
  DeviceList _subDeviceList;
};

}  // namespace domovane
