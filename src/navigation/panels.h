// The control panels of devices.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/core/screens.h"
#include "navigation/records.h"
#include "navigation/study_records.h"

namespace domovane {

enum class PanelMode {
  None = 0,
  Control = 1,
  Record = 2,    // The panel's state becomes an action of an automation, and nothing is sent.
  CodeTest = 3,  // Keys try the infrared code sets of a device that is being added.
};

// What a panel and its data module are entered with; CDataControl::ParamFor() makes one. Without `data`,
// as in Screens::Enter(id), the panel opens for a code test.
struct PanelParam {
  DevicePtr data;                    // The panel's own copy of the record.
  PanelMode type = PanelMode::None;  // The opener's mode; Record while an automation is being edited.
  StudyItemPtr originItem;           // The action that is being recorded anew.
  DeviceList lightControl;           // For the light panels: the device's sub-devices.
};

// The custom keys of a device, as the list of them shows.
struct CustomKeyListParam {
  DevicePtr data;
  std::vector<StudyPtr> studyList;
};

struct CustomKeyParam {
  bool isEdit = false;
  StudyPtr data;
};

struct DModelStudyProp;

// The long press that a custom key is bound to; null leaves it unbound.
struct LongPressParam {
  std::shared_ptr<const DModelStudyProp> bound;
};

struct DModelSwitchLight;

// A light of a switch panel's key, to be named while it blinks.
struct LightNameParam {
  DevicePtr light;
  std::string controlId;  // The panel.
};

// One key of a panel: the overview's own entry, so that what the key's page learns shows there too.
struct SwitchKeyParam {
  DevicePtr data;  // The panel.
  std::shared_ptr<DModelSwitchLight> light;
};

// A ducted air conditioner's timer to edit, null for a new one, and the air conditioner.
struct AirDuctedTimerEditParam {
  StudyPtr data;
  DevicePtr device;
};

// The code family of a drying rack that is being added under a radio bridge: 1, 2 or 3.
struct MorvelaAddParam {
  std::optional<int> type;
};

struct MatchChannelParam {
  std::string deviceId;
  int spId = 0;
};

namespace screen {

// Lights and switches.
DOMOVANE_SCREEN(CModuleLight, PanelParam);
DOMOVANE_SCREEN(CModuleLightIR, PanelParam);
DOMOVANE_SCREEN(CModuleCustomControl, PanelParam);
DOMOVANE_SCREEN(CModuleColorLightView, PanelParam);
DOMOVANE_SCREEN(CModuleColorLightQel, PanelParam);
DOMOVANE_SCREEN(CModuleControlLightView, DevicePtr);
DOMOVANE_SCREEN(CModuleControlLightV2View, DevicePtr);
DOMOVANE_SCREEN(CModuleControlLightInfoView, DevicePtr);
DOMOVANE_SCREEN(CModuleControlLightAddView, DevicePtr);        // Null adds the panel whose code was scanned.
DOMOVANE_SCREEN(CModuleControlLightAddSusView, std::string);   // The panel's number of keys, as text.
DOMOVANE_SCREEN(CModuleControlLightAddFailView, std::string);  // The same.
DOMOVANE_SCREEN(CModuleControlLightUpdateNameView, LightNameParam);
DOMOVANE_SCREEN(CModuleControlLightEditView, DevicePtr);
DOMOVANE_SCREEN(CModuleControlLightEdit2View, SwitchKeyParam);
DOMOVANE_SCREEN(CModuleControlLightEdit3View, DevicePtr);  // A light, with the keys that drive it.
DOMOVANE_SCREEN(CModuleLightSlaveListView, DevicePtr);

// Radio bridges and learnt codes.
DOMOVANE_SCREEN(CModuleVoviveInfoView, DevicePtr);
DOMOVANE_SCREEN(CModuleVoviveStudyView, DevicePtr);
DOMOVANE_SCREEN(CModuleMusicBoxIRLearning, DevicePtr);

// Custom keys. The pages after the first share the key that CDataVoiceStudy holds.
DOMOVANE_SCREEN(CModuleCustomListView, CustomKeyListParam);
DOMOVANE_SCREEN(CModuleCustomButtonEditView, CustomKeyParam);
DOMOVANE_SCREEN(CModuleCustomButtonAddView1, CustomKeyParam);
DOMOVANE_SCREEN(CModuleCustomButtonAddView4);
DOMOVANE_SCREEN(CModuleCustomButtonAddView5);
DOMOVANE_SCREEN(CModuleCustomButtonLongPressView, LongPressParam);

// Bathroom and laundry.
DOMOVANE_SCREEN(CModuleYuba, PanelParam);
DOMOVANE_SCREEN(CModuleYubas8, PanelParam);
DOMOVANE_SCREEN(CModuleYubaCorvane, PanelParam);
DOMOVANE_SCREEN(CModuleYubaCorvane8, PanelParam);
DOMOVANE_SCREEN(CModuleYubaHuaDi, PanelParam);
DOMOVANE_SCREEN(CModuleBathHeater_corvaneQS080, PanelParam);
DOMOVANE_SCREEN(CModuleBathHeater_corvaneQS097, PanelParam);
DOMOVANE_SCREEN(CModuleBathHeater_demo, PanelParam);
DOMOVANE_SCREEN(CModuleBathHeater_feidiao, PanelParam);
DOMOVANE_SCREEN(CModuleBathHeater_mcl, PanelParam);
DOMOVANE_SCREEN(CModuleBathHeater_mcl2, PanelParam);
DOMOVANE_SCREEN(CModuleBathHeater_mige, PanelParam);
DOMOVANE_SCREEN(CModuleBathHeater_outaman, PanelParam);
DOMOVANE_SCREEN(CModuleBathHeater_pinge, PanelParam);
DOMOVANE_SCREEN(CModuleBathHeater_pinge2, PanelParam);
DOMOVANE_SCREEN(CModuleBathHeater_scene, PanelParam);
DOMOVANE_SCREEN(CModuleBathHeater_yulin, PanelParam);
DOMOVANE_SCREEN(CModuleBathHeater_zhouju, PanelParam);
// A bath heater's setting pages, which the device information page opens with the heater's record.
DOMOVANE_SCREEN(CModuleSwingwindAngle, DevicePtr);
DOMOVANE_SCREEN(CModuleTargetTemperature, DevicePtr);
DOMOVANE_SCREEN(CModuleBathType, DevicePtr);
// The earlier form of the common bath-heater panel, which no screen enters: opened by its id.
DOMOVANE_SCREEN(YubaViewold, PanelParam);
DOMOVANE_SCREEN(CModuleHander, PanelParam);
DOMOVANE_SCREEN(CModuleHanderHLT, PanelParam);
DOMOVANE_SCREEN(CModuleHanderDuya, PanelParam);
DOMOVANE_SCREEN(CModuleHanger_aoke, PanelParam);
DOMOVANE_SCREEN(CModuleHanger_dd, PanelParam);
DOMOVANE_SCREEN(CModuleHanger_ypr, PanelParam);
DOMOVANE_SCREEN(CModuleHangerMingmeng, PanelParam);
DOMOVANE_SCREEN(CModuleMorvelaHanger, PanelParam);
DOMOVANE_SCREEN(CModuleHander_BreniReview, PanelParam);
DOMOVANE_SCREEN(CModuleMorvelaAddView1, DevicePtr);  // A rack under this radio bridge.
DOMOVANE_SCREEN(CModuleMorvelaAddView2, MorvelaAddParam);
DOMOVANE_SCREEN(CModuleTowelRackRemu, PanelParam);
DOMOVANE_SCREEN(CModuleWaterHeater_ylds, PanelParam);
DOMOVANE_SCREEN(CModuleSceneSelecor_corvane, PanelParam);
DOMOVANE_SCREEN(CModuleSceneSelector_corvane4, PanelParam);
DOMOVANE_SCREEN(CModuleSceneSelector_corvane6, PanelParam);

// Climate.
DOMOVANE_SCREEN(CModuleAirCondition, PanelParam);
DOMOVANE_SCREEN(CModuleAir, PanelParam);  // The older board; nothing opens it.
DOMOVANE_SCREEN(CModuleFanner, PanelParam);
DOMOVANE_SCREEN(CModuleFanner_Review, PanelParam);
DOMOVANE_SCREEN(CModuleFannerExtend, DevicePtr);  // The older page of extra keys; nothing opens it.
DOMOVANE_SCREEN(CModuleFanWifi, PanelParam);
DOMOVANE_SCREEN(CModuleFireplace, PanelParam);
DOMOVANE_SCREEN(CModuleHeater, PanelParam);
DOMOVANE_SCREEN(CModuleAirCleaner, PanelParam);
DOMOVANE_SCREEN(CModuleStoveMars, PanelParam);
DOMOVANE_SCREEN(CModuleTemperatureBox_meijia, PanelParam);
DOMOVANE_SCREEN(CModuleCoolMasterZH, PanelParam);
DOMOVANE_SCREEN(CModuleCoolMasterKL, PanelParam);
DOMOVANE_SCREEN(CModuleAirDuctedTimer, DevicePtr);
DOMOVANE_SCREEN(CModuleAirDuctedTimerEdit, AirDuctedTimerEditParam);

// Audio and video.
DOMOVANE_SCREEN(CModuleTelevision, PanelParam);
DOMOVANE_SCREEN(CModuleSetTopBox, PanelParam);
DOMOVANE_SCREEN(CModuleBox, PanelParam);
DOMOVANE_SCREEN(CModuleDVD, PanelParam);
DOMOVANE_SCREEN(CModulePowerAmplifier, PanelParam);
DOMOVANE_SCREEN(CModuleProjector, PanelParam);
DOMOVANE_SCREEN(CModuleSLRCamera, PanelParam);
DOMOVANE_SCREEN(CModuleMatchChannel, MatchChannelParam);
// The older television board, and the pages that it opens; and the projector's older page of extra keys.
DOMOVANE_SCREEN(CModuleTV, PanelParam);
DOMOVANE_SCREEN(CModuleNumberPad);
DOMOVANE_SCREEN(CModuleChannelPad);
DOMOVANE_SCREEN(CModuleProjectorExtend, DevicePtr);

// Openings and the rest.
DOMOVANE_SCREEN(CModuleCurtains, PanelParam);
DOMOVANE_SCREEN(CModuleTheatreCurtain, PanelParam);
DOMOVANE_SCREEN(CModuleWindowOpenerView, PanelParam);
DOMOVANE_SCREEN(CModuleCurtains_BrenuReview, PanelParam);
DOMOVANE_SCREEN(CModuleWindowOpenerView_BrenuReview, PanelParam);
DOMOVANE_SCREEN(CModuleDoor, PanelParam);
DOMOVANE_SCREEN(CModuleWin, PanelParam);
DOMOVANE_SCREEN(CModuleCustomSP, PanelParam);
DOMOVANE_SCREEN(CModuleSweeperRobot, PanelParam);
DOMOVANE_SCREEN(CModuleCubeView, PanelParam);
DOMOVANE_SCREEN(CModuleBed, PanelParam);
DOMOVANE_SCREEN(CModuleSwitchPanel_corvane, PanelParam);
DOMOVANE_SCREEN(CModuleDectorSetting, PanelParam);
DOMOVANE_SCREEN(CModuleControlLightVHAView, DevicePtr);
DOMOVANE_SCREEN(CModulePlugHaView, DevicePtr);
DOMOVANE_SCREEN(CModuleRobot, DevicePtr);
DOMOVANE_SCREEN(CModuleRobotPointAdd, DevicePtr);
DOMOVANE_SCREEN(CModuleThHaView, DevicePtr);

}  // namespace screen
}  // namespace domovane
