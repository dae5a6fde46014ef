// Every server route and HTTP path. The servers expect these spellings, slips included.
#pragma once

#include <string>

namespace domovane {

struct CAppRequestUrlConfig {
  // Signing in
  static constexpr char login[] = "connector.userEntryHandler.login";
  static constexpr char auth[] = "connector.userEntryHandler.auth";
  static constexpr char addSonAccount[] = "connector.userEntryHandler.addSonAccount";
  static constexpr char removeSonAccount[] = "connector.userEntryHandler.removeSonAccount";

  // The user and his commands
  static constexpr char userSaySomething[] = "main.userHandler.userSaySomething";
  static constexpr char study[] = "main.userHandler.study";
  static constexpr char studyList[] = "main.userHandler.studyList";
  static constexpr char remoteControll[] = "main.userHandler.remoteControll";
  static constexpr char runStudy[] = "main.userHandler.runStudy";
  static constexpr char updatePassword[] = "main.userHandler.updatePassword";
  static constexpr char userWordsConfirmList[] = "main.userHandler.userWordsConfirmList";
  static constexpr char findStudy[] = "main.userHandler.findStudy";
  static constexpr char studyDelete[] = "main.userHandler.deleteStudyItem";
  static constexpr char getDeviceKeyStudyList[] = "main.userHandler.deviceKeyStudyList";
  static constexpr char getRelativeAccount[] = "main.userHandler.associatedAccount";
  static constexpr char updateNickName[] = "main.userHandler.setNickName";
  static constexpr char getUserWordsHistory[] = "main.userHandler.userWordsHistory";

  // Voice and timers
  static constexpr char deviceHumanDetetionInstList[] = "main.voiceHandler.deviceHumanDetetionInstList";
  static constexpr char soundboxUseBind[] = "main.voiceHandler.soundboxUseBind";
  static constexpr char deleteTiming[] = "main.voiceHandler.deleteTiming";
  static constexpr char setAllTimingStateNormal[] = "main.voiceHandler.setAllTimingStateNormal";
  static constexpr char checkTiming[] = "main.voiceHandler.checkTiming";
  static constexpr char appToSoundBox[] = "main.voiceHandler.appToSoundBox";
  static constexpr char studyCommandList[] = "main.voiceHandler.deviceInstList";
  static constexpr char getTimingList[] = "main.voiceHandler.timingList";
  static constexpr char editTimingInfo[] = "main.voiceHandler.editTiming";
  static constexpr char addTimingInfo[] = "main.voiceHandler.addTiming";

  // Notices
  static constexpr char getNoticeList[] = "main.noticeHandler.getNoticeList";
  static constexpr char getNoticeNotReadCount[] = "main.noticeHandler.getNoticeNotReadCount";
  static constexpr char setNoticeRead[] = "main.noticeHandler.setNoticeRead";
  static constexpr char deleteNotice[] = "main.noticeHandler.deleteNotice";

  // Devices
  static constexpr char timingOpen[] = "main.deviceHandler.timingOpen";
  static constexpr char getExtraKeys[] = "main.deviceHandler.getExtraKeys";
  static constexpr char getDeviceTypes[] = "main.deviceHandler.getDeviceTypes";
  static constexpr char getKKServicProvider[] = "main.deviceHandler.getKKServicProvider";
  static constexpr char getKKIPTV[] = "main.deviceHandler.getKKIPTV";
  static constexpr char getKKServiceProviderRemote[] = "main.deviceHandler.getKKServiceProviderRemote";
  static constexpr char addSubDevice[] = "main.deviceHandler.addSubDevice";
  static constexpr char addPlatformDevice[] = "main.deviceHandler.addPlatformDevice";
  static constexpr char addBed[] = "main.deviceHandler.addBed";
  static constexpr char updateRobotStatus[] = "main.deviceHandler.updateRobotStatus";
  static constexpr char swingwindType[] = "main.deviceHandler.swingwindType";
  static constexpr char sendTestIrCode[] = "main.deviceHandler.sendTestIrCode";
  static constexpr char sendTestIrCodeWithProps[] = "main.deviceHandler.sendTestIrCodeWithProps";
  static constexpr char getKuKongExtraData[] = "main.deviceHandler.getKuKongExtraData";
  static constexpr char sendTestIrCodeKukong[] = "main.deviceHandler.sendTestIrCodeKukong";
  static constexpr char addDeviceStudyData[] = "main.deviceHandler.addDeviceStudyData";
  static constexpr char getDeviceBrands[] = "main.deviceHandler.getDeviceBrands";
  static constexpr char getKKDeviceBrand[] = "main.deviceHandler.getKKDeviceBrand";
  static constexpr char getDeviceModels[] = "main.deviceHandler.getDeviceModels";
  static constexpr char getKKDeviceBrandRemote[] = "main.deviceHandler.getKKDeviceBrandRemote";
  static constexpr char getKKIrSateliteRids[] = "main.deviceHandler.getKKIrSateliteRids";
  static constexpr char getKKIPTVRemote[] = "main.deviceHandler.getKKIPTVRemote";
  static constexpr char getLastSensorDatas[] = "main.deviceHandler.getLastSensorDatas";
  static constexpr char getSwitchBindList[] = "main.deviceHandler.getSwitchBindList";
  static constexpr char getLightBindList[] = "main.deviceHandler.getLightBindList";
  static constexpr char bindSwitchToLight[] = "main.deviceHandler.bindSwitchToLight";
  static constexpr char unbindSwitchToLight[] = "main.deviceHandler.unbindSwitchToLight";
  static constexpr char removeSubDevice[] = "main.deviceHandler.removeSubDevice";
  static constexpr char addControlLight[] = "main.deviceHandler.addControlLight";
  static constexpr char getControlLightInfo[] = "main.deviceHandler.getControlLightInfo";
  static constexpr char remoteControlLight[] = "main.deviceHandler.remoteControlLight";
  static constexpr char updateDeviceName[] = "main.deviceHandler.updateDeviceName";
  static constexpr char testLight[] = "main.deviceHandler.testLight";
  static constexpr char registerControlLight[] = "main.deviceHandler.registerControlLight";
  static constexpr char bindLight[] = "main.deviceHandler.bindLight";
  static constexpr char unbindLight[] = "main.deviceHandler.unbindLight";
  static constexpr char setDeviceType[] = "main.deviceHandler.setDeviceType";
  static constexpr char getRecycleDeviceList[] = "main.deviceHandler.getRecycleDeviceList";
  static constexpr char rebindRecycleDevice[] = "main.deviceHandler.rebindRecycleDevice";
  static constexpr char removeRecycleDevice[] = "main.deviceHandler.removeRecycleDevice";
  static constexpr char getDeviceConfig[] = "main.deviceHandler.getDeviceConfig";
  static constexpr char deviceStudyList[] = "main.deviceHandler.deviceStudyList";
  static constexpr char getPlatformDeviceInitConfig[] = "main.deviceHandler.getPlatformDeviceInitConfig";
  static constexpr char getCanTriggerItems[] = "main.deviceHandler.getCanTriggerItems";
  static constexpr char addZigbeeSubDevice[] = "main.deviceHandler.addZigbeeSubDevice";
  static constexpr char stopAddZigbeeSubDevice[] = "main.deviceHandler.stopAddZigbeeSubDevice";
  static constexpr char getAddZigbeeStatus[] = "main.deviceHandler.getAddZigbeeStatus";
  static constexpr char rejoinNetwork[] = "main.deviceHandler.rejoinNetwork";
  static constexpr char getHumanDetectionControlItems[] = "main.deviceHandler.getHumanDetectionControlItems";
  static constexpr char getHumanDetectionTriggerProps[] = "main.deviceHandler.getHumanDetectionTriggerProps";
  static constexpr char setAirconditionDuctedTiming[] = "main.deviceHandler.setAirconditionDuctedTiming";
  static constexpr char getAirconditionDuctedTiming[] = "main.deviceHandler.getAirconditionDuctedTiming";
  static constexpr char deleteAirconditionDuctedTiming[] =
      "main.deviceHandler.deleteAirconditionDuctedTiming";
  static constexpr char addPlatformDevicePrev[] = "main.deviceHandler.addPlatformDevicePrev";
  static constexpr char setDeviceRoomName[] = "main.deviceHandler.setDeviceRoomName";
  static constexpr char deleteDevice[] = "main.deviceHandler.removeDevices";
  static constexpr char moveDevice[] = "main.deviceHandler.moveDeviceToGrid";
  static constexpr char getChannelList[] = "main.deviceHandler.getTVChannels";
  static constexpr char adddevice[] = "main.deviceHandler.addDevice";
  static constexpr char deviceversion[] = "main.deviceHandler.deviceVersion";
  static constexpr char updatedevice[] = "main.deviceHandler.updateDeviceVersion";

  // Homes
  static constexpr char addHome[] = "main.homeHandler.addHome";
  static constexpr char addCenterBox[] = "main.homeHandler.addCenterBox";
  static constexpr char addTerminal[] = "main.homeHandler.addTerminal";
  static constexpr char reRegisterTerminal[] = "main.homeHandler.reRegisterTerminal";
  static constexpr char deleteTerminal[] = "main.homeHandler.deleteTerminal";
  static constexpr char setHomeWifi[] = "main.homeHandler.setHomeWifi";
  static constexpr char getHomewifis[] = "main.homeHandler.getHomewifis";
  static constexpr char bindCenterBoxToLayer[] = "main.homeHandler.bindCenterBoxToLayer";
  static constexpr char bindTerminalToHomeGrid[] = "main.homeHandler.bindTerminalToHomeGrid";
  static constexpr char getHomeGridList[] = "main.homeHandler.getHomeGridList";
  static constexpr char getUserHomeTitle[] = "main.homeHandler.getUserHomeTitle";
  static constexpr char getDeviceListByGridId[] = "main.homeHandler.getDeviceListByGridId";
  static constexpr char addTerminalV2[] = "main.homeHandler.addTerminalV2";
  static constexpr char addLayer[] = "main.homeHandler.addLayer";
  static constexpr char addGrid[] = "main.homeHandler.addGrid";
  static constexpr char removeGrid[] = "main.homeHandler.removeGrid";
  static constexpr char updateGridName[] = "main.homeHandler.updateGridName";
  static constexpr char removeTerminal[] = "main.homeHandler.removeTerminal";
  static constexpr char removeCenterBox[] = "main.homeHandler.removeCenterBox";
  static constexpr char removeLayer[] = "main.homeHandler.removeLayer";
  static constexpr char updateHomeInfo[] = "main.homeHandler.updateHomeInfo";
  static constexpr char setFullHomesName[] = "main.homeHandler.setFullHomesName";
  static constexpr char getFullHomesName[] = "main.homeHandler.getFullHomesName";
  static constexpr char getCenterBoxOrTerminalWifi[] = "main.homeHandler.getCenterBoxOrTerminal";
  static constexpr char setCenterBoxOrTerminalWifi[] = "main.homeHandler.preserveWif";

  // Cameras
  static constexpr char getSonAccessToken[] = "main.ysHandler.getSonAccessToken";
  static constexpr char setHomeDeviceDefence[] = "main.ysHandler.setHomeDeviceDefence";
  static constexpr char addDeviceSuccess[] = "main.ysHandler.addDeviceSuccess";
  static constexpr char ysAddDevice[] = "main.ysHandler.ysAddDevice";
  static constexpr char ysDeviceRecovery[] = "main.ysHandler.ysDeviceRecovery";
  static constexpr char realDeleteDevice[] = "main.ysHandler.realDeleteDevice";
  static constexpr char ysUpdateStatus[] = "main.ysHandler.ysUpdateStatus";
  static constexpr char ysUpdateDevice[] = "main.ysHandler.ysUpdateDevice";
  static constexpr char ipcOff[] = "main.ysHandler.ipcOff";
  static constexpr char ipcOn[] = "main.ysHandler.ipcOn";
  static constexpr char deviceMirrorPtz[] = "main.ysHandler.deviceMirrorPtz";
  static constexpr char setDeviceDefence[] = "main.ysHandler.setDeviceDefence";
  static constexpr char detectorName[] = "main.ysHandler.detectorName";
  static constexpr char setDetectorStatus[] = "main.ysHandler.setDetectorStatus";
  static constexpr char ysDeviceTorRecovery[] = "main.ysHandler.ysDeviceTorRecovery";
  static constexpr char deleteDetector[] = "main.ysHandler.deleteDetector";
  static constexpr char getIpcBindableList[] = "main.ysHandler.getIpcBindableList";
  static constexpr char setIpcRelation[] = "main.ysHandler.setIpcRelation";
  static constexpr char setCancelAlarm[] = "main.ysHandler.setCancelAlarm";
  static constexpr char getListCamera[] = "main.ysHandler.getlistCamera";

  // Television channels
  static constexpr char saveEPGChannelSetAndBindSTB[] = "main.epgHandler.saveEPGChannelSetAndBindSTB";

  // Security detections
  static constexpr char addDetection[] = "main.detectionHandler.addDetection";
  static constexpr char deleteDetection[] = "main.detectionHandler.deleteDetection";
  static constexpr char editDetection[] = "main.detectionHandler.editDetection";
  static constexpr char openDetection[] = "main.detectionHandler.openDetection";

  // Smart locks
  static constexpr char uploadBuilding[] = "main.lockHandler.uploadBuilding";
  static constexpr char cyclePassword[] = "main.lockHandler.cyclePassword";
  static constexpr char passwordList[] = "main.lockHandler.passwordList";
  static constexpr char verifyPassword[] = "main.lockHandler.verifyPassword";
  static constexpr char delPassword[] = "main.lockHandler.delPassword";
  static constexpr char addPassword[] = "main.lockHandler.addPassword";
  static constexpr char changePassword[] = "main.lockHandler.changePassword";
  static constexpr char lockPassword[] = "main.lockHandler.lockPassword";

  // HTTP paths of the app server
  static constexpr char httpVersionCheck[] = "checkAppVersion";
  static constexpr char httpFloorList[] = "getFloorList";
  static constexpr char httpqueryFloorList[] = "queryFloorList";
  static constexpr char httpAreaList[] = "getAreaList";
  static constexpr char httpRegister[] = "register";
  static constexpr char httpSendVerify[] = "sendVerify";
  static constexpr char httpGetYsinfo[] = "ysinfodatas";
  static constexpr char LoginResetPasswordView[] = "resetPassword";
  static constexpr char LoginResetProveUser[] = "proveUser";
  static constexpr char LoginResetVerifyCode[] = "verifyCodeYz";
  static constexpr char http_gt_msg[] = "getNoticeDetail";
  static constexpr char savefeeback[] = "savefeeback";
  static constexpr char ysReplacedHomeGid[] = "ysReplacedHomeGid";
  static constexpr char addFlowCount[] = "addFlowCount";
  static constexpr char getDefencePlan[] = "getDefencePlan";
  static constexpr char setDefencePlan[] = "setDefencePlan";
  static constexpr char photoUpload[] = "upload";
  static constexpr char ezopackage[] = "ezo/ezopackage.do";
  static constexpr char ezoDeviceList[] = "ezo/ezoDeviceList.do";
  static constexpr char ezoInfo[] = "ezo/ezoInfo.do";

  // HTTP paths of the estate server
  static constexpr char http_page_estate_app_login[] = "login.do";
  static constexpr char http_page_estate_app_addfeeback[] = "user/property/addfeeback.do";
  static constexpr char http_page_estate_app_findfeedbacks[] = "user/findfeedbacks.do";
  static constexpr char http_page_estate_app_findInforms[] = "user/findinforms.do";
  static constexpr char http_page_estate_app_findpropertyservices[] = "findpropertyservices.do";
  static constexpr char http_page_estate_app_findpropertyservicetypes[] = "findpropertyservicetypes.do";
  static constexpr char http_page_estate_app_findordersbymyself[] = "user/findordersbymyself.do";
  static constexpr char http_page_estate_app_findmyexpresses[] = "user/findmyexpresses.do";
  static constexpr char http_page_estate_app_feebackdateil[] = "feebackdateil.do";
  static constexpr char http_page_estate_app_feedbackaddfeedback[] = "user/property/feedbackaddfeedback.do";
  static constexpr char http_page_estate_app_findpropertyinfo[] = "findpropertyinfo.do";

  // HTTP paths of the camera cloud's open platform
  static constexpr char setYSDetectorStatus[] = "api/lapp/detector/status/set";
  static constexpr char deleteYSDetector[] = "api/lapp/detector/delete";
  static constexpr char UpdateYSdetectorName[] = "api/lapp/detector/name/change";
  static constexpr char getYSIpcBindableList[] = "api/lapp/detector/ipc/list/bindable";
  static constexpr char setYSIpcRelation[] = "api/lapp/detector/ipc/relation/set";
  static constexpr char getYSIpcBindList[] = "api/lapp/detector/ipc/list/bind";
  static constexpr char cancelAlarm[] = "api/lapp/detector/cancelAlarm";

  // Pages of the shop, whose server the version check may change
  static std::string http_page_shop_app_index();
  static std::string http_page_shop_app_car();
  static std::string http_page_shop_app_rece_all_list();
  static std::string http_page_shop_app_order_list();
};

}  // namespace domovane
