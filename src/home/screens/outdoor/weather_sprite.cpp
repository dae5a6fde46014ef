#include "home/screens/outdoor/weather_sprite.h"

#include "home/model/cache/weather.h"

namespace domovane {
namespace {

// The animation of each effect.
constexpr char kMotion[] = "t0";

// In the order of the kinds.
constexpr std::string_view kEffects[] = {"晴天动画", "多云动画", "下雨动画", "下雪动画"};

}  // namespace

void WeatherSprite::InitEvent() {
  AddEventListener(ui::kAddedToStage, Bind(&WeatherSprite::Play));
  AddEventListener(ui::kRemovedFromStage, Bind(&WeatherSprite::Stop));
}

void WeatherSprite::RefreshWeather(int type) {
  if (type < CDataWeather::TYPE_SUN || type > CDataWeather::TYPE_SNOW) type = CDataWeather::TYPE_SUN;
  ui::Component*& effect = _effects[type - 1];
  if (!effect) effect = &AddChild(ui::Create("outdoor", kEffects[type - 1]));
  if (effect == _shown) return;
  Stop();
  _shown = effect;
  if (type == CDataWeather::TYPE_CLOUD) effect->transition(kMotion).SetTimeScale(0.5);
  Play();
}

void WeatherSprite::Play() {
  if (!_shown) return;
  _shown->SetVisible(true);
  _shown->transition(kMotion).Play({}, ui::Transition::kForever);
}

void WeatherSprite::Stop() {
  if (!_shown) return;
  _shown->transition(kMotion).Stop();
  _shown->SetVisible(false);
}

}  // namespace domovane
