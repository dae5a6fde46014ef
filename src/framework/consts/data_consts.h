// Names of the events that data modules raise; some double as keys of the store.
// Here are the names that several features use, and those that none uses yet. A name that one feature
// alone uses lives in that feature's consts.h, which reopens this namespace, so that adding one rebuilds that
// feature only.
#pragma once

namespace domovane {

namespace CDataConsts {

// Device panels
inline constexpr char KDataYubaS8[] = "KDataYubaS8";
// These constants are arrays, so == between two of them compares addresses, not text. Wrap one
// side in std::string_view to compare the names. Being inline, each is one object shared by all
// the sources that include this header.
inline constexpr char KDataBed[] = "KDataBed";
inline constexpr char KDataYubaCorvane[] = "KDataYubaCorvane";
inline constexpr char KDataYubaHuadi[] = "KDataYubaHuadi";
inline constexpr char KDataTVRepair[] = "KDataTVRepair";
inline constexpr char KDataLight[] = "KDataLight";
inline constexpr char KDataTheatreCurtain[] = "KDataTheatreCurtain";
inline constexpr char KDataDoor[] = "KDataDoor";
inline constexpr char KDataRobot[] = "KDataRobot";
inline constexpr char KDataCustomSP[] = "KDataCustomSP";
// Also the beginning of KDataStoveMarsConfig and KDataStoveMarsSend further down, so names have to
// be compared whole and not by prefix.
inline constexpr char KDataStoveMars[] = "KDataStoveMars";
inline constexpr char KDataHander[] = "KDataHander";
inline constexpr char KDataPlug[] = "KDataPlug";
inline constexpr char KDataSmartLock[] = "KDataSmartLock";
// A name of its own beside KDataSmartLock: listening for the shorter one does not cover this one
// where names are matched exactly.
inline constexpr char KDataSmartLockOpen[] = "KDataSmartLockOpen";
inline constexpr char KDataLockqvm[] = "KDataLockqvm";
inline constexpr char KDataCube[] = "KDataCube";
inline constexpr char KDataTowelRack[] = "KDataTowelRack";
// Differs from KDataYubaCorvane by the final 8 alone, 17 characters against 16. Both are valid
// constants, so the compiler accepts either in place of the other.
inline constexpr char KDataYubaCorvane8[] = "KDataYubaCorvane8";
inline constexpr char KDataCoolMasterZH[] = "KDataCoolMasterZH";
inline constexpr char KDataFanWifi[] = "KDataFanWifi";
inline constexpr char KDataAirDutedTimer[] = "KDataAirDutedTimer";
// The answers of the time and week pickers, which the timers of automations and of air conditioners take.
inline constexpr char KDataSelectTime[] = "KDataSelectTime";
// Goes with KDataSelectTime, but with the words the other way round, so neither name can be made
// from the other by swapping Time and Week. The name does not tell which kind of timer asked.
inline constexpr char KDataWeekSelect[] = "KDataWeekSelect";
inline constexpr char KDataKuKongTemprature[] = "KDataKuKongTemprature";
inline constexpr char KDataGetExtraKeys[] = "KDataGetExtraKeys";
inline constexpr char KDataStoveMarsConfig[] = "KDataStoveMarsConfig";
inline constexpr char KDataStoveMarsSend[] = "KDataStoveMarsSend";
inline constexpr char KDataCustomeIconSelect[] = "KDataCustomeIconSelect";
inline constexpr char KDataReleaseLock[] = "KDataReleaseLock";

// Camera cloud
inline constexpr char CameraBrokenin[] = "CameraBrokenin";
// Only the letters YS set this apart from UPDATE_UserInfo of the account section. Mixing the two
// up still compiles and reaches the wrong event.
inline constexpr char UPDATE_YSUserInfo[] = "UPDATE_YSUserInfo";
// Names here begin with YS or with Ys, and comparing text minds the case. Using the constant
// avoids having to remember which spelling a name has.
inline constexpr char YSInitEZO[] = "YSInitEZO";
// Ends in Faild where YsAddDeviceFail ends in Fail, so the name of a failure cannot be built by
// adding one fixed ending to the name of the request.
inline constexpr char YsSetHomeDeviceDefenceFaild[] = "YsSetHomeDeviceDefenceFaild";
// The text is not the constant's name: a log or a literal shows "YsAddDeviceSuccess". It belongs
// with YsAddDevice and YsAddDeviceFail below, so a search for this event has to cover both
// spellings.
inline constexpr char AddCameraInfo[] = "YsAddDeviceSuccess";
inline constexpr char YsAddDevice[] = "YsAddDevice";
inline constexpr char YsAddDeviceFail[] = "YsAddDeviceFail";
inline constexpr char YsDeleteDevice[] = "YsDeleteDevice";
inline constexpr char YsSetHomeDeviceDefence[] = "YsSetHomeDeviceDefence";
// Here too the text differs from the name, and "YsUpdateDevice" is what listeners are matched
// against. Renaming the constant leaves the event as it is; editing the text changes it for anyone
// who spells it out.
inline constexpr char YsDetectorName[] = "YsUpdateDevice";
inline constexpr char YsDeleteDetector[] = "YsDeleteDetector";
inline constexpr char YsGetIpcBindableList[] = "YsGetIpcBindableList";
// Easily confused with YsGetIpcBindableList one line up; the two are separate events.
inline constexpr char YsGetIpcBindList[] = "YsGetIpcBindList";
inline constexpr char YsGetSetIpcRelation[] = "YsGetSetIpcRelation";
inline constexpr char YsGetDefencePlan[] = "YsGetDefencePlan";
inline constexpr char YsSetDefencePlan[] = "YsSetDefencePlan";
inline constexpr char YsIpcOff[] = "YsIpcOff";
inline constexpr char YSGetHomelistCamera[] = "YSGetHomelistCamera";
inline constexpr char UPDATE_YSCameraDefencePlan[] = "UPDATE_YSCameraDefencePlan";

// Account
inline constexpr char KDataClearUserInfo[] = "KDataClearUserInfo";
inline constexpr char KDataUserLoginOut[] = "KDataUserLoginOut";
inline constexpr char KDataUserInfoAll[] = "KDataUserInfoAll";
inline constexpr char KDataRegister[] = "KDataRegister";
inline constexpr char KDataGetUserInfo[] = "KDataGetUserInfo";
inline constexpr char UPDATE_UserInfo[] = "UPDATE_UserInfo";
inline constexpr char KDataRelativeAccount[] = "KDataRelativeAccount";
inline constexpr char KDataUpdNickName[] = "KDataUpdNickName";
inline constexpr char KDataReplacePhoto[] = "KDataReplacePhoto";
inline constexpr char KDataUpdPassword[] = "KDataUpdPassword";
inline constexpr char KDataAccountChange[] = "KDataAccountChange";
// Has no KData in front, like the KMsg names below and the UPDATE_ names, so a filter on that
// prefix would not catch every event.
inline constexpr char KFeedback[] = "KFeedback";

// Messages and notices
inline constexpr char KDataNotice[] = "KDataNotice";
inline constexpr char KDataHint[] = "KDataHint";
inline constexpr char KDataHasGreenPoint[] = "KDataHasGreenPoint";
// The beginning of many names that follow, such as KDataMsgCount and KDataMsgDetail. A search of
// the sources for this name needs whole-word matching.
inline constexpr char KDataMsg[] = "KDataMsg";
inline constexpr char KDataMsgAllRead[] = "KDataMsgAllRead";
inline constexpr char KDataMsgAgain[] = "KDataMsgAgain";
inline constexpr char KDataMsgEditNone[] = "KDataMsgEditNone";
// One of four counts in this section, with KDataMsgHasReadCount, KDataMsgSelectedCount and
// KDataNewMessageCount. As some names are also store keys, each needs a text of its own, or two
// values would share one entry.
inline constexpr char KDataMsgCount[] = "KDataMsgCount";
inline constexpr char KDataMsgDetail[] = "KDataMsgDetail";
inline constexpr char KDataMsgLastTime[] = "KDataMsgLastTime";
inline constexpr char KDataHintMsgWin[] = "KDataHintMsgWin";
// Spells out Message, as KDataNewMessageCount does, while most names around it say Msg; searching
// for one form misses the other.
inline constexpr char KDataMessageRefresh[] = "KDataMessageRefresh";
inline constexpr char KMsgDeletedCallback[] = "KMsgDeletedCallback";
inline constexpr char KMsgReadCallback[] = "KMsgReadCallback";
inline constexpr char KMsgInfo[] = "KMsgInfo";
inline constexpr char KDataMsgHasReadCount[] = "KDataMsgHasReadCount";
inline constexpr char KDataMsgSelectedCount[] = "KDataMsgSelectedCount";
inline constexpr char KDataNewMessageCount[] = "KDataNewMessageCount";

// Estate services
inline constexpr char KDataExpress[] = "KDataExpress";
inline constexpr char KDataEstateRefreshInfo[] = "KDataEstateRefreshInfo";
inline constexpr char UPDATE_ESTATEMYANSWER[] = "UPDATE_ESTATEMYANSWER";
inline constexpr char KDataCommunityReportRefresh[] = "KDataCommunityReportRefresh";
inline constexpr char KDataMaintainRefresh[] = "KDataMaintainRefresh";
inline constexpr char KDataFamilyServiceRefresh[] = "KDataFamilyServiceRefresh";
// Separate from KDataFamilyServiceRefresh: raising one does not raise the other, so a change that
// touches both parts needs both names.
inline constexpr char KDataFamilyServiceHeadRefresh[] = "KDataFamilyServiceHeadRefresh";
inline constexpr char KDataMyExpressRefresh[] = "KDataMyExpressRefresh";
inline constexpr char KDataPicRefresh[] = "KDataPicRefresh";
inline constexpr char KDataAnswerDetailRefresh[] = "KDataAnswerDetailRefresh";

// Voice commands and speakers
inline constexpr char KDataVoiceStudy[] = "KDataVoiceStudy";
// Extends KDataVoiceStudy by Data, and the two are different events despite the common beginning.
inline constexpr char KDataVoiceStudyData[] = "KDataVoiceStudyData";
inline constexpr char KDataBodySensorStudy[] = "KDataBodySensorStudy";
inline constexpr char KDataDeleteStudySuc[] = "KDataDeleteStudySuc";
inline constexpr char KDataVoiceReq[] = "KDataVoiceReq";
inline constexpr char KDataFindStudy[] = "KDataFindStudy";
inline constexpr char KDataDuerAddSuc[] = "KDataDuerAddSuc";
// The two outcomes have separate names, so a listener registered for KDataDuerAddSuc alone is not
// told of this one.
inline constexpr char KDataDuerAddFail[] = "KDataDuerAddFail";
inline constexpr char KDataVoiceExit[] = "KDataVoiceExit";

// Timers and automations
inline constexpr char KDataGetCanTriggerItem[] = "KDataGetCanTriggerItem";
inline constexpr char KDataGetHumanDetectionControlItems[] = "KDataGetHumanDetectionControlItems";
// Differs from the name above only in its last word, Props against Items, at the end of a long
// common beginning where a slip is hard to see.
inline constexpr char KDataGetHumanDetectionControlProps[] = "KDataGetHumanDetectionControlProps";
inline constexpr char KDataNewTimingCount[] = "KDataNewTimingCount";
inline constexpr char KDataTimeLimit[] = "KDataTimeLimit";
inline constexpr char KDataWeatherSelect[] = "KDataWeatherSelect";
inline constexpr char KDataAddDetection[] = "KDataAddDetection";

// Sensors and weather
inline constexpr char WeatherChange[] = "WeatherChange";

// Provisioning
inline constexpr char KFirstInit[] = "KFirstInit";
// Contains the whole of KFirstInit, so a test for the beginning of the text would take this event
// for that one.
inline constexpr char KFirstInitCentx[] = "KFirstInitCentx";
inline constexpr char KDataAddDeviceCenterBox[] = "KDataAddDeviceCenterBox";
inline constexpr char KDataAddBedControllerDevice[] = "KDataAddBedControllerDevice";
inline constexpr char KDataWifi485Add[] = "KDataWifi485Add";
inline constexpr char KDataZhonghongAdd[] = "KDataZhonghongAdd";
// The word Air in the middle is all that separates this from KDataZhonghongAdd; neither is a
// prefix of the other.
inline constexpr char KDataZhonghongAirAdd[] = "KDataZhonghongAirAdd";
inline constexpr char KDataWifi485SetData[] = "KDataWifi485SetData";
inline constexpr char KDataShenpinStudy[] = "KDataShenpinStudy";
inline constexpr char KDataShenpinConfig[] = "KDataShenpinConfig";
// The third of the Wifi485 names, after KDataWifi485Add and KDataWifi485SetData, though the
// Shenpin names stand in between. The order of the lines has no effect, since each constant stands
// alone.
inline constexpr char KDataWifi485Config[] = "KDataWifi485Config";
inline constexpr char KDataShenpinDataList[] = "KDataShenpinDataList";

// Homes, floors and rooms
inline constexpr char KDataSchoolName[] = "KDataSchoolName";
// Not the same event as KDataSchoolName; the word Set is part of the text and must match as well.
inline constexpr char KDataSetSchoolName[] = "KDataSetSchoolName";
inline constexpr char KDataMainHouseTitle[] = "KDataMainHouseTitle";
inline constexpr char KDataMainHouse[] = "KDataMainHouse";
inline constexpr char KDataLayerHouse[] = "KDataLayerHouse";
inline constexpr char KDataMainSpreadHouse[] = "KDataMainSpreadHouse";
inline constexpr char KDataMainSpreadHouseJump[] = "KDataMainSpreadHouseJump";
// The digit makes this a second, independent event. Code that should react to both jumps has to
// name both, and the same goes for KDataLayerHomes and KDataLayerHomes2 below.
inline constexpr char KDataMainSpreadHouseJump2[] = "KDataMainSpreadHouseJump2";
inline constexpr char KDataLayerHomes[] = "KDataLayerHomes";
inline constexpr char KDataLayerHomes2[] = "KDataLayerHomes2";
inline constexpr char KDataHomeMore[] = "KDataHomeMore";
inline constexpr char KDataHomeStatus[] = "KDataHomeStatus";
inline constexpr char KDataHouseControlPop[] = "KDataHouseControlPop";
inline constexpr char KDataHousePop[] = "KDataHousePop";
inline constexpr char KDataCounties[] = "KDataCounties";
inline constexpr char KDataCommunities[] = "KDataCommunities";
inline constexpr char KDataChoseCommunities[] = "KChoseDataCommunities";
inline constexpr char KDataHouseRefresh[] = "KDataHouseRefresh";
inline constexpr char RefreshTermialGridData[] = "RefreshTermialGridData";
inline constexpr char UPDATE_LayerList[] = "UPDATE_LayerList";
inline constexpr char UPDATE_HouseTitle[] = "UPDATE_HouseTitle";
inline constexpr char UPDATE_HouseList[] = "UPDATE_HouseList";
inline constexpr char UPDATE_UserHouse[] = "UPDATE_UserHouse";
// Next to UPDATE_HouseList and UPDATE_UserHouse this is one more distinct text; the common UPDATE_
// is a naming habit and does not group the events for a listener.
inline constexpr char UPDATE_HouseDeviceList[] = "UPDATE_HouseDeviceList";
inline constexpr char KDataUpdateHomeInfo[] = "KDataUpdateHomeInfo";
inline constexpr char KDataSwitchHouse[] = "KDataSwitchHouse";

// Devices: adding, matching and managing
inline constexpr char KDataDeviceStatus[] = "KDataDeviceStatus";
inline constexpr char KDataDeviceChange[] = "KDataDeviceChange";
inline constexpr char KDataDeviceDataUpload[] = "KDataDeviceDataUpload";
inline constexpr char KDataDeviceModels[] = " KDataDeviceModels";
inline constexpr char KDataDeviceAddSuc[] = "KDataDeviceAddSuc";
inline constexpr char KDataBrandDataLoad[] = "KDataBrandDataLoad";
// The set-top box has its own name for this, so a listener for KDataBrandDataLoad does not receive
// it.
inline constexpr char KDataSetTopBoxBrandDataLoad[] = "KDataSetTopBoxBrandDataLoad";
inline constexpr char KDataSetTopBoxManualMatchList[] = "KDataSetTopBoxManualMatchList";
inline constexpr char KDataSetTopBoxManualMatchSuc[] = "KDataSetTopBoxManualMatchSuc";
inline constexpr char KDataSetTopBoxAreaId[] = "KDataSetTopBoxAreaId";
// Writes Update in full where the account section shortens it to Upd, as in KDataUpdNickName, so
// the spelling has to be looked up and not inferred.
inline constexpr char KDataUpdateDeviceName[] = "KDataUpdateDeviceName";
inline constexpr char KDataDelDevice[] = "KDataDelDevice";
inline constexpr char KDataNewRecycleCount[] = "KDataNewRecycleCount";

// Views
inline constexpr char KDataTest[] = "KDataTest";
inline constexpr char KDataTitleControl[] = "KDataTitleControl";
inline constexpr char KDataTitleMain[] = "KDataTitleMain";
inline constexpr char KDataSubPopBackControl[] = "KDataSubPopBackControl";
inline constexpr char KDataRightButtonClick[] = "KDataRightButtonClick";
inline constexpr char WebRefresh[] = "WebRefresh";
// Like WebRefresh, it carries no prefix that marks it as a data event. Such plain words collide
// more easily, so a new name should be checked against this list and the features' own consts.h.
inline constexpr char WebViewPopBack[] = "WebViewPopBack";

}  // namespace CDataConsts

}  // namespace domovane
