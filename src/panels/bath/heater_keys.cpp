/*
 * Binds the keys of the heater's key tab and paints them from the states in CDataYuba. A tap sends
 * the opposite of a state, or a stop, and a hold sends a long press with the key's name. Show()
 * first hands the record to CDataYuba and then draws from there, so a state that the record lacks
 * is still shown. The two heat keys share a pair of press times, which tells one held key from
 * both held together.
 */
#include "panels/bath/heater_keys.h"

#include "base/log.h"
#include "framework/config/application_config.h"
#include "framework/tools/time_convert.h"
#include "panels/base/hold_key.h"
#include "panels/bath/heater_data.h"

namespace domovane {
namespace {

constexpr double kLongestTap = 1;
constexpr char kLockedPage[] = "locked";
constexpr char kFirstVersionWithLock[] = "1.1.0";

// The pages of the heater's picture.
constexpr char kVentilating[] = "ventilating";
constexpr char kStrongHeat[] = "strongHeat";
constexpr char kBlowing[] = "blowing";
constexpr char kIdle[] = "idle";
constexpr char kWeakHeat[] = "weakHeat";

bool IsOn(const std::string& state) {
  return state == "1";
}

// The page of a key or a lamp.
const char* PageOf(const std::string& state) {
  return IsOn(state) ? "on" : "off";
}

Callback<> Toggle(std::string CDataYuba::*key) {
  return Unowned([key] { CDataYuba::o().Toggle(key); });
}

void ToggleVentilation() {
  // Toggle() has to read the old state before SetBreath() overwrites it; the other way round,
  // every press would send "0".
  CDataYuba::o().Toggle(&CDataYuba::breath);
  CDataYuba::o().SetBreath("1");
}

void Stop() {
  CDataYuba::o().SendData("status", 0);
}

// A key whose hold runs the custom key that is bound to `name`.
HoldKey PressKey(std::string_view name, Callback<> onTap) {
  // The hold callback keeps only a view of `name`, so the text must outlive the key. The callers
  // pass literals.
  return {.tapSeconds = kLongestTap, .onTap = std::move(onTap), .onHold = Unowned([name] {
                                                                  CDataYuba::o().SendData("longPress", name);
                                                                })};
}

std::int64_t Now() {
  return TimeConvert::GetTimeStamp(TimeConvert::Now());
}

bool Together(std::int64_t one, std::int64_t other) {
  // Times 700 ms apart count as together, and times 1000 ms apart do not. A time of 0 is far from
  // any present one, so a key that is not down never matches.
  return std::abs(one - other) < 1000;
}

}  // namespace

const char* HeaterActivity(const CDataYuba& data) {
  // A single motor also runs for the heat, which is then the thing to show.
  const bool heatFirst = data.type == "0" && (IsOn(data.heat1) || IsOn(data.heat2));
  // With type "0", blow "1" and heat1 "1" this is skipped and the answer is "weakHeat"; with any
  // other type it is "blowing".
  if (!heatFirst && IsOn(data.blow)) return kBlowing;
  if (!heatFirst && IsOn(data.breath)) return kVentilating;
  if (IsOn(data.heat2)) return kStrongHeat;
  return IsOn(data.heat1) ? kWeakHeat : kIdle;
}

void HeaterKeys::InitView() {
  BindHoldKey(Child("lightCom"), PressKey("light", Toggle(&CDataYuba::light)));
  BindHoldKey(Child("blowCom"), PressKey("blow", Toggle(&CDataYuba::blow)));
  BindHoldKey(Child("breathCom"), PressKey("breath", ToggleVentilation));
  BindHoldKey(Child("stopCom"), PressKey("close", Stop));
  // The two presses are passed crosswise, so each key measures itself against the other.
  BindHeatKey("heat1Com", "heat1", Toggle(&CDataYuba::heat1), _weak, _strong);
  BindHeatKey("heat2Com", "heat2", Toggle(&CDataYuba::heat2), _strong, _weak);

  const auto bindPlain = [this](std::string_view child, std::string CDataYuba::*key) {
    // The layout differs by variant, so a key that it lacks is skipped.
    if (HasChild(child)) OnClick(child, Bind([key] { CDataYuba::o().Toggle(key); }));
  };
  bindPlain("childlock", &CDataYuba::safelock);
  bindPlain("swingwindCom", &CDataYuba::swingwind);
  bindPlain("autoTest", &CDataYuba::autoTest);
}

// Holding both heat keys is the heater's own gesture for the child lock, and no long press of either.
void HeaterKeys::BindHeatKey(std::string_view child, std::string_view name, Callback<> onTap, Press& own,
                             Press& other) {
  HoldKey key = PressKey(name, std::move(onTap));
  key.onPress = Bind([&own] { own = {.began = Now()}; });
  key.onRelease = Bind([&own] { own = {}; });
  // The capture copies the long press of PressKey() before the assignment replaces it.
  key.onHold = Bind([&own, &other, sendLongPress = key.onHold] {
    own.held = Now();
    if (!Together(own.began, other.began)) {
      own = {};
      // Reached when the other key is up or went down a second or more apart, so this is an
      // ordinary long press.
      sendLongPress();
    } else if (Together(own.held, other.held)) {
      CLog::Debug("开启童锁");
      own = other = {};
    }
  });
  BindHoldKey(Child(child), std::move(key));
}

void HeaterKeys::Show(const DModelMainDeviceInfo& heater) {
  CDataYuba::o().Remember(heater);
  ShowStatus();
  ShowKeys(heater);
}

void HeaterKeys::ShowStatus() {
  const CDataYuba& data = CDataYuba::o();
  // A heater with a temperature returns here, before lightShow and blowShow are touched.
  if (data.hasTemperature()) return SetText("curTempText", std::to_string(data.curTemp));
  SetPage("lightShow/c1", PageOf(data.light));
  SetPage("blowShow/c1", HeaterActivity(data));
}

void HeaterKeys::ShowKeys(const DModelMainDeviceInfo& heater) {
  const CDataYuba& data = CDataYuba::o();
  const CApplicationConfig& config = CApplicationConfig::o();
  const bool locked = IsOn(data.safelock);
  SetPage("lightCom/c1", PageOf(data.light));
  SetPage("blowCom/c1", PageOf(data.blow));
  SetPage("breathCom/c1", PageOf(data.breath));
  SetPage("heat1Com/c1", locked ? kLockedPage : PageOf(data.heat1));
  SetPage("heat2Com/c1", locked ? kLockedPage : PageOf(data.heat2));

  // A heater outside these three model groups has the lock from version 1.1.0 on.
  const bool hasLock =
      data.isNuvrel2() || data.isYongqi() || data.isFalcaro() || heater.version >= kFirstVersionWithLock;
  ShowOptionalKey("childlock", hasLock, data.safelock);
  SetVisible("childlockText", hasLock);
  ShowOptionalKey("swingwindCom", data.isNuvrel2() || data.isYongqi2() || data.isFalcaroSwing(),
                  data.swingwind);
  ShowOptionalKey("autoTest", config.SERVER_TYPE == "develop" && config.edition().heaterAutoTest,
                  data.autoTest);
}

void HeaterKeys::ShowOptionalKey(std::string_view child, bool visible, const std::string& state) {
  auto* key = FindChild<ui::Component>(child);
  if (!key) return;
  key->SetVisible(visible);
  key->SetPage("c1", PageOf(state));
}

}  // namespace domovane
