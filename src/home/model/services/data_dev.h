// The device services: adding, editing and binding devices, Zigbee joining, and the infrared code library.
//
// Each request ends in the event named beside it, or in a toast of the server's text. None changes the
// house cache; the server's pushes do that.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "account/model/underway.h"
#include "framework/store/data_module.h"
#include "home/model/records/added_devices.h"
#include "home/model/records/code_library.h"
#include "home/model/records/device_parts.h"
#include "home/model/records/home_tree.h"

namespace domovane {

// Entered with the DevicePtr being controlled, so that it knows whether that sits under a speaker.
class CDataDev : public CUserDataModule<CDataDev> {
 public:
  using Text = std::string_view;

  CDataDev() : CUserDataModule("CDataDev") {}

  // Adding, from the context below: KDataDeviceAddSuc, with the new id as a std::string if the reply has one.
  // Each add returns its number, which answeredAdd() gives while its success is being raised: an add answered
  // after the screen that sent it was left is another screen's, and must not end the one on screen now. An
  // add that is on its way already is not sent again; the number is that of the one on its way.
  int AddDevice(Text typeCode, Text typeName, Text emodel = {});
  int AddSubDevice(Text typeCode, Text typeName);
  int AddSubGeneralDevice(Text typeCode, Text typeName, Text emodel = {});
  int AddSetTopBox(Text typeCode, Text typeName);
  int AddBox(Text typeCode, Text typeName) { return AddSetTopBox(typeCode, typeName); }
  int AddSoundboxSubSetTopBox(Text typeCode, Text typeName) {
    return AddSubGeneralDevice(typeCode, typeName);
  }
  int AddSoundboxSubBox(Text typeCode, Text typeName) { return AddSubGeneralDevice(typeCode, typeName); }
  int AddBed(Text deviceNameType);
  // 0 outside a success of an add.
  int answeredAdd() const { return _answeredAdd; }
  // The number of the add sent last: one answered with a greater number was sent after that.
  int lastAdd() const { return _adds; }
  // True until the add has been answered, whatever the answer, or its request has timed out.
  bool IsAdding(int add) const;

  // Editing. A rename, a delete, a move or a kind switch of a device goes once at a time: a second one while
  // it is on its way is not sent. Each says whether it was sent, so that a page waits only for an answer to
  // its own request.
  bool DelDevice(Text deviceId, bool delForever);               // KDataDelDevice
  bool UpdateDeviceName(Text deviceId, Text newName);           // KDataUpdateDeviceName
  void UpdateLightName(const DevicePtr& device, Text newName);  // The same, after renaming that record.
  bool MoveDevice(Text deviceId, Text homeGridId);              // DeviceMoveSuc
  bool SetDeviceType(Text id, Text e_type);                     // DeviceTypeSelectResult

  // Lights and switch panels.
  // Adds the scanned panel: KDataControlLightAddSucess with a DModelControl, or KDataControlLightAddFail.
  // Returns the add's number, which controlLightAnswered() gives while its answer is being raised, so that
  // one that comes late for a wait left behind is known.
  int AddControlLight();
  int controlLightAnswered() const { return _controlLightAnswered; }
  void RegisterControlLight(Text controlLightId);
  void TestLight(const DModelMainDeviceInfo& device, Text lightsControlId, int count);
  void BindLight(Text masterID, Text slaveID);  // KDataBindLightSucess; once at a time, as the edits above
  void UnBindLight(Text lightID);               // KDataUnBindLightSucess, else KDataUnBindLightFail
  void GetLightBindingPanel(Text lightId);      // KDataGetLightBindList, std::vector<DModelSwitchPanel>
  // The light whose keys were raised last, as the panel's are below.
  const std::string& lightBindListLight() const { return _lightBindListLight; }
  void GetSwitchBindList(Text switchID);  // KDataGetSwitchBindList, std::vector<DModelSwitchLight>
  // The panel whose key list was raised last, since the event does not say, so that a list that comes late
  // for a panel left behind is known.
  const std::string& switchBindListPanel() const { return _switchBindListPanel; }
  void BindSwitchToLight(Text switchID, int switchIndex, Text lightID);
  void UnbindSwitchToLight(Text switchID, int switchIndex, Text lightID);
  void HandleSwitch(Text switchID, int switchIndex, const PropValue& value);
  void HandleSceneSelectorHA(Text switchID, int switchIndex);
  bool ChangeSwitchName(Text switchID, int switchIndex,
                        Text newName);  // KDataChangeSwitchName; once at a time, as the edits above

  // Zigbee joining. A hub that refuses to open raises KDataSmartDeviceAddFail.
  void AddZigbeeSubDevice(Text centerBoxId, Text homeGridId, bool addMulti, Text lightcount = "0");
  void GetAddZigbeeStatus(Text centerBoxId);  // KDataAddZigbeeStatus, DModelAddZigbeeList
  void StopAddZigbeeSubDevice(Text centerBoxId);

  // The lists of the code library below are raised for the last question asked of each event only: a list
  // that comes late, for a screen left behind, would fill the one on screen since with another kind's
  // brands or another brand's code sets.
  // The brands of `type`: KDataBrandDataLoad, std::vector<DModelBrandList>.
  void RequestKKDeviceBrandList();
  void RequestgetKKIPTVList();
  void RequestEBrankList();
  void RequestKKServicProvider(Text cityName);  // KDataSetTopBoxBrandDataLoad, std::vector<DModelProvider>

  // Code sets: KDataDeviceModels, with a std::vector<DModelKKRemoteList> for a brand's, and with a
  // std::vector<std::string> of ids for the other three.
  void RequestKKDeviceBrandRemoteList();
  void RequestKKIrSateliteRidsList();
  void RequestgetKKServiceProviderRemote();
  void RequestgetKKIPTVRemoteList();
  // KDataKuKongTemprature, DModelKKTempratureData, for the code set asked for last only: a late answer for
  // one left behind would give the panel on screen another remote's ranges.
  void GetKuKongTemprature(Text typeCode);

  // Test codes, sent by the room's unit: KDataSendTestIrCode.
  void SendTestingModel(const DModelModelList& model);
  void SendTestIrCodeKukong(Text remoteId);
  // Test keys, sent by the speaker in context or else by the room's unit.
  void SendTestIrCodeWithProps(Text typeCode, Text inst, PropValue value, Text method = "set");
  void SendAirTestIrCodeWithProps(Text typeCode, JsonArray props);
  void AddDeviceStudyData(Text deviceId, Text operation, Text code);

  // The adding context; it stays as the adding screens last wrote it.
  const RoomPtr& currentRoom() const { return _currentRoom; }
  const std::string& name() const { return _name; }
  const std::string& type() const { return _type; }  // The kind.
  const std::string& brandId() const { return _brandId; }
  const std::string& brand() const { return _brand; }
  const std::string& enbrand() const { return _enbrand; }
  const DModelProvider& provider() const { return _provider; }
  const std::string& IrCode() const { return _irCode; }  // The code set under test.
  const std::string& parentDeviceId() const { return _parentDeviceId; }
  void SetCurrentRoom(RoomPtr room) { _currentRoom = std::move(room); }
  void SetName(std::string chosen) { _name = std::move(chosen); }
  void SetType(std::string kind) { _type = std::move(kind); }
  void SetBrandId(std::string id) { _brandId = std::move(id); }
  void SetBrand(std::string chosen) { _brand = std::move(chosen); }
  void SetEnbrand(std::string chosen) { _enbrand = std::move(chosen); }
  void SetProvider(DModelProvider chosen) { _provider = std::move(chosen); }
  void SetIrCode(std::string codeSet) { _irCode = std::move(codeSet); }
  void SetParentDeviceId(std::string id) { _parentDeviceId = std::move(id); }

  // The speaker context, reset by Exit(): the speaker above the entered device, or else that device itself.
  const DevicePtr& soundboxInfo() const { return _soundboxInfo; }
  void SetSoundboxInfo(DevicePtr speaker) { _soundboxInfo = std::move(speaker); }
  bool isSoundboxSub = true;  // What is added goes directly under `soundboxInfo`.
  // While it holds, a panel enters this module with its device and exits it on leaving. Exit() sets it again;
  // a speaker's page turns it off, so that the panels of the devices under the speaker keep it in context.
  bool isMainIndexClick = true;
  void SetMainIndexClick(bool fromMainIndex) { isMainIndexClick = fromMainIndex; }

 private:
  RoomPtr _currentRoom;
  std::string _name;
  std::string _type;
  std::string _brandId;
  std::string _brand;
  std::string _enbrand;
  DModelProvider _provider;
  std::string _irCode;
  std::string _parentDeviceId;
  DevicePtr _soundboxInfo;
  std::string _rangesAsked;                           // The code set whose ranges were asked for last.
  std::map<std::string, int, std::less<>> _listAsks;  // How many times each list's event was asked for.
  std::string _switchBindListPanel;
  std::string _lightBindListLight;
  Underway _editing;  // Edits of a device on their way, by route and device.
  int _controlLightAsked = 0;
  int _controlLightAnswered = 0;
  int _adds = 0;         // Adds sent so far.
  int _answeredAdd = 0;  // The add whose success is being raised.
  // The number of each add on its way, by route and body.
  std::map<std::string, int, std::less<>> _addsUnderway;

  void OnEnter(const Param& param) override;
  void OnExit() override;
  void OnRanges(const std::string& typeCode, const ResponseData<DModelKKTempratureData>& reply);
  // Asks for a list of T and raises `event` with `make(the list)`, if nothing has asked for `event` since.
  template <class T, class Make>
  void RequestList(std::string_view route, JsonObject body, std::string_view event, Make make);

  JsonObject NewDevice(JsonObject body) const;
  JsonObject NewRemote(JsonObject body, Text typeCode, Text typeName, Text emodel) const;
  int AddUnder(Text parentId, Text typeCode, Text typeName, Text emodel);
  int RequestAdd(Text route, JsonObject body);
  // Sends an edit of a device unless the same one is on its way; `onSuccess` hears a reply of code 200.
  bool EditOnce(Text route, Text deviceId, JsonObject body, Callback<> onSuccess);
  Json RoomId() const;
  Json UnitId() const;
};

}  // namespace domovane
