// The setting pages of the common bath heater that its information page opens: the louvre's swing angles and
// the target temperature. Each sends for the heater that it was entered with, through CDataYuba.
#include <array>
#include <charconv>

#include <fmt/format.h>

#include "base/text.h"
#include "framework/dialogs/tips.h"
#include "framework/scene/scene_module.h"
#include "panels/bath/heater_data.h"
#include "panels/bath/install.h"

namespace domovane {
namespace {

constexpr char kPackage[] = "electronics";
constexpr char kCheck[] = "n7";
constexpr char kWrongNumber[] = "数字输入有误";

// "swingwindAngle": the mode, then four angles of 16 bits, low byte first, as 18 lowercase hex digits.
constexpr int kAngles = 4;
using AngleBytes = std::array<std::uint8_t, 1 + 2 * kAngles>;

// A byte that the text lacks, or that is no pair of hex digits, reads as 0.
std::uint8_t ByteAt(std::string_view text, std::size_t index) {
  if (text.size() < 2 * index + 2) return 0;
  const std::string_view pair = text.substr(2 * index, 2);
  if (!std::isxdigit(static_cast<unsigned char>(pair[0])) ||
      !std::isxdigit(static_cast<unsigned char>(pair[1])))
    return 0;
  std::uint8_t byte = 0;
  std::from_chars(pair.data(), pair.data() + pair.size(), byte, 16);
  return byte;
}

std::string AsHex(const AngleBytes& bytes) {
  std::string text;
  for (const std::uint8_t byte : bytes) text += fmt::format("{:02x}", byte);
  return text;
}

class SwingwindAngleView : public QELSuperScene {
  void InitView() override {
    OnClick("back_btn", Screens::Pop);
    OnClick("confirmButton", Bind(&SwingwindAngleView::Confirm));
    OnClick("turn0", Bind(&SwingwindAngleView::ChooseMode, true));
    OnClick("turn1", Bind(&SwingwindAngleView::ChooseMode, false));
  }

  void InitData() override {
    const DevicePtr heater = EnterParam<DevicePtr>();
    const std::string stored = heater ? heater->GetProperty("swingwindAngle") : std::string();
    ChooseMode(ByteAt(stored, 0) >= 1);
    for (int angle = 1; angle <= kAngles; ++angle) {
      const int value = ByteAt(stored, 2 * angle - 1) + 256 * ByteAt(stored, 2 * angle);
      Child<ui::Input>(AnglePath(angle)).SetText(std::to_string(value));
    }
  }

  static std::string AnglePath(int angle) { return fmt::format("angle{}/input", angle); }

  void ChooseMode(bool first) {
    SetSelected(fmt::format("turn0/{}", kCheck), first);
    SetSelected(fmt::format("turn1/{}", kCheck), !first);
  }

  // An angle that is no whole number of 16 bits is refused, and the page stays as it is.
  void Confirm() {
    const DevicePtr heater = EnterParam<DevicePtr>();
    if (!heater) return Screens::Pop();
    AngleBytes bytes{};
    bytes[0] = Child<ui::Component>("turn0").Child<ui::Button>(kCheck).selected() ? 1 : 0;
    for (int angle = 1; angle <= kAngles; ++angle) {
      const std::optional<int> value = text::ToInt(Child<ui::Input>(AnglePath(angle)).text());
      if (!value || *value < 0 || *value > 0xffff) return Tips::Show(kWrongNumber);
      bytes[2 * angle - 1] = static_cast<std::uint8_t>(*value & 0xff);
      bytes[2 * angle] = static_cast<std::uint8_t>(*value >> 8);
    }
    CDataYuba::o().SendData("swingwindAngle", AsHex(bytes), {.deviceId = heater->_id});
    Screens::Pop();
  }
};

constexpr int kLowest = 25;
constexpr int kHighest = 60;
constexpr int kWhenMissing = 45;

class TargetTemperatureView : public QELSuperScene {
  void InitView() override {
    OnClick("back_btn", Screens::Pop);
    OnClick("confirmButton", Bind(&TargetTemperatureView::Confirm));
    _list.SetVirtual();
    _list.SetRenderer(
        [](ui::Component& row, int index) { row.SetText(fmt::format("{}度", kLowest + index)); });
    _list.OnItemClick(Bind([this](int index) { _selected = index; }));
  }

  // A stored temperature outside the range opens on its nearest end.
  void InitData() override {
    const DevicePtr heater = EnterParam<DevicePtr>();
    const int stored = heater ? heater->GetPropertyInt("temperature", kWhenMissing) : kWhenMissing;
    _selected = std::clamp(stored, kLowest, kHighest) - kLowest;
    _list.SetCount(kHighest - kLowest + 1);
    _list.SetSelectedIndex(_selected);
    _list.ScrollToView(_selected);
  }

  void Confirm() {
    if (const DevicePtr heater = EnterParam<DevicePtr>()) {
      CDataYuba::o().SendData("temperature", std::int64_t{kLowest + _selected}, {.deviceId = heater->_id});
    }
    Screens::Pop();
  }

  ui::List& _list = Child<ui::List>("listTable");
  int _selected = 0;
};

}  // namespace

void bath::BindSettingPages() {
  BindScreen<SwingwindAngleView>(screen::CModuleSwingwindAngle, {kPackage, "摆页角度"});
  BindScreen<TargetTemperatureView>(screen::CModuleTargetTemperature, {kPackage, "目标温度"});
}

}  // namespace domovane
