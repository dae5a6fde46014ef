// The panel of an infrared remote: keys that send the name of a code, toggles for power and mute, and inner
// pages. Each remote is one KeyPad.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "panels/base/control_base_view.h"

namespace domovane {

struct PadKey {
  std::string_view child;
  std::string_view code;
};

inline constexpr PadKey kCursorKeys[] = {
    {"upButton", "T_UP"},       {"downButton", "T_DOWN"}, {"leftButton", "T_LEFT"},
    {"rightButton", "T_RIGHT"}, {"okButton", "T_OK"},
};

// When a toggle's key shows as selected.
enum class Selected {
  Never,
  AtZero,     // A missing value reads as zero.
  UnlessOff,  // Anything but "0", even a missing value.
};

struct PadToggle {
  std::string_view child;
  Selected selected = Selected::Never;
};

// A key that opens an inner page, the page's name, and the path of what that page shows.
struct PadPage {
  std::string_view child;
  std::string_view page;
  std::string_view content;
};

// When the key of an inner page shows. The last is for extra keys alone.
enum class Offered { Always, OutsideTrial, OnceThereAreAny };

// The digit keys, from 0 to 9.
using DigitNames = std::array<std::string_view, 10>;

// A key is looked for on the board, then on the panel. What has no child is left out.
struct KeyPad {
  PanelRow panel;

  std::string_view board;
  // The board's size in percent on a stage of the design height, which it follows. At 0 it is left alone.
  int zoom = 100;
  int trialZoom = 100;

  std::array<std::span<const PadKey>, 3> keys;
  // Sends the whole state, throttled, unless `powerSendsAtOnce`. Mute always sends at once. A remote
  // without a power key names none.
  PadToggle power;
  bool powerSendsAtOnce = false;
  PadToggle mute;

  // The controller of the inner pages. The layout of a trial is always the page "trial" of "c1".
  std::string_view pages = "c1";
  PadPage extraKeys;
  Offered extraKeysOffered = Offered::Always;
  PadPage digits;
  DigitNames digitNames = {"num0", "num1", "num2", "num3", "num4", "num5", "num6", "num7", "num8", "num9"};
  Offered digitsOffered = Offered::Always;

  // In record mode, its power state becomes the automation's action.
  bool records = false;
};

class KeyPadView : public ControlBaseView {
 public:
  explicit KeyPadView(const KeyPad& pad) : _pad(pad) {}

 protected:
  // A remote's keys beyond the pad's own, once those are bound.
  virtual void OnInitKeys() {}

  // The child on the board, or else on the panel.
  ui::Object& Key(std::string_view child);

 private:
  void OnInitPanel() final;
  void OnLoadPanel() final;
  void Redraw() final;
  void _OnStudyConfirm() final;

  void BindCode(ui::Object& key, std::string code);
  void BindExtraKeyPage();
  void BindDigitPage();
  void Offer(std::string_view child, Offered offered);
  void FitBoard();

  void Toggle(std::string_view property, std::string& trialValue, bool atOnce);
  void ShowToggle(const PadToggle& toggle, std::string_view property);

  const KeyPad _pad;
  // The board, looked up once for all the keys on it.
  ui::Component* _board = nullptr;
  // A trial has no record, so there the panel keeps the power and mute itself.
  std::string _status = "1";
  std::string _mute = "1";
};

// `args` follow the pad into the view's constructor.
template <class View = KeyPadView, class... Args>
void BindKeyPad(const AnyScreenId& id, const KeyPad& pad, Args... args) {
  BindPanel<View>(id, pad.panel, pad, args...);
}

// Makes the sender's device, as it stands, the action that the panel was opened to record.
void RecordDeviceState(const CommandSender& sender);

}  // namespace domovane
