// The user's houses, one at a time, each with its weather. Bringing one to the middle makes it the current
// one.
#include <cmath>

#include "base/text.h"
#include "framework/consts/data_consts.h"
#include "framework/dialogs/dialogs.h"
#include "framework/dialogs/tips.h"
#include "framework/scene/scene_module.h"
#include "home/model/cache/main_data.h"
#include "home/model/cache/weather.h"
#include "home/model/consts.h"
#include "home/model/houses/adding_house.h"
#include "home/screens/climate.h"
#include "home/screens/outdoor/weather_sprite.h"
#include "navigation/home.h"
#include "net/net_return.h"

namespace domovane {
namespace {

constexpr double kNameWidth = 250;
constexpr double kRingFillPerSecond = 0.3;

// Halves go to the even neighbour.
int Nearest(double value) {
  return static_cast<int>(std::nearbyint(value));
}

std::string WithoutUnit(std::string_view temperature) {
  return text::ReplaceAll(temperature, "℃", "");
}

class OutdoorView : public QELSuperScene {
  void InitEvent() override {
    AddGlobalEventListener(CDataConsts::UPDATE_UserHouse, Bind(&OutdoorView::OnHousesChanged));
    AddGlobalEventListener(CDataConsts::KDataWeatherRealTime, Bind(&OutdoorView::RefreshHome, false));
    OnClick("backButton", Screens::Pop);
    OnClick("addButton", [] { CDataAddingHouse::o().RequestDefaultHouse(); });
    OnClick("editButton", Bind([this] {
              if (shownHouse()) Screens::Enter(screen::CModuleHomeChangeNameView);
            }));
    OnClick("deleteButton", Bind(&OutdoorView::AskToDelete));
  }

  void InitView() override {
    _names.SetVirtual();
    // A blank at each end lets the first house and the last reach the middle.
    _names.SetRenderer(Bind([this](ui::Component& row, int index) {
      const HousePtr house = At(_homeListData, index - 1);
      row.SetText("title", house ? house->floorName : "");
    }));
    _names.On(ui::kScroll, Bind(&OutdoorView::ScaleNames));
    _names.On(ui::kScrollEnd, Bind([this] { SwitchTo(Nearest(_names.position() / kNameWidth)); }));
    _names.OnItemClick(Bind(&OutdoorView::OnNameClick));
    _rise.SetHook("temperatureRoll", Bind(&OutdoorView::PlayTemperature));
  }

  void InitData() override { BuildHouseList(); }

  void OnSceneBeforeShow(bool pushed) override {
    if (!pushed) RefreshHome(true);
  }

  // Every device push comes here, so the list is rebuilt once a frame at most.
  void OnHousesChanged() {
    const Callback<> rebuild = Bind(&OutdoorView::BuildHouseList);
    if (!_isSwitchingHouse && !HasTimer(rebuild)) CallInNextFrame(rebuild);
  }

  void BuildHouseList() {
    const HousePtr before = shownHouse();
    _homeListData = CDataMainData::o().homeInfos();
    const auto current =
        std::ranges::find(_homeListData, CDataMainData::o().currentHomeId(), &DModelHouseInfo::_id);
    const int index = current == _homeListData.end() ? 0 : current - _homeListData.begin();
    const bool moved = std::exchange(_homeSelectedIndex, index) != index;

    _names.SetCount(std::ssize(_homeListData) + 2);
    if (moved || !_names.scrolling()) _names.ScrollTo(index * kNameWidth);
    ScaleNames();
    SetPage("c1", _homeListData.empty() ? "empty" : "houses");
    if (moved || !before || !shownHouse() || before->_id != shownHouse()->_id) RefreshHome(true);
  }

  // A name shrinks and sinks as it leaves the middle.
  void ScaleNames() {
    const double middle = _names.position() + _names.viewSize() / 2;
    for (ui::Component* row : _names.rows()) {
      const double distance = std::min(std::abs(middle - row->x() - row->width() / 2), kNameWidth);
      ui::Object& title = row->Child("title");
      title.SetScale(1 - 0.36 * distance / kNameWidth);
      title.SetY(60 + distance / 10);
    }
  }

  void OnNameClick(int row) {
    if (!At(_homeListData, row - 1)) return;
    _names.ScrollTo((row - 1) * kNameWidth, true);
    SwitchTo(row - 1);
  }

  void SwitchTo(int index) {
    const HousePtr house = At(_homeListData, index);
    if (!house || index == _homeSelectedIndex) return;
    _homeSelectedIndex = index;
    RefreshHome(true);
    _isSwitchingHouse = true;
    CDataMainData::o().switchHouse(house->_id);
    _isSwitchingHouse = false;
  }

  // While a deletion is on its way, once the busy indicator has given up on a slow server, no house is
  // offered for deletion: the one that goes is still shown until the server's next tree.
  void AskToDelete() {
    const HousePtr house = shownHouse();
    if (!house || _deleting) return;
    QuestionDialog::PopWithMessage("确定要删除" + house->floorName + "吗?",
                                   Bind(&OutdoorView::Delete, house->_id));
  }

  void Delete(const std::string& id) {
    if (std::exchange(_deleting, true)) return;
    Request("main.homeHandler.removeHome", {{"homeId", id}}, Bind(&OutdoorView::OnDeleted), Busy::Shown);
  }

  void OnDeleted(const Json& reply) {
    _deleting = false;
    if (CNetReturn::SucceededOrToast(ResponseStatus(reply))) Tips::Show("删除成功");
  }

  void RefreshHome(bool animate) {
    const HousePtr house = shownHouse();
    const WeatherPtr report =
        house ? CDataRealTimeWeather::o().GetRealTimeWeatherByHomeId(house->_id) : nullptr;
    SetIcon("districtLoader", house ? house->getIconUrl() : "");
    _bottom.SetVisible("weatherPanel", report != nullptr);
    _bottom.SetVisible("noWeatherText", !report);
    _sky.SetVisible(report != nullptr);
    _count.Kill();
    _temperature = report ? text::ToInt(WholePart(report->temp)) : std::nullopt;
    const char* color = _temperature && IsWarm(*_temperature) ? "red" : "blue";
    SetPage("colorController", color);
    _bottom.SetPage("colorController", color);
    if (animate || !_temperature) EmptyRing();
    if (report) DrawReport(*report, animate);
  }

  void DrawReport(const DModelWeatherRealTime& report, bool animate) {
    _sky.RefreshWeather(WeatherKind(report));
    _bottom.SetText("humidityText", report.humidity);
    _bottom.SetText("weatherText", report.weather);
    _bottom.SetText("rangeText", WithoutUnit(report.temperatureMin + "/" + report.temperatureMax) + "℃");
    if (!_temperature) return _bottom.SetText("temperatureText", "--");
    ShowNumber(animate ? 0 : *_temperature);
    if (animate) return _rise.Play();
    PlayCircleAnim();
  }

  void EmptyRing() {
    _ring.KillTweens();
    _ring.SetFill(0);
  }

  // Returns how long it takes.
  double PlayCircleAnim() {
    const double target = RingFill(*_temperature);
    _ring.KillTweens();
    if (_ring.fill() == target) return 0;
    const double seconds = std::clamp(std::abs(_ring.fill() - target) / kRingFillPerSecond, 0.5, 1.0);
    _ring.TweenFill(target, seconds);
    return seconds;
  }

  void PlayTemperature() {
    if (!_temperature) return;
    EmptyRing();
    const double seconds = 0.6 * PlayCircleAnim();
    if (seconds == 0) return ShowNumber(*_temperature);
    _count =
        ui::Tween::Start(0, *_temperature, seconds, Bind(&OutdoorView::ShowNumber)).SetEase(ui::Ease::Linear);
  }

  void ShowNumber(double value) { _bottom.SetText("temperatureText", std::to_string(Nearest(value))); }

  // Null for a user without houses.
  HousePtr shownHouse() const { return At(_homeListData, _homeSelectedIndex); }

  ui::List& _names = Child<ui::List>("textList");
  ui::Arc& _ring = Child<ui::Arc>("ratioImage");
  ui::Component& _bottom = Child<ui::Component>("bottom");
  ui::Transition& _rise = _bottom.transition("t0");
  WeatherSprite& _sky = Child<WeatherSprite>("sky");

  HouseList _homeListData;
  int _homeSelectedIndex = -1;
  bool _isSwitchingHouse = false;
  bool _deleting = false;
  std::optional<int> _temperature;
  ui::Tween _count;
};

}  // namespace

void BindHouseSwitcher() {
  BindScreen<OutdoorView>(screen::CModuleOutDoor, {"outdoor", "切换小区1"});
}

}  // namespace domovane
