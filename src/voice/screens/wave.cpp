/*
 * Draws a few sine lines whose height follows a target volume. Start shows them and runs Update on
 * every frame, which moves the level towards the target and redraws; Fade shrinks them and ends in
 * Rest, which stops the updates and hides them.
 */
#include "voice/screens/wave.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "framework/tools/manufacturer_utils.h"

namespace domovane {
namespace {

constexpr int kLines = 3;
constexpr int kVertices = 75;
constexpr double kWidth = 750;
constexpr double kPeriods = 1.2;
constexpr double kPhaseShift = -0.25;
constexpr double kIdleAmplitude = 0.03;  // So that a silent line still moves.
constexpr double kPeak = 56;
constexpr double kFastestRise = 0.1;
constexpr double kFastestFall = 0.05;

// The envelope is 0 at the left end and 1 in the middle, so a line starts at height 56 and swings
// most at its centre, between 0 and 112 at full amplitude.
std::vector<ui::Point> Curve(double amplitude, double phase) {
  std::vector<ui::Point> points;
  for (int vertex = 0; vertex < kVertices; ++vertex) {
    const double along = static_cast<double>(vertex) / kVertices;
    const double envelope = 1 - std::pow(2 * along - 1, 2);
    const double swing = std::sin(phase + kPeriods * along * 2 * std::numbers::pi);
    points.push_back({along * kWidth, kPeak * (1 - amplitude * envelope * swing)});
  }
  return points;
}

double RandomVolume() {
  std::random_device source;
  return std::uniform_real_distribution()(source);
}

}  // namespace

WaveSprite::WaveSprite() {
  for (int index = 0; index < kLines; ++index) {
    auto& shape = Child<ui::Polyline>("line" + std::to_string(index));
    // A line without a readable ratio swings at full height.
    _waveList.push_back({shape, json::AsNumber(shape.Get("ratio")).value_or(1)});
  }
  Rest();
}

void WaveSprite::Start() {
  // An unfinished fade must end first, or it would go on shrinking the wave and then hide it.
  _fade.Finish();
  DoReset();
  SetAlpha(1);
  SetVisible(true);
  AddFrameTimer(Bind(&WaveSprite::Update));
}

void WaveSprite::Fade() {
  _targetVolume = 0;
  // Starts from the present scale, so a second call carries on where the first had got to.
  _fade.Kill();
  _fade = ui::Tween::Start(scaleY(), 0, kFadeSeconds, Bind([this](double scale) { SetScale(1, scale); }))
              .OnComplete(Bind(&WaveSprite::Rest));
}

void WaveSprite::SetTargetVolume(double volume) {
  _targetVolume = std::clamp(volume, 0.0, 1.0);
}

void WaveSprite::DoReset() {
  _targetVolume = 0;
  _level = 0;
}

void WaveSprite::Update() {
  // Only a phone reports a level.
  if (!ManufacturerUtils::isMobile()) _targetVolume = RandomVolume();
  // Rises faster than it falls: from 0 to 1 takes ten frames, and back twenty.
  _level += std::clamp(_targetVolume - _level, -kFastestFall, kFastestRise);
  _phase += kPhaseShift;
  for (const Line& line : _waveList) {
    line.shape.SetPoints(Curve(std::max(_level, kIdleAmplitude) * line.ratio, _phase));
  }
}

void WaveSprite::Rest() {
  RemoveTimer(Bind(&WaveSprite::Update));
  SetVisible(false);
  // The fade leaves the height at 0, so it is restored for the next Start.
  SetScale(1);
}

}  // namespace domovane
