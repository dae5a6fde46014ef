/*
 * Builds a remote's panel from its KeyPad: fits the board, binds the keys, toggles and inner
 * pages, then lets the remote add its own keys. Plain keys send a code through the data module. A
 * toggle flips its property in the record and sends it, and Redraw() shows the record's value; a
 * trial has no record, so there the view flips values of its own.
 */
#include "panels/base/key_pad.h"

#include "editing/model/editing_state.h"
#include "framework/config/application_config.h"
#include "framework/consts/data_consts.h"

namespace domovane {
namespace {

constexpr char kTrialPage[] = "trial";
constexpr char kPower[] = "status";
constexpr char kMute[] = "tv_ismute";

// Anything but "1" turns into "1", a missing value included.
const char* Flipped(std::string_view value) {
  return value == "1" ? "0" : "1";
}

}  // namespace

void KeyPadView::OnInitPanel() {
  if (!_pad.board.empty() && _pad.zoom != 0) FitBoard();

  for (const std::span<const PadKey> group : _pad.keys) {
    for (const PadKey& key : group) BindCode(Key(key.child), std::string(key.code));
  }
  if (!_pad.power.child.empty())
    Key(_pad.power.child).OnClick(Bind([this] { Toggle(kPower, _status, _pad.powerSendsAtOnce); }));
  if (!_pad.mute.child.empty()) Key(_pad.mute.child).OnClick(Bind([this] { Toggle(kMute, _mute, true); }));
  if (!_pad.extraKeys.child.empty()) BindExtraKeyPage();
  if (!_pad.digits.child.empty()) BindDigitPage();
  OnInitKeys();
}

void KeyPadView::OnLoadPanel() {
  if (InTrial() && HasChild("numberTP")) SetPage("c1", kTrialPage);
}

ui::Object& KeyPadView::Key(std::string_view child) {
  // Looked up on first use, so that keys can be asked for at any step of the binding.
  if (!_board && !_pad.board.empty()) _board = &Child<ui::Component>(_pad.board);
  ui::Object* onBoard = _board ? _board->FindChild(child) : nullptr;
  return onBoard ? *onBoard : Child(child);
}

void KeyPadView::BindCode(ui::Object& key, std::string code) {
  key.OnClick(Bind([this, code = std::move(code)] { sender().SendData(code); }));
}

void KeyPadView::BindExtraKeyPage() {
  BindExtraKeys(_pad.extraKeys.content);
  Key(_pad.extraKeys.child).OnClick(Bind([this] { OpenExtraKeys(_pad.pages, _pad.extraKeys.page); }));

  const auto offer = [this] { Offer(_pad.extraKeys.child, _pad.extraKeysOffered); };
  AddGlobalEventListener(CDataConsts::KDataGetExtraKeys, Bind(offer));
  // Once now for the keys that are already there, and again above whenever more arrive.
  offer();
}

void KeyPadView::BindDigitPage() {
  auto& digits = Child<ui::Component>(_pad.digits.content);
  // The position is the digit, so the order of digitNames matters: the name at 7 sends "T_7".
  for (std::size_t digit = 0; digit < _pad.digitNames.size(); ++digit)
    BindCode(digits.Child(_pad.digitNames[digit]), "T_" + std::to_string(digit));
  Key(_pad.digits.child).OnClick(Bind([this] { OpenInnerPage(_pad.pages, _pad.digits.page); }));
  Offer(_pad.digits.child, _pad.digitsOffered);
}

// Always matches neither case and leaves the key as the layout has it.
void KeyPadView::Offer(std::string_view child, Offered offered) {
  if (offered == Offered::OutsideTrial) Key(child).SetVisible(!InTrial());
  if (offered == Offered::OnceThereAreAny) Key(child).SetVisible(!sender().extend.empty());
}

void KeyPadView::FitBoard() {
  KeepFitted(Bind([this, percent = InTrial() ? _pad.trialZoom : _pad.zoom] {
    // Cut to a whole percent: 90 on a stage 1.25 times the design height gives 112, a zoom of
    // 1.12.
    const int fitted = percent * CApplicationConfig::o().STAGE_HEIGHT / CApplicationConfig::DESIGN_HEIGHT;
    Child(_pad.board).Set("zoom", fitted / 100.0);
  }));
}

void KeyPadView::Toggle(std::string_view property, std::string& trialValue, bool atOnce) {
  if (InTrial()) {
    // Starts from "1", so the first tap in a trial sends "0" and the second "1".
    trialValue = Flipped(trialValue);
    return sender().SendData(property, trialValue);
  }

  const std::string value = Flipped(_data->GetProperty(property));
  // Before sending, since SendDataAsState() is handed no value and the record has to hold the new
  // one.
  _data->SetProperty(property, value);
  if (atOnce) return sender().SendDataAndRedraw(property, value);
  sender().SendDataAsState();
}

void KeyPadView::Redraw() {
  // The trial's record is empty, and both tests in ShowToggle() take a missing value as selected.
  if (InTrial()) return;
  ShowToggle(_pad.power, kPower);
  ShowToggle(_pad.mute, kMute);
}

void KeyPadView::ShowToggle(const PadToggle& toggle, std::string_view property) {
  // Leaves before the lookup, as a pad without this toggle has no child to name.
  if (toggle.selected == Selected::Never) return;
  Key(toggle.child)
      .SetSelected(toggle.selected == Selected::AtZero ? _data->GetPropertyInt(property) == 0
                                                       : _data->GetProperty(property) != "0");
}

void KeyPadView::_OnStudyConfirm() {
  if (_pad.records) RecordDeviceState(sender());
}

void RecordDeviceState(const CommandSender& sender) {
  if (const DevicePtr& device = sender.GetControlData())
    CDataVoiceStudy::o().UpdateItem(DModelStudyItem::GenerateFromDevice(*device), sender.originStudyItem());
}

}  // namespace domovane
