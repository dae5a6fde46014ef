// The list of a heater's custom keys, which the older panel's add key opens: each row runs, edits or
// deletes its key, and the row at the end adds one.
#include "framework/consts/event_consts.h"
#include "framework/scene/scene_module.h"
#include "framework/view/scene.h"
#include "navigation/panels.h"
#include "panels/base/custom_keys.h"
#include "panels/bath/heater_data.h"
#include "panels/bath/install.h"
#include "panels/bath/presets.h"

namespace domovane {
namespace {

constexpr char kKeyRow[] = "自定义按键列表Item";
constexpr char kAddRow[] = "自定义按键列表添加Item";

class CustomKeyListView : public QELSuperScene {
  void OnSetEnterParam(const Param& param) override {
    const auto& entered = ParamAs<CustomKeyListParam>(param);
    _heater = entered.data;
    _keys = entered.studyList;
    std::erase(_keys, nullptr);
  }

  // A key that is saved or deleted brings the heater's list again, to the panel beneath as to this one.
  void InitEvent() override {
    AddGlobalEventListener(CEventConsts::KDeviceKeyStudyList, Bind(&CustomKeyListView::TakeKeys));
  }

  void InitView() override {
    OnClick("back", Screens::Pop);
    _list.SetVirtual();
    _list.SetProvider(Bind([this](int index) { return IsKeyRow(index) ? kKeyRow : kAddRow; }));
    _list.SetRenderer(Bind([this](ui::Component& row, int index) {
      if (IsKeyRow(index)) row.As<CustomListButtonItem>().RefreshWithData(_keys[index]);
    }));
    _list.OnItemClick(Bind([this](int index) {
      if (!IsKeyRow(index) && _heater)
        Screens::Enter(screen::CModuleCustomButtonAddView1, {.data = bath::BlankKey(*_heater)});
    }));
  }

  void InitData() override { ShowKeys(); }

  void TakeKeys() {
    const DevicePtr& shown = CDataYuba::o().GetControlData();
    if (!_heater || !shown || shown->_id != _heater->_id) return;
    _keys = CDataYuba::o().keyStudyList;
    std::erase(_keys, nullptr);
    ShowKeys();
  }

  void ShowKeys() {
    CDataCustomButton::o().SetlistData(_keys);
    _list.SetCount(static_cast<int>(_keys.size()) + 1);
  }

  bool IsKeyRow(int index) const { return index < std::ssize(_keys); }

  ui::List& _list = Child<ui::List>("list");
  DevicePtr _heater;
  std::vector<StudyPtr> _keys;
};

}  // namespace

void bath::BindCustomKeyList() {
  BindScreen<CustomKeyListView>(screen::CModuleCustomListView, {"elections-yuba", "自定义按键列表"});
}

}  // namespace domovane
