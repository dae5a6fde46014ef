// The Wi-Fi fan with a lamp: its keys, a slider each for the speed and the lamp's brightness, and a timer
// that the fan counts in hours.
#include "framework/config/application_config.h"
#include "framework/consts/data_consts.h"
#include "panels/base/property_panel.h"

namespace domovane {
namespace {

using Device = const DModelMainDeviceInfo&;
using enum PropertyKey::Tap;
using enum PropertyKey::Page;

constexpr PropertyKey OnOffKey(std::string_view child, std::string_view property) {
  return {.child = child, .property = property, .buttons = {}};
}

// A direction of the swing; the lit one turns the swing off.
constexpr PropertyKey Swing(std::string_view child, int direction) {
  return {.child = child,
          .property = "swingHorizontal",
          .tap = Send,
          .value = direction,
          .page = Match,
          .buttons = {},
          .alongWith = "swingSwitch"};
}

constexpr PropertyKey kKeys[] = {
    OnOffKey("switch", "status"),
    OnOffKey("fanSwitch", "fanSwitch"),
    OnOffKey("lightSwitch", "light"),
    OnOffKey("top", "top"),
    OnOffKey("swingWind", "swingwind"),
    OnOffKey("blow", "blow"),
    {.child = "discoloration",
     .property = "color",
     .tap = Cycle,
     .value = 4,
     .asNumber = true,
     .buttons = {}},
    {.child = "timing", .tap = Press, .page = Positive, .shows = "timingime", .buttons = {}},
    Swing("swingHorizontal0", 0),
    Swing("swingHorizontal1", 1),
    Swing("swingHorizontal2", 2),
};

std::string Hours(Device fan) {
  return "定时" + std::to_string(fan.GetPropertyInt("timingime")) + "小时";
}

constexpr PropertyText kTexts[] = {{"timingime", Hours}};
constexpr PropertyShown kShown[] = {
    {"timingime", [](Device fan) { return fan.GetPropertyInt("timingime") >= 1; }}};
constexpr PropertySlider kSliders[] = {
    {.child = "airVolumeSlider",
     .property = "volume",
     .text = "airText",
     .highest = 25,
     .onlyWhile = "fanSwitch"},
    {.child = "lightVolumeSlider",
     .property = "level",
     .text = "lightText",
     .highest = 50,
     .onlyWhile = "light"},
};

// The edition that calls the moonlight "柔风" names the fan so too.
std::string Title() {
  return CApplicationConfig::o().edition().renamesMoonlight ? "智能柔风扇" : "智能月光扇";
}

constexpr PropertyPanel FanWifiView{
    .owner = "fengshan",
    .keys = kKeys,
    .texts = kTexts,
    .helpPage = "fan_yongqi.html",
    .shown = kShown,
    .sliders = kSliders,
    .title = Title,
};

}  // namespace

void BindWifiFan() {
  BindPanel<PropertyPanelView>(
      screen::CModuleFanWifi,
      {"electronics-Fanner", "风扇", SenderRow{"CDataFanWifi", CDataConsts::KDataFanWifi}}, FanWifiView);
}

}  // namespace domovane
