// The infrared remotes of a fan, an air cleaner and a water heater.

#include "panels/base/key_pad.h"
#include "panels/climate/consts.h"
#include "panels/climate/senders.h"

namespace domovane {
namespace {

constexpr PadKey kFanKeys[] = {
    {"n73", "TIMER"}, {"n71", "FAN_SPEED"}, {"n78", "SWING"}, {"n70", "SWING_MODE"}};
// The sender row comes from senders.h because the older page of extra keys asks the same data
// module.
constexpr KeyPad kFannerBoard = {
    .panel = {"electronics-Fanner", "电风扇-V1", kDataFanner},
    .board = "dianshan",
    .trialZoom = 92,
    .keys = {kFanKeys},
    .power = {"n80", Selected::UnlessOff},
    .pages = "c2",
    .extraKeys = {"n82", "extra", "n85/list"},
    .extraKeysOffered = Offered::OutsideTrial,
};
// Starts as a copy of kFannerBoard, so a change to the keys, power key or sender there reaches
// this board too. The lambda makes its changes while the constant is initialised, since a
// constexpr object cannot be altered afterwards.
constexpr KeyPad kFannerBoard_Review = [] {
  KeyPad pad = kFannerBoard;
  pad.panel.component = "电风扇-V2";
  // Only zoom is set here; trialZoom keeps the copied 92.
  pad.zoom = 0;
  pad.extraKeysOffered = Offered::OnceThereAreAny;
  return pad;
}();

constexpr SenderRow kDataAirCleaner{"CDataAirCleaner", CDataConsts::KDataAirCleaner, kStatusOnly};
constexpr PadKey kAirCleanerKeys[] = {
    {"timerButton", "TIMER"}, {"speedButton", "FAN_SPEED"}, {"sleepButton", "SLEEP"}, {"autoButton", "Auto"}};
constexpr KeyPad kAirCleaner = {
    .panel = {"electronics-aircleaner", "空气净化器-V1", kDataAirCleaner},
    .board = "n62",
    .trialZoom = 99,
    .keys = {kAirCleanerKeys},
    .power = {"switchButton"},
    .extraKeys = {"extraButton", "extra", "comList/list"},
};

constexpr SenderRow kDataHeater{"CDataHeater", CDataConsts::KDataHeater, kStatusOnly};
constexpr PadKey kHeaterKeys[] = {{"upButton", "TEMP+"}, {"downButton", "TEMP-"}};
// Names no board or trialZoom, so both keep the defaults of KeyPad, as extraKeysOffered does here
// and in kAirCleaner.
constexpr KeyPad kHeater = {
    .panel = {"electronics-heater", "热水器-V1", kDataHeater},
    .keys = {kHeaterKeys},
    .power = {"switchButton"},
    .extraKeys = {"extraButton", "extra", "comList/list"},
};

}  // namespace

// The two fan boards open as separate screens, yet both send through kDataFanner.
void BindClimateKeyPads() {
  BindKeyPad(screen::CModuleFanner, kFannerBoard);
  BindKeyPad(screen::CModuleFanner_Review, kFannerBoard_Review);
  BindKeyPad(screen::CModuleAirCleaner, kAirCleaner);
  BindKeyPad(screen::CModuleHeater, kHeater);
}

}  // namespace domovane
