// The requests that teach a device the codes of its own remote, and those that add a radio device. The
// server keeps the codes; the app only names keys.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "account/model/underway.h"
#include "framework/store/data_module.h"
#include "home/model/records/added_devices.h"
#include "home/model/records/device.h"

namespace domovane {

class CDataVovive : public CUserDataModule<CDataVovive> {
 public:
  using Text = std::string_view;

  // The "type" of a learning command.
  static constexpr int kRepeat = 1;
  static constexpr int kLearn = 2;
  static constexpr int kLearnOnV2 = 10;

  // Never entered: the reason of a failure is forgotten at a logout, so that the next account never sees it.
  CDataVovive();

  // A key is named by "label" and its new label, or by "extKey" and its key.
  void SetStduy(Text deviceId, Text name, Text val, int type);
  void DelStduy(Text deviceId, Text name, Text val);
  // A failure raises KDataShenpinStudy.
  void SetProp(Text deviceId, Text name, PropValue val);

  // KDataShenpinDataList, std::vector<StudyData>. A failure is silent.
  void GetDeviceStudyList(Text deviceId);
  // The device whose list was raised last, so that a list that comes late for another is known.
  const std::string& studyListDevice() const { return _studyListDevice; }

  // KDataShenpinConfig, with a JsonObject from each frequency of such a bridge to its label.
  void getDeviceConfig(Text emodel);
  void getDeviceConfigByModel(Text emodel) { getDeviceConfig(emodel.empty() ? "wifizpdev" : emodel); }
  // Whether the choices raised last answer the latest question, so that those that come late for a page left
  // behind are known.
  bool configIsLatest() const { return _configAnswered == _configAsked; }

  // KDataAddShenpinSubDeviceSuc, DModelDeviceId. An add that is on its way already is not sent again.
  void AddSubDevice(Text e_model, Text parentDeviceId, std::optional<JsonArray> props = {},
                    std::optional<Text> roomName = {});
  void AddBed(Text parentDeviceId);
  // Adds are numbered as they are sent. While KDataAddShenpinSubDeviceSuc is raised, answeredAdd() is the
  // number of the add that it answers, so that a page opened since that add was sent knows it for another's.
  int addsSent() const { return _addsSent; }
  int answeredAdd() const { return _answeredAdd; }
  // Raises KDataAddShenpinSubDeviceSuc for a device added on the phone alone, as for an add sent just now.
  void AnnounceAdded(DModelDeviceId added);

  // Why the last attempt failed; empty when nobody said. The learning steps set it with each result.
  const std::string& errormsg() const { return _errormsg; }
  void SetErrorMessage(std::string message) { _errormsg = std::move(message); }

 private:
  std::string _errormsg;
  std::string _studyListDevice;
  Underway _addsUnderway;  // Each add on its way, by route and body.
  int _addsSent = 0;
  int _answeredAdd = 0;
  int _configAsked = 0;
  int _configAnswered = 0;
};

}  // namespace domovane
