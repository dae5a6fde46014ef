// The security modes: the list with a switch for each, the detectors that one mode leaves out, and the
// naming of a new mode.

#include "automation/model/security.h"
#include "framework/consts/data_consts.h"
#include "framework/consts/string_consts.h"
#include "framework/dialogs/dialogs.h"
#include "framework/scene/scene_module.h"
#include "framework/tools/string_utils.h"
#include "home/model/consts.h"
#include "home/model/rules/device_controller.h"
#include "home/model/setup/setup_context.h"
#include "navigation/adding.h"
#include "navigation/automation.h"

namespace domovane {
namespace {

constexpr char kPackage[] = "ezoys";
constexpr char kAddDetector[] = "n104";
constexpr char kAddedSensor[] = "humanDetection_ha_dabrine";
constexpr int kLongestName = 16;  // In display width: eight Chinese characters.

bool IsBuiltIn(const DetectionMode& mode) {
  return mode.key == "sleep" || mode.key == "outdoor";
}

// A mode with its switch and, unless it is built in, its delete button; or the row that adds one.
class OtherDeviceItem : public QELSprite {
 public:
  OtherDeviceItem() {
    SetVisible("n107", false);
    OnClick(Bind([this] {
      if (!_data) return Screens::Enter(screen::CModuleAddSecurityModel);
      Screens::Enter(screen::CModuleSecurityDetail, _data);
    }));
    OnClick("btn_open", Bind([this](EventContext& tap) {
              tap.StopPropagation();
              if (_data) CDataOtherDector::o().ReqSwitch(_data->_id, !_data->opened);
            }));
    OnClick("deleteButton", Bind([this](EventContext& tap) {
              tap.StopPropagation();
              if (!_data) return;
              QuestionDialog::PopWithMessage(
                  "确认要删除？",
                  CDataOtherDector::o().Bind(&CDataOtherDector::ReqDeleteDetection, _data->_id));
            }));
  }

  void RefreshWithData(DetectionModePtr data) {
    _data = std::move(data);
    if (!_data) return SetPage("c1", "add");
    SetVisible("deleteButton", !IsBuiltIn(*_data));
    // Drawn from what the server last pushed, whatever the finger did since.
    SetSelected("btn_open", _data->opened);
    SetText("nameText", _data->name);
    SetText("nameText2", _data->opened ? "已开启" : "未开启");
    SetPage("c1", "mode");
  }

 private:
  DetectionModePtr _data;
};

class SecurityView : public QELSuperScene {
  void InitView() override {
    OnClick("back_btn", Screens::Pop);
    _list.SetVirtual();
    _list.SetDefaultRow(ui::ItemUrl(kPackage, "设防模式Item"));
    _list.SetRenderer<OtherDeviceItem>(Bind([this](OtherDeviceItem& row, int index) {
      row.RefreshWithData(index < std::ssize(_modes) ? _modes[index] : nullptr);
    }));
  }

  void InitEvent() override {
    AddGlobalEventListener(CDataConsts::KDataDetectionMode, Bind(&SecurityView::InitData));
  }

  void InitData() override {
    const auto& modes = CDataOtherDector::dectionModelList();
    _modes = modes ? *modes : std::vector<DetectionModePtr>();
    _list.SetCount(modes ? std::ssize(_modes) + 1 : 0);
  }

  ui::List& _list = Child<ui::List>("list");
  std::vector<DetectionModePtr> _modes;
};

// A detector and whether it raises the alarm in the mode; or, last, the row that adds a body sensor.
class OtherDeviceItemDetail : public QELSprite {
 public:
  OtherDeviceItemDetail() {
    OnClick("btn_open", Bind([this](EventContext& tap) {
              tap.StopPropagation();
              if (_id.empty()) return;
              const bool on = !_isOn;
              CDataOtherDector::o().ReqSwitchStaus(_id, on);
              _isOn = on;
              SetSelected("btn_open", on);
            }));
    OnClick(kAddDetector, Bind([this](EventContext& tap) {
              tap.StopPropagation();
              if (!_id.empty()) return;
              // The join page of a body sensor of that model, in the room last opened.
              SetupContext::o().SetData({{"serialno", ""}, {"repairCode", ""}, {"e_model", kAddedSensor}});
              Screens::Enter(screen::CModuleAddSmartDeviceView);
            }));
  }

  void ShowAdd() {
    _id.clear();
    SetPage("c1", "add");
  }

  void RefreshWithData(const ExcludeDevice& data) {
    SetPage("c1", "detector");
    _id = data.id;
    _isOn = data.isOn;
    SetVisible("deleteButton", false);
    SetSelected("btn_open", data.isOn);
    SetText("nameText2", data.roomname);
    SetText("nameText", data.deviceItem.deviceInfo->getName());
    SetIcon("loader_type", data.deviceItem.deviceInfo->GetController().GetImgUrl());
  }

 private:
  std::string _id;
  bool _isOn = false;
};

class SecurityDetailView : public QELSuperScene {
  // Opened without a mode, it shows the house's detectors as a mode that excludes none.
  const DetectionMode& mode() const {
    static const DetectionMode kNone;
    const auto& mode = EnterParam<std::shared_ptr<DetectionMode>>();
    return mode ? *mode : kNone;
  }

  void InitView() override {
    OnClick("back_btn", Screens::Pop);
    OnClick("confirmButton", Bind(&SecurityDetailView::OnConfirm));
    _list.SetVirtual();
    _list.SetDefaultRow(ui::ItemUrl(kPackage, "在家模式Item"));
    _list.SetRenderer<OtherDeviceItemDetail>(Bind([](OtherDeviceItemDetail& row, int index) {
      const auto& rows = CDataOtherDector::o().dectorDevice();
      if (index < std::ssize(rows)) return row.RefreshWithData(rows[index]);
      row.ShowAdd();
    }));
    SetText("title", mode().name);
    SetText("subtitle", "当" + mode().name + "开启时，会触发以下设备报警");
  }

  void InitData() override {
    const auto& rows = CDataOtherDector::o().getAllDectorDevice(mode());
    SetText("n54", rows.empty() ? "抱歉，您当前没有设备" : "");
    // The last row adds a detector; a house without any shows only the notice.
    _list.SetCount(rows.empty() ? 0 : std::ssize(rows) + 1);
  }

  // The switches mean nothing until the server has them.
  void OnConfirm() {
    CDataOtherDector::o().ReqSetting(mode(), Bind([] { Screens::Pop(); }));
  }

  ui::List& _list = Child<ui::List>("list");
};

class AddSecurityModelView : public QELSuperScene {
  void InitEvent() override {
    AddGlobalEventListener(CDataConsts::KDataAddDetection, Bind([] { Screens::Pop(); }));
  }

  void InitView() override {
    SetVisible("com_error", false);
    OnClick("back_btn", Screens::Pop);
    OnChanged("text_name", Bind(&AddSecurityModelView::CheckName));
    OnClick("btn_delete", Bind([this] {
              SetText("text_name", "");
              CheckName();
            }));
    OnClick("btn_ok", Bind([this] {
              if (CheckName()) CDataOtherDector::o().ReqAddDetection(text("text_name"));
            }));
  }

  bool CheckName() {
    const int width = StringUtils::GetStrLength(text("text_name"));
    std::string fault;
    if (width == 0) fault = CDataStringConsts::nameEmpty("模式名称");
    if (width > kLongestName) fault = CDataStringConsts::nameTooLong("模式名称", kLongestName / 2);
    SetText("com_error", fault);
    SetVisible("com_error", !fault.empty());
    return fault.empty();
  }
};

}  // namespace

void BindSecurityModes() {
  BindScreen<SecurityView>(screen::CModuleSecurity, {kPackage, "设防模式"});
  BindScreen<SecurityDetailView>(screen::CModuleSecurityDetail, {kPackage, "在家模式"});
  BindScreen<AddSecurityModelView>(screen::CModuleAddSecurityModel, {kPackage, "设防添加"});
}

}  // namespace domovane
