// The list rows that remote panels share: an extra key and a television channel.
#pragma once

#include "framework/view/node.h"
#include "home/model/records/device_parts.h"

namespace domovane {

class ExtendItem : public QELButton {
 public:
  void RefreshWithData(const DModelExtend& data) {
    SetTitle(data.display_name);
    extraKeysName = data.name;
  }

  std::string extraKeysName;
};

// The row of a learnt extra key differs only in its component.
using StudyExtendItem = ExtendItem;

// "ui://electronics/频道切换按钮".
class ChannelItem : public QELSprite {
 public:
  void RefreshWithData(const DModelChannel& model) {
    SetText("title", model.channelNum + " " + model.cnName);
    value = model.value;
  }

  std::string value;  // What switches to the channel.
};

}  // namespace domovane
