// The infrared remotes of a DVD player, a TV box, an amplifier, a projector, a sweeper robot and a camera.

#include "panels/media/consts.h"
#include "panels/media/screen_keys.h"

namespace domovane {
namespace {

constexpr SenderRow kDataDVD{"CDataDVD", CDataConsts::KDataDVD, kStatusOnly};
// Pairs of a component and the command its key stands for. Component names belong to one page
// alone: "n140" is T_UP here and T_LEFT on the projector, so these tables cannot be swapped
// between pads.
constexpr PadKey kDvdKeys[] = {
    {"n146", "T_VOL_UP"},     {"n147", "T_VOL_DOWN"}, {"n140", "T_UP"},       {"n141", "T_DOWN"},
    {"n143", "T_LEFT"},       {"n142", "T_RIGHT"},    {"n144", "T_OK"},       {"n148", "PREVIOUS"},
    {"n149", "NEXT"},         {"n150", "PLAY"},       {"n155", "STOP"},       {"n156", "REWIND"},
    {"n157", "FAST_FORWARD"}, {"n153", "T_MENU"},     {"n154", "OPEN/CLOSE"},
};
// Designated initializers must follow the order in which KeyPad declares its fields, and a field
// left out keeps its default. The digit names carry no digit of their own, so their position tells
// them apart: "n114" has to stay ahead of "n105".
constexpr KeyPad kDVDBoard = {
    .panel = {"electronics-DVD", "DVD-V1", kDataDVD},
    .board = "n177",
    .trialZoom = 95,
    .keys = {kDvdKeys},
    .power = {"n166", Selected::UnlessOff},
    .mute = {"n167"},
    .pages = "c2",
    .extraKeys = {"n168", "extra", "n174/list"},
    .extraKeysOffered = Offered::OutsideTrial,
    .digits = {"n152", "digits", "n172"},
    .digitNames = {"n114", "n105", "n106", "n107", "n108", "n109", "n110", "n111", "n112", "n113"},
    .digitsOffered = Offered::OutsideTrial,
};

constexpr SenderRow kDataBox{"CDataBox", CDataConsts::KDataBox, kStatusOnly};
constexpr PadKey kBoxKeys[] = {{"menuButton", "T_MENU"}};
// Puts three tables together: the shared cursor and screen keys, and the menu key that this box
// adds. The sweeper robot uses the same cursor table, so a change to it reaches both pads. Unlike
// the other pads with a power key, this one leaves the key's Selected setting at its default.
constexpr KeyPad kBoxBoard = {
    .panel = {"electronics-box", "盒子-V1", kDataBox},
    .board = "n140",
    .trialZoom = 95,
    .keys = {kCursorKeys, kScreenKeys, kBoxKeys},
    .power = {"closeButton"},
    .mute = {"muteButton"},
    .extraKeys = {"extraButton", "extra", "extraList"},
    .extraKeysOffered = Offered::OutsideTrial,
};

constexpr SenderRow kDataPowerAmplifier{"CDataPowerAmplifier", CDataConsts::KDataPowerAmplifier, kStatusOnly};
constexpr PadKey kAmplifierKeys[] = {
    {"n118", "T_VOL_UP"}, {"n119", "T_VOL_DOWN"}, {"n121", "T_UP"}, {"n122", "T_DOWN"},
    {"n124", "T_LEFT"},   {"n123", "T_RIGHT"},    {"n125", "T_OK"}, {"n128", "PREVIOUS"},
    {"n129", "NEXT"},     {"n130", "PLAY"},       {"n132", "STOP"}, {"n136", "DISPLAY"},
    {"n135", "T_MENU"},
};
// The trial zoom is 90 here, where the other boards that set one have 95.
constexpr KeyPad kPowerAmplifierBoard = {
    .panel = {"electronics-Poweramplifier", "功放-V1", kDataPowerAmplifier},
    .board = "n116",
    .trialZoom = 90,
    .keys = {kAmplifierKeys},
    .power = {"n116", Selected::UnlessOff},
    .mute = {"n117"},
    .pages = "c2",
    .extraKeys = {"n137", "extra", "n140/list"},
    .extraKeysOffered = Offered::OutsideTrial,
};

constexpr SenderRow kDataProjector{"CDataProjector", CDataConsts::KDataProjector, kStatusOnly};
// The commands largely match the amplifier's, but the components do not: "n135" is T_VOL_DOWN here
// and T_MENU there.
constexpr PadKey kProjectorKeys[] = {
    {"n134", "T_VOL_UP"}, {"n135", "T_VOL_DOWN"}, {"n137", "T_UP"},
    {"n138", "T_DOWN"},   {"n140", "T_LEFT"},     {"n139", "T_RIGHT"},
    {"n141", "T_OK"},     {"n143", "T_RETURN"},   {"n145", "T_MENU"},
};
// This pad and the sweeper robot's set `records`; the other four leave it at its default.
constexpr KeyPad kProjectorBoard = {
    .panel = {"electronics-Projector", "投影仪-V1", kDataProjector},
    .board = "mixbox",
    .trialZoom = 95,
    .keys = {kProjectorKeys},
    .power = {"n132", Selected::UnlessOff},
    .mute = {"n133"},
    .pages = "c2",
    .extraKeys = {"n146", "extra", "n150/list"},
    .extraKeysOffered = Offered::OutsideTrial,
    .records = true,
};

constexpr SenderRow kDataSweeperRobot{"CDataSweeperRobot", CDataConsts::KDataSweeperRobot, kStatusOnly};
// "POWER" is an ordinary key of this table, apart from the "closeButton" that the pad names as its
// power key.
constexpr PadKey kSweeperKeys[] = {{"n21", "MODE"}, {"n20", "POWER"}};
// Names no board, and so sets no trial zoom either; mute and extra keys are left out as well.
constexpr KeyPad kSweeperRobotBoard = {
    .panel = {"electronics-SweeperRobot", "扫地机器人", kDataSweeperRobot},
    .keys = {kCursorKeys, kSweeperKeys},
    .power = {"closeButton", Selected::UnlessOff},
    .records = true,
};

constexpr SenderRow kDataCamera{"CDataCamera", CDataConsts::KDataCamera, kStatusOnly};
constexpr PadKey kShutterKey[] = {{"shutterButton", "P_KEY"}};
// The shutter is the one fixed key, and further commands come through the extra list. With
// extraKeysOffered left out, the default applies, not the OutsideTrial of the DVD, box, amplifier
// and projector pads.
constexpr KeyPad kSLRCamera = {
    .panel = {"electronics-camera", "单反-V1", kDataCamera},
    .keys = {kShutterKey},
    .extraKeys = {"extraButton", "extra", "comList/list"},
};

}  // namespace

// The pads are local to this file, so a new one reaches the app only through a line here that ties
// it to its screen. They are constants with static storage and outlive the binding.
void BindMediaKeyPads() {
  BindKeyPad(screen::CModuleSLRCamera, kSLRCamera);
  BindKeyPad(screen::CModuleDVD, kDVDBoard);
  BindKeyPad(screen::CModuleBox, kBoxBoard);
  BindKeyPad(screen::CModulePowerAmplifier, kPowerAmplifierBoard);
  BindKeyPad(screen::CModuleProjector, kProjectorBoard);
  BindKeyPad(screen::CModuleSweeperRobot, kSweeperRobotBoard);
}

}  // namespace domovane
