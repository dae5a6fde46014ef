// What the journeys through timers and their pickers share.
#pragma once

#include "framework/view/scene.h"
#include "framework/widgets/wheel.h"
#include "tests/support/journey.h"

namespace domovane {

class TimerJourney : public Journey {
 protected:
  // Turns a wheel to its entry at `index` with a tap.
  void Turn(std::string_view wheel, int index) { TapRow(wheel, index + 2); }

  static int WheelValue(const AnyScreenId& id, std::string_view wheel) {
    return Screens::View(id)->content().Child<Wheel>(wheel).value();
  }

  // The timer's own fields as they went on the wire.
  JsonObject SentSchedule(const char* route) {
    JsonObject sent = json::Object(cloud().LastRequest(route), "timingData");
    sent.erase("studyData");
    return sent;
  }
};

}  // namespace domovane
