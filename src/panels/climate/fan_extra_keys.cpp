// The older page of an infrared fan's extra keys, which nothing in the app opens now: the fan's panel shows
// its extra keys on a page of its own.

#include "framework/scene/scene_module.h"
#include "home/model/control/command_sender.h"
#include "home/model/records/device.h"
#include "navigation/adding.h"
#include "navigation/panels.h"
#include "panels/climate/consts.h"
#include "panels/climate/senders.h"

namespace domovane {
namespace {

// The page always shows this many key places.
constexpr int kKeyPlaces = 9;

class FannerExtendView : public QELSuperScene {
  void OnSetEnterParam(const Param& param) override { _data = ParamAs<DevicePtr>(param); }

  void InitView() override {
    OnClick("back", Screens::Pop);
    _settingButton.OnClick(Bind(&FannerExtendView::_OnClickSetting));
    _list.SetVirtual();
    _list.SetRenderer(Bind(&FannerExtendView::RenderListItem));
    _list.SetCount(kKeyPlaces);
  }

  void InitData() override {
    _settingButton.SetVisible(_data != nullptr);
    if (_data) _titleTF.SetText(_data->getName());
    // It asks the fan panel's data module, which holds a device only while that panel is open.
    CommandSender& fanner = CommandSender::Of(kDataFanner);
    if (fanner.GetControlData() && !fanner.GetControlData()->_id.empty()) fanner.GetExtendKeys(false);
  }

  // The places keep their look.
  void RenderListItem(ui::Component&, int) {}

  void _OnClickSetting() {
    if (_data) Screens::Enter(screen::CModuleDeviceInfoView, _data);
  }

  DevicePtr _data;
  ui::Text& _titleTF = Child<ui::Text>("topbar_title");
  ui::Object& _settingButton = Child("settingButton");
  ui::List& _list = Child<ui::List>("n121");
};

}  // namespace

void BindFannerExtendPage() {
  BindScreen<FannerExtendView>(screen::CModuleFannerExtend, {"electronics-Fanner", "电风扇扩展界面-V1"});
}

}  // namespace domovane
