/*
 * Links each button of the pop-up to the screen that it opens. The constructor clears the shared
 * edit pointers first, so that the picker's result is added, then wires the buttons from kChoices.
 * A tap enters the screen and closes the pop-up. The shared `type` selects both the page shown and
 * the device picker.
 */
#include "editing/screens/add_dialog.h"

#include "editing/model/editing_state.h"

namespace domovane {
namespace {

void OpenDevicePicker() {
  // Any nonzero type leads to the linkage's device picker, while the page below tests for
  // kBodySensorEditing itself. It is read at the tap, not when the pop-up is built.
  const bool linkage = CDataVoiceStudy::o().type != 0;
  Screens::Enter(linkage ? screen::CModuleBodySensorAddDeviceSecond : screen::CModuleVoiceStudyAdd);
}

void OpenWeatherPicker() {
  Screens::Enter(screen::CModuleWeatherSelect, WeatherChoices(DModelStudyFilterItem::kAnyWeather));
}

struct Choice {
  const char* button;
  void (*open)();
};

// The lambdas capture nothing, so they convert to plain function pointers and the table can be
// constexpr.
constexpr Choice kChoices[] = {
    {"n158", OpenDevicePicker},
    {"n159", [] { Screens::Enter(screen::CModuleVoiceStudyAddMore); }},
    {"n160", [] { Screens::Enter(screen::CModuleVoiceStudyAddWord); }},
    {"n168", [] { Screens::Enter(screen::CModuleDelay); }},
    {"n169", [] { Screens::Enter(screen::CModuleVoiceStudyListSuperII, {.pick = true}); }},
    {"n178", [] { Screens::Enter(screen::CModuleTimeLimit); }},
    {"n179", OpenWeatherPicker},
};

}  // namespace

VoiceAddStudyDialog::VoiceAddStudyDialog() : QELDialog("voice", "AddStudyDialog") {
  // A picker left by its back button still points at the row it was opened on.
  CDataVoiceStudy::o().ClearEditPointers();

  content().SetPage("c1",
                    CDataVoiceStudy::o().type == CDataVoiceStudy::kBodySensorEditing ? "linkage" : "all");
  for (const Choice& offer : kChoices) {
    content().OnClick(offer.button, Bind([this, open = offer.open] {
                        open();
                        Close();
                      }));
  }
  for (const char* cancel : {"btn_cancle", "blankButton"}) {
    content().OnClick(cancel, Bind(&VoiceAddStudyDialog::Dismiss));
  }
}

}  // namespace domovane
