// The base of every device panel, and the one row that binds a panel's module, data module and view.
//
//   class LampView : public ControlBaseView {
//     void InitView() override { ControlBaseView::InitView(); OnClick("power", Bind(&LampView::Toggle)); }
//     void _RefreshData() override { ControlBaseView::_RefreshData(); SetPage("c1", ...); }
//     void Toggle() { sender().SendData("status", "1"); }
//   };
//   BindPanel<LampView>(screen::CModuleLamp, {"electronics-lamp", "灯", kDataLamp});
//
// The base takes `_data` from the data module, redraws on its data key and flushes it before hiding.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/scene/scene_module.h"
#include "home/model/control/command_sender.h"
#include "home/model/records/code_library.h"

namespace domovane {

class TrialBar;

// How a tap on an extra key leaves.
enum class ExtraKeySend {
  AsKey,        // Through SendData(), like the panel's own keys.
  ControlOnly,  // Straight to the server: no code test, and no store-review toast.
};

class ControlBaseView : public QELSuperScene {
 public:
  static constexpr double kStepPause = 0.7;

  // For the panel's module, once it has entered the data module.
  void Attach(CommandSender& sender);

 protected:
  // An override of any of these calls the inherited one.
  void OnSetEnterParam(const Param& param) override;
  void InitEvent() override;
  void InitView() override;
  void InitData() override;
  void OnInitialize() override;
  void OnSceneBeforeHidden(bool leaving) override;
  void OnBeforeDispose() override;

  virtual void _OnStartAnim() {}
  virtual void _ShowMaskView();
  virtual void _OnUpdateHouse();
  // With the cached record after each merge, before the redraw.
  virtual void _OnDeviceDataChanged(const DevicePtr& /*device*/) {}
  virtual void _OnStudyConfirm() {}
  // Redraws from `_data`. This one shows the title.
  virtual void _RefreshData();
  // Closes the inner page, or else writes the panel's changes back and pops.
  virtual void _OnBack();
  // Sends what still waits: stepped values and the data module's throttled state.
  virtual void FlushData();

  // Ends the echo window now.
  void _StopControlDelay();

  // The data module. A panel that is bound without one must not ask.
  CommandSender& sender() const { return *_sender; }
  static PanelMode mode();
  static bool InTrial() { return mode() == PanelMode::CodeTest; }
  // The code set under trial; null outside a trial, and while there is none.
  const DModelKKRemoteList* trialCandidate() const;

  // Turns a controller to a page that "back" closes again, returning to the page that shows now.
  void OpenInnerPage(std::string_view controllerName, int page);
  // False when none is open, as after a redraw has turned the controller elsewhere.
  bool CloseInnerPage();

  // Keeps the list at `path` filled with the data module's extra keys, and sends the one that is tapped.
  ui::List& BindExtraKeys(std::string_view path, ExtraKeySend send = ExtraKeySend::AsKey);
  // Asks for the extra keys and opens their page.
  void OpenExtraKeys(std::string_view controllerName, int page);

  // A stepper's tap: shows the new integer at once, and sends it when the taps pause or the panel hides.
  void Step(std::string_view property, int by, int whenMissing, double pause = kStepPause);
  // The same for a value that the panel has worked out itself.
  void SendAfterPause(std::string_view property, PropValue value, double pause = kStepPause);

  // Never null, but empty in a trial.
  DevicePtr _data = std::make_shared<DModelMainDeviceInfo>();
  // A remote's power and mute, where no record holds them.
  std::string _status = "1";
  std::string _mute = "1";

  // Takes all properties from the cache on every house update,
  bool _alwaysSyncServer = false;
  // but for these while the echo window is open.
  std::vector<std::string> _delaySyncProp;
  // The echo window's length in seconds; one second when it is not positive.
  double _SendRemoteControlTime = 0;
  bool _hasLocalControl = false;

 private:
  struct InnerPage {
    ui::Controller* controller;
    int page;
    int previous;
  };

  void ShowRecordBar();
  void _OnClickSetting();
  void _OnClickStudyConfirm();
  void _ShowOperationMsg(const Json& body);
  void OnRecordAnnounced();

  void _OnDeviceUpdateTriggerByOthers(const EventContext& event);
  void _OnDeviceUpdateTriggerByDevice(const EventContext& event);
  void _OnSendRemoteControl();
  void _OnSendRemoteControlDelay();
  DevicePtr OwnDeviceIn(const EventContext& event) const;
  void MergeProps(const DModelMainDeviceInfo& cached);
  void TakeProps(std::shared_ptr<JsonObject> props);
  void TakeProp(std::string_view name, const Json& value);
  void WriteBack();
  void SendStepped();

  CommandSender* _sender = nullptr;
  TrialBar* _trialBar = nullptr;
  ui::Component* _maskView = nullptr;
  std::optional<InnerPage> _innerPage;
  bool _openedForTrial = false;

  std::optional<JsonObject> _tempRemoteData;  // What the device reported inside the echo window.
  JsonObject _agreed;                         // Each property as panel and cache last both had it.
  JsonObject _stepped;                        // Values that wait for the taps to pause.
};

template <class Module>
CommandSender& SenderOf() {
  return Module::o();
}

// A panel's data module: a SenderRow, SenderOf<CDataX> for a class, or none for a panel that is entered with
// the cached record itself.
class PanelData {
 public:
  constexpr PanelData() = default;
  constexpr PanelData(const SenderRow& row) : _row(row) {}
  constexpr PanelData(CommandSender& (*module)()) : _module(module) {}

  CommandSender* Find() const;

 private:
  std::optional<SenderRow> _row;
  CommandSender& (*_module)() = nullptr;
};

struct PanelRow {
  std::string_view package;
  std::string_view component;
  PanelData data = {};
  // A second package whose components the panel shows.
  std::string_view alsoUses = {};
};

// `makeView` must make a ControlBaseView.
void BindPanel(const AnyScreenId& id, const PanelRow& row, SceneModuleBase::ViewFactory makeView);

// `args` are kept, and handed to each view's constructor.
template <class View, class... Args>
void BindPanel(const AnyScreenId& id, const PanelRow& row, Args... args) {
  static_assert(std::is_base_of_v<ControlBaseView, View>);
  BindPanel(id, row, SceneModuleBase::ViewFactory([args...](const std::string& url) {
              return ui::CreateFromUrl<View>(url, args...);
            }));
}

}  // namespace domovane
