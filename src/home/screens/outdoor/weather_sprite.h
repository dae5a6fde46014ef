// The sky behind a house: sun, clouds, rain or snow.
#pragma once

#include <array>

#include "framework/view/node.h"

namespace domovane {

// Each effect is made on first use, and moves only while the sprite is on the stage.
class WeatherSprite : public QELSprite {
 public:
  // One of CDataWeather's kinds; any other counts as the sun.
  void RefreshWeather(int type);

 private:
  void InitEvent() override;
  void Play();
  void Stop();

  std::array<ui::Component*, 4> _effects = {};
  ui::Component* _shown = nullptr;
};

}  // namespace domovane
