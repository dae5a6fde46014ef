// Names of the events that data modules raise; some double as keys of the store.
#pragma once

namespace domovane {

struct CDataConsts {
  // Device panels
  static constexpr char KDataYubaS8[] = "KDataYubaS8";
  static constexpr char KDataBed[] = "KDataBed";
  static constexpr char KDataYubaCorvane[] = "KDataYubaCorvane";
  static constexpr char KDataYubaHuadi[] = "KDataYubaHuadi";
  static constexpr char KDataControlElec[] = "KDataControlElec";
  static constexpr char KDataTV[] = "KDataTV";
  static constexpr char KDataTVRepair[] = "KDataTVRepair";
  static constexpr char KDataAir[] = "KDataAir";
  static constexpr char KDataLight[] = "KDataLight";
  static constexpr char KDataWin[] = "KDataWin";
  static constexpr char KDataFireplace[] = "KDataFireplace";
  static constexpr char KDataTheatreCurtain[] = "KDataTheatreCurtain";
  static constexpr char KDataSweeperRobot[] = "KDataSweeperRobot";
  static constexpr char KDataProjector[] = "KDataProjector";
  static constexpr char KDataSetTopBox[] = "KDataSetTopBox";
  static constexpr char KDataBox[] = "KDataBox";
  static constexpr char KDataDVD[] = "KDataDVD";
  static constexpr char KDataFanner[] = "KDataFanner";
  static constexpr char KDataHeater[] = "KDataHeater";
  static constexpr char KDataCamera[] = "KDataCamera";
  static constexpr char KDataPowerAmplifier[] = "KDataPowerAmplifier";
  static constexpr char KDataAirCleaner[] = "KDataAirCleaner";
  static constexpr char KDataDoor[] = "KDataDoor";
  static constexpr char KDataRobot[] = "KDataRobot";
  static constexpr char KDataCustomSP[] = "KDataCustomSP";
  static constexpr char KDataStoveMars[] = "KDataStoveMars";
  static constexpr char KDataLightIR[] = "KDataLightIR";
  static constexpr char KDataHander[] = "KDataHander";
  static constexpr char KDataPlug[] = "KDataPlug";
  static constexpr char KDataSmartLock[] = "KDataSmartLock";
  static constexpr char KDataSmartLockOpen[] = "KDataSmartLockOpen";
  static constexpr char KDataWindowOpener[] = "KDataWindowOpener";
  static constexpr char KDataColorLight[] = "KDataColorLight";
  static constexpr char KDataLockqvm[] = "KDataLockqvm";
  static constexpr char KDataYuba[] = "KDataYuba";
  static constexpr char KDataCube[] = "KDataCube";
  static constexpr char KDataTowelRack[] = "KDataTowelRack";
  static constexpr char KDataYubaCorvane8[] = "KDataYubaCorvane8";
  static constexpr char KDataCoolMasterZH[] = "KDataCoolMasterZH";
  static constexpr char KDataColorLightQel[] = "KDataColorLightQel";
  static constexpr char KDataFanWifi[] = "KDataFanWifi";
  static constexpr char KDataAirDutedTimer[] = "KDataAirDutedTimer";
  static constexpr char KDataAirDutedTimerEdit[] = "KDataAirDutedTimerEdit";
  static constexpr char KDataKuKongTemprature[] = "KDataKuKongTemprature";
  static constexpr char KDataGetExtraKeys[] = "KDataGetExtraKeys";
  static constexpr char KDataGetTVChannelList[] = "KDataGetTVChannelList";
  static constexpr char KDataStoveMarsConfig[] = "KDataStoveMarsConfig";
  static constexpr char KDataStoveMarsSend[] = "KDataStoveMarsSend";
  static constexpr char KDataCustomeIconSelect[] = "KDataCustomeIconSelect";
  static constexpr char KDataYubaConfig[] = "KDataYubaConfig";
  static constexpr char KDataReleaseLock[] = "KDataReleaseLock";

  // Camera cloud
  static constexpr char CameraBrokenin[] = "CameraBrokenin";
  static constexpr char UPDATE_YSUserInfo[] = "UPDATE_YSUserInfo";
  static constexpr char YSInitEZO[] = "YSInitEZO";
  static constexpr char YSProbeDeviceInfo[] = "YSProbeDeviceInfo";
  static constexpr char YSConfigWifiCallback[] = "YSConfigWifiCallback";
  static constexpr char YSOnEZGetDeviceInfo[] = "YSOnEZGetDeviceInfo";
  static constexpr char YsSetHomeDeviceDefenceFaild[] = "YsSetHomeDeviceDefenceFaild";
  static constexpr char AddCameraInfo[] = "YsAddDeviceSuccess";
  static constexpr char YsAddDevice[] = "YsAddDevice";
  static constexpr char YsAddDeviceFail[] = "YsAddDeviceFail";
  static constexpr char YsUpdDeviceName[] = "YsUpdateDevice";
  static constexpr char YsUpdDeviceNameFail[] = "YsUpdDeviceNameFail";
  static constexpr char YsDeleteDevice[] = "YsDeleteDevice";
  static constexpr char YsSetHomeDeviceDefence[] = "YsSetHomeDeviceDefence";
  static constexpr char YsDetectorName[] = "YsUpdateDevice";
  static constexpr char YsDeleteDetector[] = "YsDeleteDetector";
  static constexpr char YsGetIpcBindableList[] = "YsGetIpcBindableList";
  static constexpr char YsGetIpcBindList[] = "YsGetIpcBindList";
  static constexpr char YsGetSetIpcRelation[] = "YsGetSetIpcRelation";
  static constexpr char YsGetDefencePlan[] = "YsGetDefencePlan";
  static constexpr char YsSetDefencePlan[] = "YsSetDefencePlan";
  static constexpr char YsIpcOff[] = "YsIpcOff";
  static constexpr char YS_SEND_STREAM_FLOW[] = "YS_SEND_STREAM_FLOW";
  static constexpr char YSDeleteDevice[] = "YSDeleteDevice";
  static constexpr char YSDeleteDeviceFail[] = "YSDeleteDeviceFail";
  static constexpr char YSGetHomelistCamera[] = "YSGetHomelistCamera";
  static constexpr char UPDATE_YSCameraDefencePlan[] = "UPDATE_YSCameraDefencePlan";

  // Account
  static constexpr char KDataUserInfo[] = "KDataUserInfo";
  static constexpr char KDataClearUserInfo[] = "KDataClearUserInfo";
  static constexpr char KDataUserLoginOut[] = "KDataUserLoginOut";
  static constexpr char KisSoundEnable[] = "KisSoundEnable";
  static constexpr char KDataAuthUser[] = "KDataAuthUser";
  static constexpr char KDataUserInfoAll[] = "KDataUserInfoAll";
  static constexpr char KDataRegister[] = "KDataRegister";
  static constexpr char KDataGetUserInfo[] = "KDataGetUserInfo";
  static constexpr char KDataLoginResetPassword[] = "KDataLoginResetPassword";
  static constexpr char UPDATE_UserInfo[] = "UPDATE_UserInfo";
  static constexpr char KDataAddSonAccount[] = "KDataAddSonAccount";
  static constexpr char KDataRelativeAccount[] = "KDataRelativeAccount";
  static constexpr char KDataUpdPassword[] = "KDataUpdPassword";
  static constexpr char KDataUpdNickName[] = "KDataUpdNickName";
  static constexpr char KDataReplacePhoto[] = "KDataReplacePhoto";
  static constexpr char KDataChangePWSendCode[] = "KDataChangePWSendCode";
  static constexpr char KDataChangePWVerifyCode[] = "KDataChangePWVerifyCode";
  static constexpr char KDataAccountChange[] = "KDataAccountChange";
  static constexpr char KFeedback[] = "KFeedback";

  // Messages and notices
  static constexpr char KDataNotice[] = "KDataNotice";
  static constexpr char KDataHint[] = "KDataHint";
  static constexpr char KDataHasGreenPoint[] = "KDataHasGreenPoint";
  static constexpr char KDataMsg[] = "KDataMsg";
  static constexpr char KDataMsgAllRead[] = "KDataMsgAllRead";
  static constexpr char KDataMsgAgain[] = "KDataMsgAgain";
  static constexpr char KDataMsgEditNone[] = "KDataMsgEditNone";
  static constexpr char KDataMsgCount[] = "KDataMsgCount";
  static constexpr char KDataMsgDetail[] = "KDataMsgDetail";
  static constexpr char KDataMsgLastTime[] = "KDataMsgLastTime";
  static constexpr char KDataHintMsgWin[] = "KDataHintMsgWin";
  static constexpr char KDataMessageRefresh[] = "KDataMessageRefresh";
  static constexpr char KMsgDeletedCallback[] = "KMsgDeletedCallback";
  static constexpr char KMsgReadCallback[] = "KMsgReadCallback";
  static constexpr char KMsgInfo[] = "KMsgInfo";
  static constexpr char KDataMsgHasReadCount[] = "KDataMsgHasReadCount";
  static constexpr char KDataMsgSelectedCount[] = "KDataMsgSelectedCount";
  static constexpr char KDataNewMessageCount[] = "KDataNewMessageCount";

  // Estate services
  static constexpr char KDataExpress[] = "KDataExpress";
  static constexpr char KDataEstateRefreshInfo[] = "KDataEstateRefreshInfo";
  static constexpr char UPDATE_ESTATEMYANSWER[] = "UPDATE_ESTATEMYANSWER";
  static constexpr char KDataCommunityReportRefresh[] = "KDataCommunityReportRefresh";
  static constexpr char KDataMaintainRefresh[] = "KDataMaintainRefresh";
  static constexpr char KDataFamilyServiceRefresh[] = "KDataFamilyServiceRefresh";
  static constexpr char KDataFamilyServiceHeadRefresh[] = "KDataFamilyServiceHeadRefresh";
  static constexpr char KDataMyExpressRefresh[] = "KDataMyExpressRefresh";
  static constexpr char KDataAddPic[] = "KDataPicMsg";
  static constexpr char KDataPicRefresh[] = "KDataPicRefresh";
  static constexpr char KDataAnswerDetailRefresh[] = "KDataAnswerDetailRefresh";

  // Voice commands and speakers
  static constexpr char KDataVoiceListAdd[] = "KDataVoiceListAdd";
  static constexpr char KDataVoice[] = "KDataVoice";
  static constexpr char KDataVoiceStudy[] = "KDataVoiceStudy";
  static constexpr char KDataVoiceStudyData[] = "KDataVoiceStudyData";
  static constexpr char KDataVoiceStudyCommandList[] = "KDataVoiceStudyCommandList";
  static constexpr char KDataBodySensorStudy[] = "KDataBodySensorStudy";
  static constexpr char KDataDeleteStudySuc[] = "KDataDeleteStudySuc";
  static constexpr char KDataSoundBoxSpeak[] = "KDataSoundBoxSpeak";
  static constexpr char KDataSoundBoxSlience[] = "KDataSoundBoxSlience";
  static constexpr char KDataVoiceReq[] = "KDataVoiceReq";
  static constexpr char KDataFindStudy[] = "KDataFindStudy";
  static constexpr char KDataDuerAddSuc[] = "KDataDuerAddSuc";
  static constexpr char KDataDuerAddFail[] = "KDataDuerAddFail";
  static constexpr char KDataVoiceExit[] = "KDataVoiceExit";

  // Timers and automations
  static constexpr char KDataWeatherRealTime[] = "KDataWeatherRealTime";
  static constexpr char KDataTimingRefresh[] = "KDataTimingRefresh";
  static constexpr char KDataEditTimingSuccess[] = "KDataEditTimingSuccess";
  static constexpr char KDataGetCanTriggerItem[] = "KDataGetCanTriggerItem";
  static constexpr char KDataGetHumanDetectionControlItems[] = "KDataGetHumanDetectionControlItems";
  static constexpr char KDataGetHumanDetectionControlProps[] = "KDataGetHumanDetectionControlProps";
  static constexpr char KDataTimingCount[] = "KDataTimingCount";
  static constexpr char KDataNewTimingCount[] = "KDataNewTimingCount";
  static constexpr char KDataTimeSelect[] = "KDataTimeSelect";
  static constexpr char KDataSelectTime[] = "KDataSelectTime";
  static constexpr char KDataTimeLimit[] = "KDataTimeLimit";
  static constexpr char KDataWeekSelect[] = "KDataWeekSelect";
  static constexpr char KDataWeatherSelect[] = "KDataWeatherSelect";
  static constexpr char KDataDetectionMode[] = "KDataDetectionMode";
  static constexpr char KDataAddDetection[] = "KDataAddDetection";

  // Sensors and weather
  static constexpr char KDataSensor[] = "KDataSensor";
  static constexpr char KDataMonitor[] = "KDataMonitor";
  static constexpr char WeatherChange[] = "WeatherChange";

  // Provisioning
  static constexpr char KFirstInit[] = "KFirstInit";
  static constexpr char KFirstInitCentx[] = "KFirstInitCentx";
  static constexpr char KDataCenterBoxOnLine[] = "KDataCenterBoxOnLine";
  static constexpr char KDataSetCenterBoxOrTerminalWifi[] = "KDataSetCenterBoxOrTerminalWifi";
  static constexpr char KDataGetCenterBoxOrTerminalWifi[] = "KDataGetCenterBoxOrTerminalWifi";
  static constexpr char KDataAddDeviceTerminal[] = "KDataAddDeviceTerminal";
  static constexpr char KDataAddDeviceTerminalFail[] = "KDataAddDeviceTerminalFail";
  static constexpr char KDataAddDeviceCenterBox[] = "KDataAddDeviceCenterBox";
  static constexpr char KDataAddDeviceCenterBoxFail[] = "KDataAddDeviceCenterBoxFail";
  static constexpr char KDataAddBedControllerDevice[] = "KDataAddBedControllerDevice";
  static constexpr char KDataAddPlatformCurrentStatus[] = "KDataAddPlatformCurrentStatus";
  static constexpr char KDataAddPlatformDevice[] = "KDataAddPlatformDevice";
  static constexpr char KDataWifi485Add[] = "KDataWifi485Add";
  static constexpr char KDataZhonghongAdd[] = "KDataZhonghongAdd";
  static constexpr char KDataZhonghongAirAdd[] = "KDataZhonghongAirAdd";
  static constexpr char KDataWifi485SetData[] = "KDataWifi485SetData";
  static constexpr char KDataShenpinStudy[] = "KDataShenpinStudy";
  static constexpr char KDataAddShenpinSubDeviceSuc[] = "KDataAddShenpinSubDeviceSuc";
  static constexpr char KDataShenpinConfig[] = "KDataShenpinConfig";
  static constexpr char KDataWifi485Config[] = "KDataWifi485Config";
  static constexpr char KDataShenpinDataList[] = "KDataShenpinDataList";
  static constexpr char KDataWifiChange[] = "KDataWifiChange";
  static constexpr char KDataAddPlatformDevicePrevErr[] = "KDataAddPlatformDevicePrevErr";
  static constexpr char KDataAddPlatformDevicePrev[] = "KDataAddPlatformDevicePrev";

  // Homes, floors and rooms
  static constexpr char KDataSchoolName[] = "KDataSchoolName";
  static constexpr char KDataSetSchoolName[] = "KDataSetSchoolName";
  static constexpr char KChangeRoom[] = "KChangeRoom";
  static constexpr char KDataMainHouseTitle[] = "KDataMainHouseTitle";
  static constexpr char KDataMainHouse[] = "KDataMainHouse";
  static constexpr char KDataLayerHouse[] = "KDataLayerHouse";
  static constexpr char KDataMainSpreadHouse[] = "KDataMainSpreadHouse";
  static constexpr char KDataMainSpreadHouseJump[] = "KDataMainSpreadHouseJump";
  static constexpr char KDataMainSpreadHouseJump2[] = "KDataMainSpreadHouseJump2";
  static constexpr char KDataLayerHomes[] = "KDataLayerHomes";
  static constexpr char KDataLayerHomes2[] = "KDataLayerHomes2";
  static constexpr char KDataHomeMore[] = "KDataHomeMore";
  static constexpr char KDataHomeStatus[] = "KDataHomeStatus";
  static constexpr char KDataHouseControlPop[] = "KDataHouseControlPop";
  static constexpr char KDataHousePop[] = "KDataHousePop";
  static constexpr char KDataCounties[] = "KDataCounties";
  static constexpr char KDataCommunities[] = "KDataCommunities";
  static constexpr char KDataChoseCommunities[] = "KChoseDataCommunities";
  static constexpr char KDataHouseRefresh[] = "KDataHouseRefresh";
  static constexpr char RefreshTermialGridData[] = "RefreshTermialGridData";
  static constexpr char UPDATE_LayerList[] = "UPDATE_LayerList";
  static constexpr char UPDATE_HouseTitle[] = "UPDATE_HouseTitle";
  static constexpr char UPDATE_HouseList[] = "UPDATE_HouseList";
  static constexpr char UPDATE_UserHouse[] = "UPDATE_UserHouse";
  static constexpr char UPDATE_HouseDeviceList[] = "UPDATE_HouseDeviceList";
  static constexpr char UPDATE_HouseTerminalOnline[] = "UPDATE_HouseTerminalOnline";
  static constexpr char KDataUpdateHomeInfo[] = "KDataUpdateHomeInfo";
  static constexpr char KDataRefreshHomeInfo[] = "KDataRefreshHomeInfo";
  static constexpr char KDataDeleteRoom[] = "KDataDeleteRoom";
  static constexpr char KDataAddRoom[] = "KDataAddRoom";
  static constexpr char KDataUpdateRoom[] = "KDataUpdateRoom";
  static constexpr char KDataAddCommunities[] = "KDataAddCommunities";
  static constexpr char KDataAddHomesSuc[] = "KDataAddHomesSuc";
  static constexpr char KDataSwitchHouse[] = "KDataSwitchHouse";
  static constexpr char KDataDeleteTerminal[] = "KDataDeleteTerminal";
  static constexpr char KDataDeleteCenterBox[] = "KDataDeleteCenterBox";

  // Devices: adding, matching and managing
  static constexpr char KDataDeviceStatus[] = "KDataDeviceStatus";
  static constexpr char KDataDeviceChange[] = "KDataDeviceChange";
  static constexpr char KDataDeviceDataUpload[] = "KDataDeviceDataUpload";
  static constexpr char KDataDeviceModels[] = " KDataDeviceModels";
  static constexpr char KDataSendTestIrCode[] = "KDataSendTestIrCode";
  static constexpr char KDataDeviceAddSuc[] = "KDataDeviceAddSuc";
  static constexpr char KDataBrandDataLoad[] = "KDataBrandDataLoad";
  static constexpr char KDataSetTopBoxBrandDataLoad[] = "KDataSetTopBoxBrandDataLoad";
  static constexpr char KDataSetTopBoxManualMatchResult[] = "KDataSetTopBoxManualMatchResult";
  static constexpr char KDataSetTopBoxManualMatchList[] = "KDataSetTopBoxManualMatchList";
  static constexpr char KDataSetTopBoxManualMatchSuc[] = "KDataSetTopBoxManualMatchSuc";
  static constexpr char KDataSetTopBoxAreaId[] = "KDataSetTopBoxAreaId";
  static constexpr char KDataUpdateDeviceName[] = "KDataUpdateDeviceName";
  static constexpr char KDataDelDevice[] = "KDataDelDevice";
  static constexpr char KDataControlLightAddFail[] = "KDataControlLightAddFail";
  static constexpr char KDataControlLightAddSucess[] = "KDataControlLightAddSucess";
  static constexpr char KDataSmartDeviceAddFail[] = "KDataSmartDeviceAddFail";
  static constexpr char KDataBindLightSucess[] = "KDataBindLightSucess";
  static constexpr char KDataUnBindLightSucess[] = "KDataUnBindLightSucess";
  static constexpr char KDataNewRecycleCount[] = "KDataNewRecycleCount";
  static constexpr char KDataRecycleData[] = "KDataRecycleData";
  static constexpr char KDataRecycleDelete[] = "KDataRecycleDelete";
  static constexpr char KDataGetSwitchBindList[] = "KDataGetSwitchBindList";
  static constexpr char KDataGetLightBindList[] = "KDataGetLightBindList";
  static constexpr char KDataChangeSwitchName[] = "KDataChangeSwitchName";
  static constexpr char KDataAddZigbeeStatus[] = "KDataAddZigbeeStatus";

  // Views
  static constexpr char KDataTest[] = "KDataTest";
  static constexpr char KDataTitleName[] = "KDataTitleName";
  static constexpr char KDataTitleControl[] = "KDataTitleControl";
  static constexpr char KDataTitleMain[] = "KDataTitleMain";
  static constexpr char KDataSubPopBackControl[] = "KDataSubPopBackControl";
  static constexpr char KDataRightButtonClick[] = "KDataRightButtonClick";
  static constexpr char WebRefresh[] = "WebRefresh";
  static constexpr char WebViewPopBack[] = "WebViewPopBack";
};

}  // namespace domovane
