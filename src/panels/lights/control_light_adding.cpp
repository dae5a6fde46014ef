// Adding a wall switch panel, or registering one again: the wait until the floor's hub has paired it, and
// the two pages of the outcome. The server announces the outcome with "onControlLightRegistered".

#include <string>

#include "base/log.h"
#include "framework/consts/data_consts.h"
#include "framework/consts/net_msg_consts.h"
#include "framework/scene/guide_page.h"
#include "framework/view/root_node.h"
#include "home/model/consts.h"
#include "home/model/records/added_devices.h"
#include "home/model/services/data_dev.h"
#include "home/model/setup/setup_context.h"
#include "navigation/home.h"
#include "navigation/panels.h"

namespace domovane {
namespace {

constexpr char kPackage[] = "electronics";
constexpr double kWaitSeconds = 60;
constexpr double kRefusedSeconds = 1;

// The picture of the panel by its number of keys; a scene selector's four keep the plain one.
void ShowKeys(ui::Component& page, const std::string& type) {
  if (type == "1" || type == "2" || type == "3") page.SetPage("c1", "开关-" + type + "开");
}

void GoHome() {
  Screens::PopTo(screen::CModuleMainIndex);
}

class ControlLightAddView : public QELSuperScene {
  void OnSetEnterParam(const Param&) override { _controlLight = EnterParam<DevicePtr>(); }

  void InitEvent() override {
    AddGlobalEventListener(CDataConsts::KDataControlLightAddSucess, Bind(&ControlLightAddView::_OnAddSucess));
    AddGlobalEventListener(CDataConsts::KDataDeviceAddSuc, Bind(&ControlLightAddView::_AddHaSuccess));
    AddGlobalEventListener(CDataConsts::KDataControlLightAddFail, Bind(&ControlLightAddView::_OnAddRefused));
    AddNetListener(CNetMsgConsts::onControlLightRegistered, Bind(&ControlLightAddView::_OnRegisteredSucess));
  }

  void InitView() override {
    OnClick("back_btn", Screens::Pop);
    // Only the first-generation panel goes without the explanation.
    const std::string model =
        _controlLight ? _controlLight->e_model : json::Text(SetupContext::o().Data(), "e_model");
    SetVisible("svInfo", model != "switchPanel_lumbra");
  }

  void InitData() override {
    DelayCall(kWaitSeconds, Bind(&ControlLightAddView::_OnAddFail));
    if (_controlLight) {
      _type = std::to_string(_controlLight->lightCount);
      _deviceId = _controlLight->_id;
      CDataDev::o().RegisterControlLight(_controlLight->_id);
    } else {
      const JsonObject& scanned = SetupContext::o().Data();
      _type = json::Text(scanned, "lightCount");
      if (json::Text(scanned, "e_model") == "sceneSelector_ha") {
        CDataDev::o().SetType("switchPanel");
        CDataDev::o().SetName("未命名");
        _deviceAdd = CDataDev::o().AddDevice("", "", "sceneSelector_ha");
      } else {
        _controlLightAdd = CDataDev::o().AddControlLight();
      }
    }
    ShowKeys(*this, _type);
  }

  // A panel added for a wait left behind, late, is not the one that this wait is for, nor is the panel of
  // another add that this wait did not send: one registered again has its id from the start.
  bool AnswersMyAdd() const {
    return _controlLightAdd != 0 && CDataDev::o().controlLightAnswered() == _controlLightAdd;
  }

  void _OnAddSucess(const EventContext& event) {
    const auto* added = event.DataIf<DModelControl>();
    if (!added || !added->device || !AnswersMyAdd()) return;
    _deviceId = added->device->_id;
    CLog::Debug("===================" + *_deviceId);
  }

  // The root outlives this page, which the pop disposes.
  void _OnAddRefused() {
    if (AnswersMyAdd()) QELRootNode::o().DelayCall(kRefusedSeconds, Unowned(&GoHome));
  }

  void _AddHaSuccess(const EventContext& event) {
    if (_deviceAdd == 0 || CDataDev::o().answeredAdd() != _deviceAdd) return;
    const auto* id = event.DataIf<std::string>();
    _deviceId = id ? std::optional(*id) : std::nullopt;
  }

  // A push for another device, or one before the new device's id is known, leaves the wait as it is.
  void _OnRegisteredSucess(const Json& push) {
    if (push.is_null()) return;
    const auto device = FromJson<DModelMainDeviceInfo>(json::Get(push, "device"));
    if (!_deviceId || *_deviceId != device._id) return CLog::Debug("=========");
    const Json& succeeded = json::Get(push, "isRegisterSucc");
    RemoveTimer(Bind(&ControlLightAddView::_OnAddFail));
    const bool paired = succeeded.is_bool() && succeeded.get_bool();
    Screens::Enter(paired ? screen::CModuleControlLightAddSusView : screen::CModuleControlLightAddFailView,
                   _type);
  }

  void _OnAddFail() { Screens::Enter(screen::CModuleControlLightAddFailView, _type); }

  DevicePtr _controlLight;
  std::string _type;
  std::optional<std::string> _deviceId;
  int _controlLightAdd = 0;  // The numbers of the add that this wait sent, if it sent one.
  int _deviceAdd = 0;
};

GuidePage<std::string> ResultPage(std::string_view component) {
  return {.package = kPackage,
          .component = component,
          .keys = {{"submit", Unowned([](const std::string&) { GoHome(); })}},
          .fill = Unowned([](ui::Component& page, const std::string& type) { ShowKeys(page, type); })};
}

}  // namespace

void BindControlLightAdding() {
  BindScreen<ControlLightAddView>(screen::CModuleControlLightAddView, {kPackage, "1：正在连接"});
  const GuidePage<std::string> ControlLightAddSusView = ResultPage("2：添加成功");
  const GuidePage<std::string> ControlLightAddFailView = ResultPage("2：添加失败");
  BindGuidePage(screen::CModuleControlLightAddSusView, ControlLightAddSusView);
  BindGuidePage(screen::CModuleControlLightAddFailView, ControlLightAddFailView);
}

}  // namespace domovane
