// The base of every device panel, and the one row that binds a panel's module, data module and view.
//
//   class LampView : public ControlBaseView {
//    public:
//     LampView() : ControlBaseView({.alwaysSyncServer = true}) {}
//
//    private:
//     void OnInitPanel() override { OnClick("power", Bind(&LampView::Toggle)); }
//     void Redraw() override { SetPage("c1", _data->GetProperty("status") == "1" ? "on" : "off"); }
//     void Toggle() { sender().SendData("status", "1"); }
//   };
//   BindPanel<LampView>(screen::CModuleLamp, {"electronics-lamp", "灯", kDataLamp});
//
// A panel states what it is through the traits it hands the base at construction, and fills in the hooks
// that it needs; each hook is empty here, and the base's own steps run around them. The base takes `_data`
// from the data module, redraws on its data key and flushes it before hiding.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/scene/scene_module.h"
#include "home/model/control/command_sender.h"
#include "home/model/records/code_library.h"
#include "panels/base/offline_mask.h"

namespace domovane {

class TrialBar;

// How a tap on an extra key leaves.
enum class ExtraKeySend {
  AsKey,        // Through SendData(), like the panel's own keys.
  ControlOnly,  // Straight to the server: no code test, and no store-review toast.
};

// What a panel is, as far as its base is concerned.
struct PanelTraits {
  // Takes all properties from the cache on every house update,
  bool alwaysSyncServer = false;
  // but for these while the echo window is open.
  std::vector<std::string> delaySyncProps;
  // How long the device's own reports wait after a command, in seconds; one second when not positive.
  double echoSeconds = 0;
  // The title bar shows the device's name; otherwise the component's own title stays.
  bool titledByDevice = true;
  // False for a panel that stays usable whatever the device, its unit or its hub report.
  bool showsOfflineMask = true;
  // Where given, the mask shows only for a device that passes.
  bool (*masksDevice)(DModelMainDeviceInfo& device) = nullptr;
  // A child that the offline mask leaves in reach, beginning below it rather than below the title bar.
  std::string_view maskBelow;
};

class ControlBaseView : public QELSuperScene {
 public:
  static constexpr double kStepPause = 0.7;

  explicit ControlBaseView(PanelTraits traits = {}) : _traits(std::move(traits)) {}

  // For the panel's module, once it has entered the data module.
  void Attach(CommandSender& sender);

 protected:
  // The panel's hooks. Each is empty here and runs after the base's own step, so none calls the base.

  // Binds the panel's children and listeners, once the frame is built.
  virtual void OnInitPanel() {}
  // Starts the panel's own requests, pages and opening animation, after the first redraw.
  virtual void OnLoadPanel() {}
  // Draws the panel from `_data`, after the title. In a trial only a panel's own _RefreshData() calls it.
  virtual void Redraw() {}
  // Handles back inside the panel, as on a tab of its own, once no inner page is open; true when it did.
  virtual bool OnBackInPanel() { return false; }
  // With the cached record after each merge, before the redraw.
  virtual void _OnDeviceDataChanged(const DevicePtr& /*device*/) {}
  // Record mode's confirm: the panel makes its state the action.
  virtual void _OnStudyConfirm() {}

  // Shows the title and calls Redraw().
  void _RefreshData();
  // Closes the inner page, or lets OnBackInPanel() have it, or else writes the panel's changes back and pops.
  void _OnBack();
  // Sends what still waits: stepped values and the data module's throttled state.
  void FlushData();
  // Shows the offline mask, if the device cannot be controlled.
  void _ShowMaskView();
  // Hides it whatever the device's state, as where the panel shows no device.
  void _HideMaskView();

  // Ends the echo window now.
  void _StopControlDelay();
  // Holds the device's echo back this long after the next command alone, for a command that the device is
  // slower to answer than the panel's others; 0 or less drops that again.
  void _SendRemoteControlTime(double seconds) {
    _nextEchoSeconds = seconds > 0 ? std::optional(seconds) : std::nullopt;
  }

  // The data module. A panel that is bound without one must not ask.
  CommandSender& sender() const { return *_sender; }
  static PanelMode mode();
  static bool InTrial() { return mode() == PanelMode::CodeTest; }
  // The code set under trial; null outside a trial, and while there is none.
  const DModelKKRemoteList* trialCandidate() const;

  // Turns a controller to the page of that name, which "back" closes again, returning to the page that shows
  // now. A page that the controller lacks changes nothing, and "back" then leaves as it would have.
  void OpenInnerPage(std::string_view controllerName, std::string_view page);
  // False when none is open, as after a redraw has turned the controller elsewhere.
  bool CloseInnerPage();

  // Keeps the list at `path` filled with the data module's extra keys, and sends the one that is tapped.
  ui::List& BindExtraKeys(std::string_view path, ExtraKeySend send = ExtraKeySend::AsKey);
  // Asks for the extra keys and opens their page.
  void OpenExtraKeys(std::string_view controllerName, std::string_view page);

  // A stepper's tap: shows the new integer at once, and sends it when the taps pause or the panel hides.
  void Step(std::string_view property, int by, int whenMissing, double pause = kStepPause);
  // The same for a value that the panel has worked out itself.
  void SendAfterPause(std::string_view property, PropValue value, double pause = kStepPause);

  // Never null, but empty in a trial.
  DevicePtr _data = std::make_shared<DModelMainDeviceInfo>();

 private:
  // The base's steps, which no panel replaces.
  void OnSetEnterParam(const Param& param) final;
  void InitEvent() final;
  void InitView() final;
  void InitData() final;
  void OnInitialize() final { QELSuperScene::OnInitialize(); }
  void OnSceneShow(bool pushed) final;
  void OnSceneBeforeHidden(bool leaving) final;
  void OnBeforeDispose() final;

  struct InnerPage {
    ui::Controller* controller;
    std::string page;
    std::string previous;
  };

  void ShowRecordBar();
  void FitMask();
  void _OnClickSetting();
  void _OnClickStudyConfirm();
  void _ShowOperationMsg(const Json& body);
  void OnRecordAnnounced();

  void _OnUpdateHouse();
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

  const PanelTraits _traits;
  CommandSender* _sender = nullptr;
  TrialBar* _trialBar = nullptr;
  std::optional<OfflineMask> _mask;
  std::optional<InnerPage> _innerPage;
  bool _openedForTrial = false;

  bool _hasLocalControl = false;  // A command went out, and the echo window is open.
  std::optional<double> _nextEchoSeconds;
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
  // The components of `package` that the view builds in code for a device as it opens (a layout that the
  // device's model chooses), so that a row's foresight makes their copies ahead too.
  std::vector<std::string_view> (*builds)(const DModelMainDeviceInfo& device) = nullptr;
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
