/*
 * Picks a room tile's page from the cached house: the two special ids first, then a missing hub,
 * then an offline hub or unit, and otherwise the climate. The temperature last shown stays in the
 * tile, which decides whether the ring sweeps, jumps or is left alone.
 */
#include "home/screens/device_list/room_tile.h"

#include <fmt/format.h>

#include <cmath>

#include "home/model/cache/main_data.h"
#include "home/screens/climate.h"

namespace domovane {
namespace {

constexpr double kRingSeconds = 1;

// No house counts as 0, since the loop then runs over an empty list.
int RunningInHouse(const HousePtr& house) {
  int count = 0;
  for (const RoomPtr& room : house ? house->GetGrids() : std::vector<RoomPtr>()) {
    count += room->runningDeviceCount();
  }
  return count;
}

}  // namespace

void BaseHouseItemView::RefreshWithData(const DModelRoomInfo& room) {
  CDataMainData& cache = CDataMainData::o();
  const LayerPtr layer = cache.GetLayerByID(room.layer);
  const CenterBoxPtr hub = layer ? layer->centerBox : nullptr;
  SetText("text_floor", layer ? layer->name : "");
  SetText("text_name", room.name);

  // Both special ids are settled before the hub checks below, which would turn a tile without a
  // hub to "unbind".
  if (room._id == kOutdoorsId) return ShowOutdoors();
  if (room._id == kAllRoomsId)
    return ShowClimate(hub ? hub->temperature : 0, RunningInHouse(cache.currentHome()));
  if (!hub) return _state.SetPage("unbind");
  if (!hub->isOnline || (room.terminal && !room.terminal->isOnline)) return _state.SetPage("offline");
  SensorPtr reading = room.GetSensor();
  // A hub can only come from a layer, so `layer` is not null here.
  if (!reading) reading = layer->GetSensor();
  ShowClimate(reading ? reading->temperature : 0, room.runningDeviceCount());
}

void BaseHouseItemView::ShowOutdoors() {
  _state.SetPage("out");
  const WeatherPtr report = CurrentWeather();
  SetText("text_out_temperature", report ? report->temp : "--");
  // The weather table numbers its kinds from 1 in the order of the pages; a kind it does not know changes
  // nothing.
  ui::Controller& sky = controller("com_weather/c1");
  if (!report) return sky.SetIndex(0);
  if (const int kind = WeatherKind(*report); kind >= 1 && kind <= sky.pageCount()) sky.SetIndex(kind - 1);
}

void BaseHouseItemView::ShowClimate(double temperature, int running) {
  _state.SetPage("ok");
  SetText("text_running", fmt::format("{}设备运行", running));
  // The first reading differs from the empty `_temperature`, so it sweeps the ring up from 0. A
  // later change sets the fill at once, and an equal reading leaves a running sweep alone.
  if (temperature != _temperature) setTemperature(temperature, !_temperature);
}

// The text cuts toward zero: 23.7 shows "23" and -3.7 shows "-3".
void BaseHouseItemView::setTemperature(double temperature, bool isTween) {
  _temperature = temperature;
  // Adding zero turns the -0 of a slight frost into 0.
  SetText("text_temperature", fmt::format("{:.0f}", std::trunc(temperature) + 0.0));
  _redCircle.SetVisible(IsWarm(temperature));
  _blueCircle.SetVisible(!IsWarm(temperature));

  ui::Arc& ring = IsWarm(temperature) ? _redCircle : _blueCircle;
  // A sweep still running would go on overwriting the fill set below.
  ring.KillTweens();
  ring.SetFill(isTween ? 0 : RingFill(temperature));
  if (isTween) ring.TweenFill(RingFill(temperature), kRingSeconds);
}

void BaseTopItemView::RefreshWithData(std::string_view temperature, std::string_view humidity,
                                      bool isShowLineTop) {
  SetVisible("linetop", isShowLineTop);
  SetText("text_temperature", WholePart(temperature));
  SetText("text_humidity", WholePart(humidity));
}

}  // namespace domovane
