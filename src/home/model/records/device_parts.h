// Small records about a device's keys, channels and properties.
#pragma once

#include <string>
#include <vector>

#include "base/containers.h"
#include "base/record.h"

namespace domovane {

// An extra, learnt key.
struct DModelExtend {
  std::string id;
  std::string name;  // What is sent.
  std::string display_name;
  std::string balvx_name;
};
BOOST_DESCRIBE_STRUCT(DModelExtend, (), (id, name, display_name, balvx_name))

// What a long press of a user-defined key does.
struct DModelCustomLongPress {
  std::string _id;
  std::string name;
  std::string value;
  int type = 0;
};
BOOST_DESCRIBE_STRUCT(DModelCustomLongPress, (), (_id, name, value, type))

// A television channel.
struct DModelChannel {
  std::string cnName;
  std::string value;
  std::string channelNum;
};
BOOST_DESCRIBE_STRUCT(DModelChannel, (), (cnName, value, channelNum))

// The server's description of one property, from which a panel is built.
struct DModelStoveMar {
  std::string type;
  std::string enName;
  std::string cnName = "开关";
  std::string description;
  std::string accessibility;
  int step = 0;
  int max = 0;
  int min = 0;
  QELDictionary<std::string, std::string> labels;  // By value.
  std::string currentValue;
  bool hideInStudy = false;
  bool showInApp = false;
};
BOOST_DESCRIBE_STRUCT(DModelStoveMar, (),
                      (type, enName, cnName, description, accessibility, step, max, min, labels, currentValue,
                       hideInStudy, showInApp))

// One key of a switch panel, with the lights that it switches.
struct DModelSwitchLight {
  int theIndex = 0;
  std::vector<std::string> lightList;
  std::string originLight;
  std::string deviceId;
  bool isDefault = false;
};
BOOST_DESCRIBE_STRUCT(DModelSwitchLight, (), (theIndex, lightList, originLight, deviceId, isDefault))

// One key of a switch panel, as seen from a light that it switches.
struct DModelSwitchPanel {
  std::string theIndex;
  std::string deviceId;
  bool isDefault = false;
};
BOOST_DESCRIBE_STRUCT(DModelSwitchPanel, (), (theIndex, deviceId, isDefault))

// One code of the infrared test page.
struct HwCode {
  int index = 0;
  std::string code;
  std::string mboxcode;
};

}  // namespace domovane
