// The drying racks: the panel of a rack whose keys are codes learnt from its own remote, its copy for the
// store's reviewers, and the racks that report their functions and motion, each a row of property keys.

#include <algorithm>

#include "framework/config/application_config.h"
#include "framework/consts/data_consts.h"
#include "framework/dialogs/tips.h"
#include "panels/base/learnt_code_gate.h"
#include "panels/base/property_panel.h"
#include "panels/bath/install.h"

namespace domovane::bath {
namespace {

constexpr char kRacks[] = "electronics-Coathanger";
constexpr char kGuide[] = "HANGER";

// The children of the learnt-code rack, inside its content "dianshan".
constexpr char kContent[] = "dianshan";
constexpr char kPowerKey[] = "n80";
constexpr char kMoreKey[] = "n82";
constexpr char kExtraKeys[] = "n85/list";
// The controller of the keys and the extra keys, and the page of the latter.
constexpr char kPages[] = "c2";
constexpr char kExtraPage[] = "extra";

struct LearntKey {
  std::string_view child;
  std::string_view label;  // Of its learnt code.
  std::string_view property;
};

constexpr LearntKey kLearntKeys[] = {
    {"n98", "下降", "putDown"},  {"n97", "停止", "stop"},      {"n96", "上升", "raiseUp"},
    {"n90", "烘干", "drying"},   {"n89", "风干", "airdrying"}, {"n88", "消毒", "sterilize"},
    {"n87", "照明", "lighting"}, {"n111", "童锁", "safelock"},
};

// When the keys only pretend, for the store's reviewers: they say so, and nothing is sent or looked for.
enum class Pretends { Never, Always };

class HanderView : public ControlBaseView {
 public:
  explicit HanderView(Pretends pretends) : _pretends(pretends == Pretends::Always) {}

 private:
  void OnInitPanel() override {
    for (const LearntKey& key : kLearntKeys) OnClick(ContentPath(key.child), Bind(&HanderView::Press, &key));
    OnClick(ContentPath(kPowerKey), Bind(&HanderView::PressPower));
    OnClick(kMoreKey, Bind(&HanderView::_OnMore));
    if (_pretends) {
      SetVisible("settingButton", false);
      SetVisible("study", false);
      SetVisible(kMoreKey, false);
    } else {
      OnClick("study", Bind(&HanderView::_OnStudy));
    }
    BindExtraKeys(kExtraKeys);
    AddGlobalEventListener(CDataConsts::KDataGetExtraKeys, Bind(&HanderView::_RefreshExtraKeys));
    AddGlobalEventListener(CDataConsts::KDataHander, Bind(&HanderView::TakePower));
  }

  void OnLoadPanel() override {
    if (InTrial()) return;
    _gate.Fetch(*_data);
    TakePower();
  }

  // The extra keys are fetched anew each time the panel shows, as on return from the learning page.
  void OnSceneBeforeShow(bool) override {
    if (!InTrial()) sender().GetExtendKeys(true);
  }

  // The keys' own state is not reported: only the power key shows the state that the panel keeps.
  void Redraw() override {
    if (!InTrial()) ShowPower();
  }

  // The power state starts from the record as the panel is given it. The house's news after that does not
  // change it, so that a tap that asked to learn still turns the key the other way next time. An infrared
  // rack starts without its more key, until its extra keys say otherwise; the house's news leaves the key
  // as they left it.
  void TakePower() {
    if (_data->e_model == "hanger_ir1") SetVisible(kMoreKey, false);
    _status = _data->GetProperty("status");
    ShowPower();
  }

  void ShowPower() {
    Child<ui::Component>(ContentPath(kPowerKey)).SetPage("c1", _status == "1" ? "on" : "off");
  }

  // The list itself follows the keys by BindExtraKeys().
  void _RefreshExtraKeys() { SetVisible(kMoreKey, !sender().extend.empty() && !_pretends); }

  void _OnMore() {
    sender().GetExtendKeys(true);
    OpenInnerPage(kPages, kExtraPage);
  }

  void _OnStudy() { Screens::Enter(screen::CModuleVoviveStudyView, _data); }

  void Press(const LearntKey* key) { jumpNext(key->label, key->property, {}); }

  // The state flips before the check, and stays flipped when the check fails, so that the next tap asks for
  // the other code.
  void PressPower() {
    _status = _status == "1" ? "0" : "1";
    ShowPower();
    jumpNext(_status == "0" ? "关闭" : "开启", "status", _status);
  }

  void jumpNext(std::string_view label, std::string_view property, PropValue value) {
    if (_pretends) return Tips::Show("操作成功");
    if (!_gate.Admit(label, _data)) return;
    sender().SendData(property, std::move(value));
  }

  static std::string ContentPath(std::string_view child) {
    return std::string(kContent) + "/" + std::string(child);
  }

  const bool _pretends;
  LearntCodeGate _gate;
  std::string _status;  // "1" on, "0" off, as the panel last had it.
};

using enum PropertyKey::Tap;
using enum PropertyKey::Page;

// A function that the rack reports: "0" shows off, anything else on.
constexpr PropertyKey Function(std::string_view child, std::string_view property) {
  return {.child = child, .property = property, .page = UnlessZero};
}

constexpr PropertyKey Motion(std::string_view child, std::string_view property) {
  return {.child = child, .property = property, .tap = Press, .page = Fixed, .buttons = {}};
}

// A motion key that is lit while the rack reports `value` in `shows`.
constexpr PropertyKey LitMotion(std::string_view property, std::string_view shows, int value) {
  return {.child = property, .tap = Press, .page = Match, .shows = shows, .match = value};
}

// A function of a Wi-Fi rack, whose page is its value.
constexpr PropertyKey WifiFunction(std::string_view property) {
  return {.child = property, .tap = OnIfZero, .page = Value};
}

// clang-format off
constexpr PropertyKey kHltKeys[] = {
    Motion("n96", "raiseUp"), Motion("n97", "stop"), Motion("n98", "putDown"), Motion("n111", "closeAll"),
    Function("n87", "lighting"), Function("n88", "sterilize"), Function("n89", "airdrying"),
    Function("n90", "drying")};
constexpr PropertyKey kMingmengKeys[] = {
    Motion("n96", "raiseUp"), Motion("n97", "stop"), Motion("n98", "putDown"), Function("n111", "voice"),
    Function("n87", "lighting"), Function("n88", "sterilize"), Function("n89", "airdrying"),
    Function("n90", "drying")};
constexpr PropertyKey kDuyaKeys[] = {
    Motion("n96", "raiseUp"), Motion("n97", "stop"), Motion("n98", "putDown"),
    Function("n87", "lighting"), Function("n88", "sterilize"), Function("n89", "airdrying"),
    Function("n90", "drying"),
    {.child = "n80", .property = "status", .tap = Send, .value = 0, .asNumber = true, .page = Fixed}};

constexpr PropertyKey kAokeKeys[] = {
    {.child = "status", .tap = Send, .value = 0, .page = Fixed},
    WifiFunction("sterilize"), WifiFunction("lighting"), WifiFunction("airdrying"), WifiFunction("drying"),
    WifiFunction("music"),
    LitMotion("raiseUp", "operationStatus", 1), Motion("stop", "stop"), LitMotion("putDown", "operationStatus", 2)};
// The dd and ypr racks differ in how far their indicator counts.
constexpr PropertyKey kDdKeys[] = {
    LitMotion("raiseUp", "position", 3), Motion("stop", "stop"), LitMotion("putDown", "position", 4),
    WifiFunction("lighting"), WifiFunction("sterilize"), WifiFunction("airdrying"), WifiFunction("drying"),
    Motion("close", "close"),
    {.child = "position", .tap = None, .page = UpTo, .match = 2}};
constexpr PropertyKey kYprKeys[] = {
    LitMotion("raiseUp", "position", 3), Motion("stop", "stop"), LitMotion("putDown", "position", 4),
    WifiFunction("lighting"), WifiFunction("sterilize"), WifiFunction("airdrying"), WifiFunction("drying"),
    Motion("close", "close"),
    {.child = "position", .tap = None, .page = UpTo, .match = 4}};
// clang-format on

// What the aoke rack's text says beside its slider.
std::string PercentLowered(const DModelMainDeviceInfo& rack) {
  return "已下降 " + std::to_string(std::clamp(rack.GetPropertyInt("positionPercent"), 0, 100)) + "%";
}

constexpr PropertyText kAokeTexts[] = {{"positionPercentText", PercentLowered}};
// The rack's position is the slider's place, and a release where the rack is already sends nothing.
constexpr PropertySlider kAokePosition[] = {{.child = "positionPercentSlider",
                                             .property = "positionPercent",
                                             .lowest = 0,
                                             .absent = 255,
                                             .hidesWith = "positionPercentText",
                                             .sendsSame = false}};
constexpr PropertyExtraKeys kExtraKeysPage{.button = kMoreKey, .list = kExtraKeys, .controller = kPages};

// Each member of the family is known by its view's name: the panel that the row describes.
constexpr PropertyPanel HangerHLTView{.owner = kContent,
                                      .keys = kHltKeys,
                                      .titledByDevice = true,
                                      .extraKeys = kExtraKeysPage,
                                      .asksLearntCodes = true};
constexpr PropertyPanel HangerMingmengView{.owner = kContent,
                                           .keys = kMingmengKeys,
                                           .titledByDevice = true,
                                           .extraKeys = kExtraKeysPage,
                                           .asksLearntCodes = true};
constexpr PropertyPanel HangerDuyaView{
    .owner = kContent, .keys = kDuyaKeys, .voiceGuide = kGuide, .titledByDevice = true};
constexpr PropertyPanel Hanger_aokeView{
    .keys = kAokeKeys, .texts = kAokeTexts, .voiceGuide = kGuide, .sliders = kAokePosition};
constexpr PropertyPanel Hanger_ddView{.keys = kDdKeys, .voiceGuide = kGuide};
constexpr PropertyPanel Hanger_yprView{.keys = kYprKeys, .voiceGuide = kGuide};

constexpr SenderRow kDataHander{"CDataHander", CDataConsts::KDataHander, kStatusOnly};

using HanderView_BrenuReview = HanderView;

}  // namespace

void BindDryingRacks() {
  using namespace screen;
  BindPanel<HanderView>(CModuleHander, {kRacks, "晾衣架", kDataHander}, Pretends::Never);
  BindPanel<HanderView_BrenuReview>(CModuleHander_BreniReview,
                                    {"electronics-Coathanger-brenureview", "晾衣架", kDataHander},
                                    Pretends::Always);

  struct Model {
    const AnyScreenId& id;
    PanelRow row;
    const PropertyPanel& panel;
  };
  // clang-format off
  const Model models[] = {
      {CModuleHanderHLT, {kRacks, "晾衣架_华尔特", kDataHander}, HangerHLTView},
      {CModuleHangerMingmeng, {kRacks, "晾衣架_名萌", kDataHander}, HangerMingmengView},
      {CModuleHanderDuya, {kRacks, "晾衣架_杜亚", kDataHander}, HangerDuyaView},
      {CModuleHanger_aoke, {kRacks, "Hanger_aoke", SenderRow{"CDataHanger_aoke", "KDataHanger_aoke"}}, Hanger_aokeView},
      {CModuleHanger_dd, {kRacks, "Hanger_dd", SenderRow{"CDataHanger_dd", "KDataHanger_dd"}}, Hanger_ddView},
      {CModuleHanger_ypr, {kRacks, "Hanger_ypr", SenderRow{"CDataHanger_ypr", "KDataHanger_ypr"}}, Hanger_yprView},
  };
  // clang-format on
  for (const auto& [id, row, panel] : models) BindPanel<PropertyPanelView>(id, row, panel);
}

}  // namespace domovane::bath
