// The event names that this feature alone uses. They join the shared ones of framework/consts in the
// same namespaces, so they are spelled the same, and adding one rebuilds this feature only.
#pragma once

namespace domovane::CDataConsts {

// Device panels
inline constexpr char KDataControlElec[] = "KDataControlElec";

// Timers and automations
inline constexpr char KDataWeatherRealTime[] = "KDataWeatherRealTime";
inline constexpr char KDataDetectionMode[] = "KDataDetectionMode";

// Sensors and weather
inline constexpr char KDataSensor[] = "KDataSensor";
inline constexpr char KDataMonitor[] = "KDataMonitor";

// Provisioning
inline constexpr char KDataCenterBoxOnLine[] = "KDataCenterBoxOnLine";

// Homes, floors and rooms
inline constexpr char KChangeRoom[] = "KChangeRoom";
inline constexpr char UPDATE_HouseTerminalOnline[] = "UPDATE_HouseTerminalOnline";
inline constexpr char KDataRefreshHomeInfo[] = "KDataRefreshHomeInfo";
inline constexpr char KDataDeleteRoom[] = "KDataDeleteRoom";
inline constexpr char KDataAddRoom[] = "KDataAddRoom";
inline constexpr char KDataUpdateRoom[] = "KDataUpdateRoom";
inline constexpr char KDataAddCommunities[] = "KDataAddCommunities";
inline constexpr char KDataAddHomesSuc[] = "KDataAddHomesSuc";

// Devices: adding, matching and managing
inline constexpr char KDataSendTestIrCode[] = "KDataSendTestIrCode";
inline constexpr char KDataControlLightAddFail[] = "KDataControlLightAddFail";
inline constexpr char KDataControlLightAddSucess[] = "KDataControlLightAddSucess";
inline constexpr char KDataSmartDeviceAddFail[] = "KDataSmartDeviceAddFail";
inline constexpr char KDataBindLightSucess[] = "KDataBindLightSucess";
inline constexpr char KDataUnBindLightSucess[] = "KDataUnBindLightSucess";
// An unbind that did not go through, whatever the reason; the toast has said why.
inline constexpr char KDataUnBindLightFail[] = "KDataUnBindLightFail";
inline constexpr char KDataRecycleData[] = "KDataRecycleData";
inline constexpr char KDataRecycleDelete[] = "KDataRecycleDelete";
inline constexpr char KDataGetSwitchBindList[] = "KDataGetSwitchBindList";
inline constexpr char KDataGetLightBindList[] = "KDataGetLightBindList";
inline constexpr char KDataChangeSwitchName[] = "KDataChangeSwitchName";
inline constexpr char KDataAddZigbeeStatus[] = "KDataAddZigbeeStatus";

// Views
inline constexpr char KDataTitleName[] = "KDataTitleName";

}  // namespace domovane::CDataConsts

namespace domovane::CEventConsts {

// Camera cloud
inline constexpr char KEventClickCamera[] = "KEventClickCamera";

// Devices and their lists
inline constexpr char KEventCheckModel[] = "KEventCheckModel";
inline constexpr char DeviceTypeSelectResult[] = "DeviceTypeSelectResult";
inline constexpr char KEventSelectRoomName[] = "KEventSelectRoomName";

// Views
inline constexpr char KClickMainSceneMenu[] = "KClickMainSceneMenu";

}  // namespace domovane::CEventConsts
