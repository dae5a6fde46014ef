// Which way a kind or a model is added. That depends on where on the add page the user came upon it.
#pragma once

#include <string_view>

namespace domovane {

enum class Via {
  Kind,       // A tile of the kind list.
  OnlyModel,  // A kind that has just this model.
  Model,      // A row of the model list.
  Search,     // A search hit: a kind or a model.
};

enum class Road {
  None,
  Models,  // The kind's list of models.

  // Through the Wi-Fi entry.
  Wifi,
  WifiBath,
  WifiBridge,
  Wifi485,
  SpeakerV1,
  Vesk,

  // Other makers' own ways.
  Baidu,
  Tianmao,
  Xiaoai,
  YeeUULock,

  // Joining the hub by radio.
  Join,
  JoinViaHub,  // Once the hub is found ready.
  JoinViaV2,   // Once it is also found to be a V2 hub.
  V2Models,    // The same test, then the list of models.
  SwitchPanel,

  // Infrared, through the room's unit.
  Brand,
  Direct,
  IrBath,

  Bed,
  ScanHub,
  ScanUnit,
};

// `model` is empty where a whole kind was chosen.
Road RoadFor(Via via, std::string_view kind, std::string_view model);

}  // namespace domovane
