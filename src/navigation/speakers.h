// Smart speakers.
#pragma once

#include "framework/core/screens.h"
#include "navigation/provisioning.h"

namespace domovane {

// What the pages of the maker speaker's set-up hand on to each other.
struct SoundBoxSetup {
  SetupType type = SetupType::None;
  bool ap = false;      // By the speaker's access point, not by smart-link.
  int errorType = 0;    // A fail code of CDataSoundBox.
  std::string address;  // Of the speaker that is told the network over Bluetooth.
};

// Which of a speaker's two settings its settings page shows.
struct SoundBoxSettingParam {
  static constexpr int kQuietHours = 1;
  static constexpr int kSingleWake = 2;

  DevicePtr data;
  int boxSettingType = kQuietHours;
};

namespace screen {

DOMOVANE_SCREEN(CModuleSoundBoxInitChoseView, SetupType);
DOMOVANE_SCREEN(CModuleSoundBoxInitView3, SoundBoxSetup);
DOMOVANE_SCREEN(CModuleSoundBoxInitViewFail, SoundBoxSetup);
DOMOVANE_SCREEN(CModuleSoundBoxInitViewSuc);
DOMOVANE_SCREEN(CModuleSoundBoxAPInitView, SoundBoxSetup);
DOMOVANE_SCREEN(CModuleSoundBoxAPInit2View, SoundBoxSetup);
DOMOVANE_SCREEN(CModuleSoundBoxInitView1, SetupType);
DOMOVANE_SCREEN(CModuleSoundBoxInitView2, SetupType);
DOMOVANE_SCREEN(CModuleSoundBoxInitView31, SoundBoxSetup);
DOMOVANE_SCREEN(CModuleSoundBoxInitViewblue, SetupType);
DOMOVANE_SCREEN(CModuleSoundBoxVeskInitView1, SetupType);
DOMOVANE_SCREEN(CModuleSoundBoxVeskInitView2, SetupType);
DOMOVANE_SCREEN(CModuleSoundBoxVeskInitView3, SoundBoxSetup);
DOMOVANE_SCREEN(CModuleSoundBoxVeskInitViewFail, SoundBoxSetup);
DOMOVANE_SCREEN(CModuleSoundBoxVeskInitViewSuc);
DOMOVANE_SCREEN(CModuleDuerInitView1, SetupType);
DOMOVANE_SCREEN(CModuleDuerInitView2, SetupType);
DOMOVANE_SCREEN(CModuleDuerInitView3, SetupType);
DOMOVANE_SCREEN(CModuleDuerInitViewFail, std::string);  // the reason; empty keeps the page's own
DOMOVANE_SCREEN(CModuleDuerInitViewSuc, SetupType);
DOMOVANE_SCREEN(CModuleDuerInitApView, SetupType);
DOMOVANE_SCREEN(CModuleSoundBoxXiaoduIntro,
                std::string);  // "BAIDU", "TIANMAO", "XIAOAI" or a page's address.

DOMOVANE_SCREEN(CModuleSoundbox, DevicePtr);
DOMOVANE_SCREEN(CModuleSoundboxBaidu, DevicePtr);
DOMOVANE_SCREEN(CModuleSoundBoxFuckoff, SoundBoxSettingParam);
DOMOVANE_SCREEN(CModuleSoundBoxBlueToothView, DevicePtr);
// The pop-up of a speaker's Bluetooth source: connect or disconnect.
DOMOVANE_SCREEN(SoundBluetoothDialog, DevicePtr);

}  // namespace screen
}  // namespace domovane
