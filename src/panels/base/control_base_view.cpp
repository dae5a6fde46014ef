// A panel's frame: its title bar, modes, offline mask and inner pages.

#include "panels/base/control_base_view.h"

#include "editing/screens/rows.h"
#include "framework/assets/asset_manager.h"
#include "framework/config/application_config.h"
#include "framework/consts/data_consts.h"
#include "framework/consts/event_consts.h"
#include "framework/consts/net_msg_consts.h"
#include "framework/dialogs/tips.h"
#include "framework/scene/android_back.h"
#include "home/model/control/data_control.h"
#include "home/model/rules/device_controller.h"
#include "navigation/adding.h"
#include "navigation/home.h"
#include "navigation/voice.h"
#include "panels/base/offline_mask.h"
#include "panels/base/rows.h"
#include "panels/base/trial_bar.h"

namespace domovane {
namespace {

// The confirm bar of record mode, whose package stays loaded while it shows.
class RecordBar : public VoiceStudyConfirm {
 public:
  static constexpr char kPackage[] = "voice";

 private:
  void OnDispose() override { CAssetManager::o().RemovePackage(kPackage); }
};

// The mode that the opener handed over. Without a record a panel tries code sets; it records only while an
// automation is still being edited, since its parameter may have been made before the editor closed.
PanelMode EnteredMode(PanelMode handed, bool hasRecord) {
  if (!hasRecord) return PanelMode::CodeTest;
  const bool recording = handed == PanelMode::Record && CDataControl::o().enterType() == PanelMode::Record;
  return recording ? PanelMode::Record : PanelMode::Control;
}

}  // namespace

PanelMode ControlBaseView::mode() {
  return CDataControl::o().enterType();
}

// Before the view is built, so that the frame and the data module both work in the panel's mode.
void ControlBaseView::OnSetEnterParam(const Param& param) {
  const auto panel = ParamAs<PanelParam>(param);
  const DevicePtr device = panel.data ? panel.data : ParamAs<DevicePtr>(param);
  _openedForTrial = !device;
  CDataControl::o().SetEnterType(EnteredMode(panel.type, device != nullptr));
  if (!device) return;

  _data = device;
  _agreed = *device->props;
}

void ControlBaseView::Attach(CommandSender& sender) {
  _sender = &sender;
  _data = sender.GetControlData();
}

void ControlBaseView::InitEvent() {
  if (_sender) AddGlobalEventListener(_sender->dataKey(), Bind(&ControlBaseView::OnRecordAnnounced));
  if (InTrial()) return;

  AddGlobalEventListener(CEventConsts::KStudyConfirm, Bind(&ControlBaseView::_OnClickStudyConfirm));
  AddGlobalEventListener(CDataConsts::UPDATE_UserHouse, Bind(&ControlBaseView::_OnUpdateHouse));
  AddGlobalEventListener(CEventConsts::KDeviceUpdateTriggerByOthers,
                         Bind(&ControlBaseView::_OnDeviceUpdateTriggerByOthers));
  AddGlobalEventListener(CEventConsts::KDeviceUpdateTriggerByDevice,
                         Bind(&ControlBaseView::_OnDeviceUpdateTriggerByDevice));
  AddGlobalEventListener(CEventConsts::KSendRemoteControl, Bind(&ControlBaseView::_OnSendRemoteControl));
  AddNetListener(CNetMsgConsts::onDeviceOperationMsg, Bind(&ControlBaseView::_ShowOperationMsg));
}

void ControlBaseView::InitView() {
  const auto& config = CApplicationConfig::o();
  if (mode() == PanelMode::Record) ShowRecordBar();
  if (InTrial()) _trialBar = FindChild<TrialBar>("numberTP");

  OnClick("back", Bind(&ControlBaseView::_OnBack));
  if (ui::Object* settings = FindChild("settingButton")) {
    // In record mode the confirm bar stands in its place.
    if (config.IS_APPSTORE_REWVIEW || mode() == PanelMode::Record) settings->SetVisible(false);
    settings->OnClick(Bind(&ControlBaseView::_OnClickSetting));
  }

  _mask.emplace(*this);
  KeepFitted(Bind(&ControlBaseView::FitMask));
  OnInitPanel();
}

void ControlBaseView::ShowRecordBar() {
  CAssetManager::o().AddPackage(RecordBar::kPackage);
  AddChild(ui::Create<RecordBar>(RecordBar::kPackage, "学习模式确定"));
  SetVisible("topbar_bg", false);

  const auto backdrop = ui::Create(RecordBar::kPackage, "语音-背景小");
  backdrop->SetSize(CApplicationConfig::o().STAGE_WIDTH, CApplicationConfig::o().STAGE_HEIGHT);
  Child<ui::Component>("backdrop").AddChild(backdrop);
}

void ControlBaseView::InitData() {
  if (!InTrial()) _RefreshData();
  _ShowMaskView();
  OnLoadPanel();
}

// The phone's back key goes the way of the title bar's, while the panel is on top.
void ControlBaseView::OnSceneShow(bool) {
  CModuleAndroidBack::o().AddListener(Bind(&ControlBaseView::_OnBack));
}

void ControlBaseView::OnSceneBeforeHidden(bool) {
  CModuleAndroidBack::o().RemoveListener(Bind(&ControlBaseView::_OnBack));
  if (InTrial()) return;
  FlushData();
  Broadcast(CEventConsts::KRefreshControlList);
}

void ControlBaseView::OnBeforeDispose() {
  if (_openedForTrial && InTrial()) CDataControl::o().SetEnterType(PanelMode::Control);
  QELSuperScene::OnBeforeDispose();
}

void ControlBaseView::OnRecordAnnounced() {
  if (const DevicePtr& record = _sender->GetControlData()) _data = record;
  _RefreshData();
}

void ControlBaseView::_RefreshData() {
  if (_traits.titledByDevice && !InTrial()) SetText("topbar_title", _data->getName());
  Redraw();
}

void ControlBaseView::_ShowMaskView() {
  if (InTrial() || !_traits.showsOfflineMask) return;
  if (_traits.masksDevice && !_traits.masksDevice(*_data)) return;
  // The page may have laid itself out anew since.
  if (!_traits.maskBelow.empty()) FitMask();
  _mask->Show(_data);
}

void ControlBaseView::FitMask() {
  if (_traits.maskBelow.empty()) return _mask->Fit();
  const ui::Object& above = Child(_traits.maskBelow);
  _mask->Fit(FromStage(above.ToStage({0, above.height()})).y);
}

void ControlBaseView::_HideMaskView() {
  _mask->Hide();
}

void ControlBaseView::_OnClickSetting() {
  if (_data->IsSetTopBox()) {
    Screens::Enter(screen::CModuleSubDeviceView, _data->ShallowCopy());
  } else if (_data->GetController().IsSwitchPanelProperty()) {
    Screens::Enter(screen::CModuleControlLightInfoView, _data);
  } else {
    Screens::Enter(screen::CModuleDeviceInfoView, _data);
  }
}

void ControlBaseView::_OnBack() {
  if (CloseInnerPage() || OnBackInPanel()) return;
  if (!InTrial()) {
    // First, since the write-back returns as an update that replaces the record which a flush reads.
    FlushData();
    WriteBack();
  }
  Screens::Pop();
}

void ControlBaseView::_OnClickStudyConfirm() {
  if (!InTrial()) {
    _OnStudyConfirm();
    Screens::Remove(screen::CModuleVoiceStudyAdd);
  }
  Screens::Pop();
}

void ControlBaseView::_ShowOperationMsg(const Json& body) {
  if (json::Text(body, "deviceId") == _data->_id && json::Has(body, "msg"))
    Tips::Show(json::Text(body, "msg"));
}

const DModelKKRemoteList* ControlBaseView::trialCandidate() const {
  return _trialBar ? _trialBar->candidate() : nullptr;
}

void ControlBaseView::OpenInnerPage(std::string_view controllerName, std::string_view page) {
  CloseInnerPage();
  ui::Controller& pages = controller(controllerName);
  // A controller that names the inner page names the others too, so the one before is found by its name.
  _innerPage = InnerPage{&pages, std::string(page), pages.page()};
  pages.SetPage(page);
}

bool ControlBaseView::CloseInnerPage() {
  const auto inner = std::exchange(_innerPage, std::nullopt);
  if (!inner || inner->controller->page() != inner->page) return false;
  inner->controller->SetPage(inner->previous);
  return true;
}

ui::List& ControlBaseView::BindExtraKeys(std::string_view path, ExtraKeySend send) {
  auto& list = Child<ui::List>(path);
  list.SetVirtual();
  list.SetRenderer<ExtendItem>(Bind([this](ExtendItem& row, int index) {
    if (index < std::ssize(sender().extend)) row.RefreshWithData(sender().extend[index]);
  }));
  list.OnItemClick(Bind([this, &list, send](int index) {
    const ExtendItem* row = list.RowAt<ExtendItem>(index);
    if (!row) return;
    if (send == ExtraKeySend::AsKey) return sender().SendData("extKey", row->extraKeysName);
    sender().SendToServer("extKey", row->extraKeysName);
  }));
  AddGlobalEventListener(CDataConsts::KDataGetExtraKeys,
                         Bind([this, &list] { list.SetCount(static_cast<int>(sender().extend.size())); }));
  list.SetCount(0);
  return list;
}

void ControlBaseView::OpenExtraKeys(std::string_view controllerName, std::string_view page) {
  sender().GetExtendKeys(false);
  OpenInnerPage(controllerName, page);
}

}  // namespace domovane
