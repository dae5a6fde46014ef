// Two Wi-Fi bath heaters that the server drives by their properties: the huadi, a bank of keys, and the S8,
// which adds keys of three states, a timer in quarter hours and the temperature that it reports.
#include "framework/consts/request_urls.h"
#include "net/net_return.h"
#include "panels/base/property_panel.h"
#include "panels/bath/consts.h"
#include "panels/bath/heater_mirror.h"
#include "panels/bath/install.h"

namespace domovane {
namespace {

using enum PropertyKey::Tap;
using enum PropertyKey::Page;

// A whole record that is set with sending goes out as its power state alone.
template <class T>
class WifiHeater : public HeaterMirror<T> {
 public:
  using HeaterMirror<T>::HeaterMirror;

 private:
  void _RealSendData() override {
    // Success passes silently here; a reply that fails broadcasts KDataYubaConfig.
    const auto onReply = [](const Json& reply) {
      if (!CNetReturn::Succeeded(reply)) Broadcast(CDataConsts::KDataYubaConfig);
    };
    JsonArray props;
    // The base class depends on T, so its members are found only through this->; a plain
    // _controlData would not compile.
    AddOpertaionProp(props, "status", this->_controlData->GetPropertyInt("status"));
    this->Request(CAppRequestUrlConfig::remoteControll,
                  CommandBody(this->_controlData->_id, std::move(props)), this->Bind(onReply), Busy::Hidden);
  }
};

class CDataYubaHuadi : public WifiHeater<CDataYubaHuadi> {
 public:
  CDataYubaHuadi() : WifiHeater({"CDataYubaHuadi", "KDataYubaHuadi"}) {}

  static const MirroredProperty kMirrored[];
};

// Holds every property that kHuadi names, "breathtiming" included, which only the "breath" key
// reads. "purge" and "light2" are mirrored without a key of their own.
const MirroredProperty CDataYubaHuadi::kMirrored[] = {
    {"heat2"}, {"heat1"}, {"blow"},   {"breath"}, {"dryhouse"},
    {"purge"}, {"light"}, {"light2"}, {"status"}, {"breathtiming"},
};

// The S8 says nothing of its temperature and timer until it does: they read 25 and none.
class CDataYubaS8 : public WifiHeater<CDataYubaS8> {
 public:
  CDataYubaS8() : WifiHeater({"CDataYubaS8", "KDataYubaS8"}) {}

  static const MirroredProperty kMirrored[];
};

// Eight of these have a key in kS8; "temperature" has none and feeds kS8Texts instead.
const MirroredProperty CDataYubaS8::kMirrored[] = {
    {"temperature", "25"}, {"status"},    {"light"},       {"breath"}, {"washup"}, {"bathe"},
    {"dryhouse"},          {"swingwind"}, {"timing", "0"},
};

// Serves as the panel's state function, so what Mirror returns stands in for the raw record.
const DModelMainDeviceInfo& HuadiState(const DModelMainDeviceInfo& record) {
  return CDataYubaHuadi::o().Mirror(record);
}

const DModelMainDeviceInfo& S8State(const DModelMainDeviceInfo& record) {
  return CDataYubaS8::o().Mirror(record);
}

// The text goes out as it is stored, with no rounding and no unit added.
std::string ReportedTemperature(const DModelMainDeviceInfo& state) {
  return state.GetProperty("temperature");
}

// One name serves as both child and property, so the layout's component must be called exactly
// what the heater calls the property, as with "heat2".
constexpr PropertyKey Whole(std::string_view property) {
  return {.child = property, .buttons = {}};
}

// ThreeStepKey may name buttons of its own; clearing them gives these keys the same empty list as
// the Whole ones.
constexpr PropertyKey ThreeStates(std::string_view property) {
  PropertyKey key = ThreeStepKey(property, property, 0);
  key.buttons = {};
  return key;
}

// "close" is the odd one out: it sends "status" 0 on each tap, and its page is Fixed, so it does
// not follow the power state.
constexpr PropertyKey kHuadi[] = {
    Whole("heat2"),
    Whole("heat1"),
    Whole("blow"),
    Whole("dryhouse"),
    Whole("light"),
    {.child = "breath", .pageTwoWhen = "breathtiming", .buttons = {}},
    {.child = "close", .property = "status", .tap = Send, .value = 0, .page = Fixed, .buttons = {}},
};

// The ids count quarter hours.
constexpr PropertyKey::Choice kQuarters[] = {{"0", "取消"},   {"1", "15分钟"}, {"2", "30分钟"},
                                             {"3", "45分钟"}, {"4", "1小时"},  {"8", "2小时"},
                                             {"12", "3小时"}};

// "status" sends 0 whether lit or not, so this key never asks for power on. "timing" sends a count
// of quarters: picking two hours gives "8", as 8 × 15 is 120 minutes, and "0" both cancels and
// shows the unlit page.
constexpr PropertyKey kS8[] = {
    {.child = "status", .tap = Send, .value = 0, .page = IfOne, .buttons = {}},
    Whole("light"),
    Whole("dryhouse"),
    Whole("breath"),
    Whole("swingwind"),
    ThreeStates("bathe"),
    ThreeStates("washup"),
    {.child = "timing", .tap = Pick, .choices = kQuarters, .page = UnlessZero, .buttons = {}},
};

constexpr PropertyText kS8Texts[] = {{"temperature", ReportedTemperature}};

// The state comes from CDataYubaHuadi, the same module that BindWifiHeaters names as the sender.
constexpr PropertyPanel YubaViewHuadi{
    .owner = "content", .keys = kHuadi, .toggles = kOnIfOne, .state = HuadiState, .titledByDevice = true};
constexpr PropertyPanel YubaViewS8{.owner = "",
                                   .keys = kS8,
                                   .toggles = kOnIfOne,
                                   .state = S8State,
                                   .texts = kS8Texts,
                                   .titledByDevice = true};

}  // namespace

// Sender and state function must belong to the same heater: with the two senders swapped, a panel
// would draw from one module's mirror and send through the other.
void bath::BindWifiHeaters() {
  BindPanel<PropertyPanelView>(screen::CModuleYubaHuaDi,
                               {"elections-yubacorvane", "华帝浴霸", SenderOf<CDataYubaHuadi>},
                               YubaViewHuadi);
  BindPanel<PropertyPanelView>(screen::CModuleYubas8, {"elections-yubas8", "浴霸S8", SenderOf<CDataYubaS8>},
                               YubaViewS8);
}

}  // namespace domovane
