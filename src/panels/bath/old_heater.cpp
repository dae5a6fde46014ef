// The earlier form of the common bath-heater panel: its keys as one grid with the heater's custom keys after
// them, and a page of the remote's learnt extra keys, all on CDataYuba. No screen of the app leads to it.
#include "framework/config/application_config.h"
#include "framework/consts/data_consts.h"
#include "framework/consts/event_consts.h"
#include "framework/tools/time_convert.h"
#include "home/model/cache/main_data.h"
#include "navigation/speakers.h"
#include "panels/base/control_base_view.h"
#include "panels/base/custom_keys.h"
#include "panels/base/hold_key.h"
#include "panels/bath/heater_data.h"
#include "panels/bath/heater_keys.h"
#include "panels/bath/install.h"

namespace domovane {
namespace {

constexpr char kGrid[] = "thecontent/thelist";
constexpr char kLayout[] = "thecontent/c2";
constexpr char kLamp[] = "n168/c1";
constexpr char kActivity[] = "n171/c1";
constexpr char kVoiceHelp[] = "n190";
constexpr char kExtraPage[] = "extra";
constexpr char kFirstVersionWithLock[] = "1.1.0";
constexpr double kLongestTap = 1;

// What each cell of the grid is.
enum class Cell { Heat1, Heat2, Light, Breath, Blow, Stop, Function, Lock, Tag, Gap, Placeholder };

struct CellLook {
  const char* component;
  std::string CDataYuba::*state = nullptr;  // What it toggles, and shows.
  const char* longPress = nullptr;          // What a hold of three seconds sends.
};

CellLook LookOf(Cell cell) {
  switch (cell) {
    case Cell::Heat1:
      return {"取暖com", &CDataYuba::heat1, "heat1"};
    case Cell::Heat2:
      return {"取暖com", &CDataYuba::heat2, "heat2"};
    case Cell::Light:
      return {"照明com", &CDataYuba::light, "light"};
    case Cell::Breath:
      return {"bt5", &CDataYuba::breath, "breath"};
    case Cell::Blow:
      return {"bt6", &CDataYuba::blow, "blow"};
    case Cell::Stop:
      return {"关闭com", nullptr, "close"};
    case Cell::Function:
      return {"功能com", &CDataYuba::func};
    case Cell::Lock:
      return {"童锁com", &CDataYuba::safelock};
    case Cell::Tag:
      return {"Tag"};
    case Cell::Gap:
      return {"Tag_null"};
    case Cell::Placeholder:
      return {"自定义按键占位Item"};
  }
  return {"Tag_null"};
}

bool IsOn(const std::string& state) {
  return state == "1";
}

std::int64_t Now() {
  return TimeConvert::GetTimeStamp(TimeConvert::Now());
}

bool Together(std::int64_t one, std::int64_t other) {
  return std::abs(one - other) < 1000;
}

class YubaViewold : public ControlBaseView {
  void OnInitPanel() override {
    AddGlobalEventListener(CEventConsts::KDeviceKeyStudyList, Bind(&YubaViewold::TakeCustomKeys));
    AddGlobalEventListener(CEventConsts::KKeyStudyConfirm, Bind(&YubaViewold::AskForCustomKeys));
    AddGlobalEventListener(CDataConsts::KDataDeleteStudySuc, Bind(&YubaViewold::AskForCustomKeys));
    SetPage(kActivity, "idle");

    _grid.SetProvider(Bind([this](int index) { return ComponentAt(index); }));
    _grid.SetRenderer(Bind(&YubaViewold::DrawCell));
    _grid.OnItemClick(Bind([this](int index) {
      if (index == _grid.count() - 1) AddCustomKey();
    }));
    BindExtraKeys("extraList/list");
    OnClick("extraButton", Bind([this] { OpenExtraKeys("c1", kExtraPage); }));
    OnClick(kVoiceHelp, [] { Screens::Enter(screen::CModuleSoundBoxXiaoduIntro, "YUBA"); });
  }

  void OnLoadPanel() override {
    AskForCustomKeys();
    const DevicePtr cached = CDataMainData::o().GetDeviceByID(_data->_id);
    ShowLayout();
    ShowHeater(cached ? *cached : *_data);
  }

  void _OnDeviceDataChanged(const DevicePtr& cached) override { ShowHeater(*cached); }

  void AskForCustomKeys() {
    if (!InTrial()) CDataYuba::o().getDeviceKeyStudyList();
  }

  void TakeCustomKeys() {
    _customKeys = CDataYuba::o().keyStudyList;
    std::erase(_customKeys, nullptr);
    CDataCustomButton::o().SetlistData(_customKeys);
    BuildGrid();
  }

  // An infrared heater has a remote of more keys, which its layout offers; the others are wired.
  void ShowLayout() {
    SetPage(kLayout, _data->IsBathHeaterIR() ? "remote" : _data->IsBathHeaterNuvrel() ? "nuvrel" : "wired");
  }

  void ShowHeater(const DModelMainDeviceInfo& heater) {
    CDataYuba::o().Remember(heater);
    const bool oldFirmware = heater.version < kFirstVersionWithLock;
    if (oldFirmware != _oldFirmware || _cells.empty()) {
      _oldFirmware = oldFirmware;
      BuildGrid();
    }
    ShowState();
  }

  // The heater's keys, a row that heads its custom keys, the custom keys and the key that adds one.
  void BuildGrid() {
    _cells = {Cell::Heat1,  Cell::Heat2, Cell::Light,
              Cell::Breath, Cell::Blow,  _data->IsBathHeaterNuvrel() ? Cell::Stop : Cell::Function};
    if (_oldFirmware) {
      _cells.insert(_cells.end(), {Cell::Gap, Cell::Tag, Cell::Gap});
    } else {
      _cells.insert(_cells.end(),
                    {Cell::Placeholder, Cell::Lock, Cell::Placeholder, Cell::Gap, Cell::Tag, Cell::Gap});
    }
    _grid.SetCount(static_cast<int>(_cells.size() + _customKeys.size()) + 1);
  }

  bool IsCustomKey(int index) const {
    return index >= std::ssize(_cells) && index < std::ssize(_cells) + std::ssize(_customKeys);
  }

  std::string ComponentAt(int index) const {
    if (index < std::ssize(_cells)) return LookOf(_cells[index]).component;
    return IsCustomKey(index) ? "自定义按键Item" : "自定义添加Item";
  }

  void DrawCell(ui::Component& cell, int index) {
    if (IsCustomKey(index)) {
      return cell.As<CustomButtonItem>().RefreshWithData(_customKeys[index - _cells.size()]);
    }
    if (index >= std::ssize(_cells)) return;
    const Cell kind = _cells[index];
    if (kind == Cell::Heat2) cell.SetText("title", "强暖");
    if (kind == Cell::Blow)
      cell.SetText("title", CApplicationConfig::o().edition().warmBlowKey ? "吹风" : "冷风");
    const CellLook look = LookOf(kind);
    if (look.longPress) {
      BindHoldKey(cell, PressOf(kind, look.longPress));
    } else if (look.state) {
      cell.OnClick(Bind([this, kind] { Tap(kind); }));
    }
    ShowCell(cell, kind);
  }

  // A press shorter than a second taps, one of three seconds holds, and one between does nothing.
  HoldKey PressOf(Cell kind, const char* longPress) {
    HoldKey key{.tapSeconds = kLongestTap, .onTap = Bind([this, kind] { Tap(kind); })};
    key.onHold = Bind([this, kind, longPress] {
      if (!HeldWithTheOtherHeat(kind)) CDataYuba::o().SendData("longPress", longPress);
    });
    if (kind == Cell::Heat1 || kind == Cell::Heat2) {
      Press& own = kind == Cell::Heat1 ? _weak : _strong;
      key.onPress = Bind([&own] { own = {.began = Now()}; });
      key.onRelease = Bind([&own] { own = {}; });
    }
    return key;
  }

  // Both heat keys held together are no long press of either: the first to expire waits for the other,
  // and the other's finds both held and forgets the pair.
  bool HeldWithTheOtherHeat(Cell kind) {
    if (kind != Cell::Heat1 && kind != Cell::Heat2) return false;
    Press& own = kind == Cell::Heat1 ? _weak : _strong;
    Press& other = kind == Cell::Heat1 ? _strong : _weak;
    own.held = Now();
    if (!Together(own.began, other.began)) {
      own = {};
      return false;
    }
    if (Together(own.held, other.held)) own = other = {};
    return true;
  }

  void Tap(Cell kind) {
    CDataYuba& data = CDataYuba::o();
    if (kind == Cell::Stop) return data.SendData("status", 0);
    data.Toggle(LookOf(kind).state);
    // Ventilation shows as asked for until the heater says otherwise.
    if (kind == Cell::Breath) data.SetBreath("1");
  }

  void ShowState() {
    const CDataYuba& data = CDataYuba::o();
    SetPage(kLamp, IsOn(data.light) ? "on" : "off");
    SetPage(kActivity, HeaterActivity(data));
    for (ui::Component* cell : _grid.rows()) {
      const int index = _grid.IndexOf(*cell);
      if (index >= 0 && index < std::ssize(_cells)) ShowCell(*cell, _cells[index]);
    }
  }

  void ShowCell(ui::Component& cell, Cell kind) {
    const CellLook look = LookOf(kind);
    if (!look.state) return;
    const CDataYuba& data = CDataYuba::o();
    const bool locked = IsOn(data.safelock) && (kind == Cell::Heat1 || kind == Cell::Heat2);
    cell.SetPage("c1", locked ? "locked" : IsOn(data.*look.state) ? "on" : "off");
  }

  void AddCustomKey() {
    Screens::Enter(screen::CModuleCustomListView, {.data = _data, .studyList = _customKeys});
  }

  ui::List& _grid = Child<ui::List>(kGrid);
  std::vector<Cell> _cells;
  std::vector<StudyPtr> _customKeys;
  bool _oldFirmware = false;
  // When a heat key went down, and when it had been held long enough, in milliseconds; 0 is not yet.
  struct Press {
    std::int64_t began = 0;
    std::int64_t held = 0;
  };
  Press _weak;
  Press _strong;
};

}  // namespace

void bath::BindOldHeater() {
  BindPanel<YubaViewold>(screen::YubaViewold, {"elections-yuba", "浴霸旧版", SenderOf<CDataYuba>});
}

}  // namespace domovane
