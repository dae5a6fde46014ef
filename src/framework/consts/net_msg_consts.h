// Routes on which the server pushes.
#pragma once

namespace domovane {

struct CNetMsgConsts {
  // Session and account
  static constexpr char onLoginInfoStart[] = "onLoginInfoStart";
  static constexpr char onHomeInfo[] = "onHomeInfo";
  static constexpr char onLoginInfoEnd[] = "onLoginInfoEnd";
  static constexpr char onSonAccountSonToFather[] = "onSonAccountSonToFather";
  static constexpr char onSonAccountFatherToSon[] = "onSonAccountFatherToSon";
  static constexpr char onSonAccountAgree[] = "onSonAccountAgree";
  static constexpr char onSonAccountRefuse[] = "onSonAccountRefuse";
  static constexpr char onServerTime[] = "onServerTime";

  // Hubs and control units
  static constexpr char onTerminalOffline[] = "onTerminalOffline";
  static constexpr char onCenterBoxOffline[] = "onCenterBoxOffline";
  static constexpr char onCenterBoxOnline[] = "onCenterBoxOnline";
  static constexpr char onTerminalOnline[] = "onTerminalOnline";
  static constexpr char onSearchCenterBoxSetting[] = "onSearchCenterBoxSetting";
  static constexpr char onSearchCenterBoxRelatedTerminal[] = "onSearchCenterBoxRelatedTerminal";
  static constexpr char onSearchCenterBoxSpecialedTerminal[] = "onSearchCenterBoxSpecialedTerminal";
  static constexpr char onTerminalSensorData[] = "onTerminalSensorData";
  static constexpr char onControlTerminal[] = "onControlTerminal";
  static constexpr char onControlRelay[] = "onControlRelay";
  static constexpr char onCenterBoxSensorData[] = "onCenterBoxStatusData";
  static constexpr char onTerminalRegistered[] = "onTerminalRegistered";

  // Devices
  static constexpr char onDeviceStatusData[] = "onDeviceStatusData";
  // A speaker's reports on its Bluetooth search.
  static constexpr char onSoundBoxMsg[] = "onSoundBoxMsg";
  static constexpr char onControlLightRegistered[] = "onControlLightRegistered";
  static constexpr char onControlLightStatus[] = "onControlLightStatus";
  static constexpr char onControlLightUnregistered[] = "onControlLightUnregistered";
  static constexpr char onMessage[] = "onMessage";
  static constexpr char onAddZigbeeStatus[] = "onAddZigbeeStatus";
  static constexpr char onDetectionList[] = "onDetectionList";
  static constexpr char onDeviceOperation[] = "onDeviceOperation";
  static constexpr char onDeviceOperationMsg[] = "onDeviceOperationMsg";

  // Voice, weather and notices
  static constexpr char onDelayNotice[] = "onDelayNotice";
  static constexpr char onYSMsg[] = "onYSMsg";
  static constexpr char onWeatherWarning[] = "onWeatherWarning";
  static constexpr char onWeatherRealTime[] = "onWeatherRealTime";
  static constexpr char onRefreshUserSayHistory[] = "refreshUserSayHistory";
  static constexpr char onUserSaySomething[] = "onUserSaySomething";
  static constexpr char onVoice[] = "onVoice";
};

}  // namespace domovane
