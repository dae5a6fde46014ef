// The bathroom temperature box: a lamp of three colours, drying with its own temperature and duration, a
// heater with its own temperature, a blower of three speeds, sterilising, a socket, and six USB outlets
// that it can also switch in turn.
#include "home/model/control/commands.h"
#include "panels/base/property_panel.h"

namespace domovane {
namespace {

using Device = const DModelMainDeviceInfo&;
using enum PropertyKey::Tap;
using enum PropertyKey::Page;

constexpr int kCycling = 6;  // The bit of "usbnum" that has the outlets take turns.
constexpr std::string_view kFourButtons[] = {"n0", "n1", "n2", "n3"};

bool Cycling(Device box) {
  return (box.GetPropertyInt("usbnum") >> kCycling & 1) != 0;
}

// Off, then each colour in turn, then off again.
JsonArray LampCommand(Device box) {
  const int light = box.GetPropertyInt("light");
  const int colour = box.GetPropertyInt("lightColor");
  if (light == 1 && colour == 3) return {Operation("light", "0")};
  return {Operation("light", "1"), Operation("lightColor", std::to_string(light != 0 ? colour % 3 + 1 : 1))};
}

JsonArray BlowerCommand(Device box) {
  const int blow = box.GetPropertyInt("blow");
  const int speed = box.GetPropertyInt("blowspeed");
  if (blow == 1 && speed == 3) return {Operation("blow", "0")};
  return {Operation("blow", "1"),
          Operation("blowspeed", std::to_string(blow != 0 && speed != 0 ? speed % 3 + 1 : 1))};
}

std::string_view UsbRefusal(Device box) {
  return box.GetPropertyInt("usb") == 0 ? "请先开启USB总开关" : "";
}

std::string_view OutletRefusal(Device box) {
  if (const std::string_view refusal = UsbRefusal(box); !refusal.empty()) return refusal;
  return Cycling(box) ? "在循环开启时，不能单独操作USB开关" : "";
}

// An outlet shows its own bit only while the outlets are on and do not take turns.
template <int kBit>
int OutletPage(Device box) {
  return box.GetPropertyInt("usb") != 0 && !Cycling(box) ? box.GetPropertyInt("usbnum") >> kBit & 1 : 0;
}

int CyclingPage(Device box) {
  return box.GetPropertyInt("usb") != 0 && Cycling(box);
}

template <int kBit>
constexpr PropertyKey Outlet(std::string_view child) {
  return {.child = child,
          .property = "usbnum",
          .tap = FlipBit,
          .value = kBit,
          .asNumber = true,
          .pageBy = OutletPage<kBit>,
          .refusal = OutletRefusal};
}

constexpr PropertyKey OnOffKey(std::string_view child) {
  return {.child = child};
}

constexpr PropertyKey::Choice kDurations[] = {
    {"9", "90分钟"},   {"10", "100分钟"}, {"11", "110分钟"}, {"12", "120分钟"}, {"13", "130分钟"},
    {"14", "140分钟"}, {"15", "150分钟"}, {"16", "160分钟"}, {"17", "170分钟"}, {"18", "180分钟"}};

constexpr PropertyKey kKeys[] = {
    {.child = "light",
     .property = "lightColor",
     .buttons = kFourButtons,
     .pageBy =
         [](Device box) { return box.GetPropertyInt("light") != 0 ? box.GetPropertyInt("lightColor") : 0; },
     .command = LampCommand},
    {.child = "blow",
     .property = "blowspeed",
     .buttons = kFourButtons,
     .pageBy =
         [](Device box) { return box.GetPropertyInt("blow") != 0 ? box.GetPropertyInt("blowspeed") : 0; },
     .command = BlowerCommand},
    OnOffKey("drying"),
    OnOffKey("heat1"),
    OnOffKey("sterilize"),
    OnOffKey("plug"),
    {.child = "dryingtime", .tap = Pick, .choices = kDurations, .page = Fixed, .buttons = {}},
    // The USB key opens the outlets' own page, whose keys close it again.
    {.child = "usb", .tap = Open, .controller = "usbController", .opens = "outlets"},
    {.child = "usbPanel/cancel", .tap = Close, .page = Fixed, .buttons = {}},
    {.child = "usbPanel/usb", .property = "usb"},
    Outlet<0>("usbPanel/usb1"),
    Outlet<1>("usbPanel/usb2"),
    Outlet<2>("usbPanel/usb3"),
    Outlet<3>("usbPanel/usb4"),
    Outlet<4>("usbPanel/usb5"),
    Outlet<5>("usbPanel/usb6"),
    {.child = "usbPanel/usbCircle",
     .property = "usbnum",
     .tap = FlipBit,
     .value = kCycling,
     .asNumber = true,
     .pageBy = CyclingPage,
     .refusal = UsbRefusal},
};

std::string Duration(Device box) {
  const int units = box.GetPropertyInt("dryingtime");
  return units >= 9 && units <= 18 ? std::to_string(units * 10) + "分钟" : "--";
}

constexpr PropertyText kTexts[] = {
    {"curTemp", [](Device box) { return "当前温度 " + box.GetProperty("curTemp") + "℃"; }},
    {"dryingtime/value", Duration},
};

// The drying temperature while it dries, else the heater's while it heats.
constexpr PropertyStepper kDrying{.property = "drytemperature",
                                  .lowest = 20,
                                  .highest = 40,
                                  .pause = 0,
                                  .onlyWhile = "drying",
                                  .whenIdle = "--"};
constexpr PropertyStepper kHeating[] = {
    {.property = "heat1temperature", .lowest = 18, .highest = 25, .pause = 0, .onlyWhile = "heat1"}};

constexpr PropertyPanel TemperatureBox_meijiaView{
    .keys = kKeys, .texts = kTexts, .stepper = kDrying, .steppersWhenIdle = kHeating};

}  // namespace

void BindTemperatureBox() {
  BindPanel<PropertyPanelView>(screen::CModuleTemperatureBox_meijia,
                               {"electronics-temperatureBox", "temperatureBox_meijia",
                                SenderRow{"CDataTemperatureBox_meijia", "KDataTemperatureBox_meijia"}},
                               TemperatureBox_meijiaView);
}

}  // namespace domovane
