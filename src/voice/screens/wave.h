// The wave that follows the microphone's level while a talk button is held: a WaveMeter in QML.
#pragma once

#include "framework/view/node.h"

namespace domovane {

class WaveSprite : public QELSprite {
 public:
  static constexpr double kFadeSeconds = 0.3;

  WaveSprite();

  // Shows it, flat at first.
  void Start();
  // Lets it sink flat, then hides it.
  void Fade();
  // From 0 to 1.
  void SetTargetVolume(double volume);
  void DoReset();

 private:
  struct Line {
    ui::Polyline& shape;
    double ratio;
  };

  void Update();
  void Rest();

  std::vector<Line> _waveList;
  ui::Tween _fade;
  double _targetVolume = 0;
  double _level = 0;
  double _phase = 0;
};

}  // namespace domovane
