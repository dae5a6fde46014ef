/*
 * Turns between two pages, the stored keys and the presets, by what the shared heater data holds.
 * A save or a delete only requests the keys again; the list event then has ShowKeys copy them and
 * pick the page. SetHeater must have run with a non-null record before a preset or new key is
 * tapped, since those handlers dereference it.
 */
#include "panels/bath/custom_key_tab.h"

#include "framework/consts/data_consts.h"
#include "framework/consts/event_consts.h"
#include "panels/base/custom_keys.h"
#include "panels/bath/heater_data.h"
#include "panels/bath/presets.h"

namespace domovane {
namespace {

// The keys of the two presets with their descriptions, and the key for a new custom key.
constexpr char kAllOnKey[] = "n41";
constexpr char kAllOnNote[] = "n40";
constexpr char kDryingKey[] = "n46";
constexpr char kDryingNote[] = "n45";
constexpr char kNewKey[] = "n51";

// The pages of "c1".
constexpr char kPresets[] = "presets";
constexpr char kList[] = "list";

void RequestKeys() {
  CDataYuba::o().getDeviceKeyStudyList();
}

}  // namespace

void CustomKeyTab::InitEvent() {
  AddGlobalEventListener(CEventConsts::KDeviceKeyStudyList, Bind(&CustomKeyTab::ShowKeys));
  AddGlobalEventListener(CEventConsts::KKeyStudyConfirm, RequestKeys);
  AddGlobalEventListener(CDataConsts::KDataDeleteStudySuc, RequestKeys);
}

void CustomKeyTab::InitView() {
  _list.SetVirtual();
  _list.SetProvider(
      Bind([this](int index) { return IsKeyRow(index) ? "自定义按键列表Item" : "自定义按键列表添加Item"; }));
  _list.SetRenderer(Bind([this](ui::Component& row, int index) {
    if (IsKeyRow(index)) row.As<CustomListButtonItem>().RefreshWithData(_keys[index]);
  }));
  _list.OnItemClick(Bind([this](int index) {
    if (!IsKeyRow(index)) _page.SetPage(kPresets);
  }));
  // Until keys arrive _keys is empty, so index 0 is already the add row.
  _list.SetCount(1);

  // Record and variant are read at the tap, not at binding, so a preset follows the latest
  // SetHeater.
  const auto edit = [this](auto makePreset) {
    Screens::Enter(screen::CModuleCustomButtonEditView,
                   {.data = makePreset(*_heater, CurrentHeaterVariant())});
  };
  OnClick(kAllOnKey, Bind([edit] { edit(bath::AllOnKey); }));
  OnClick(kDryingKey, Bind([edit] { edit(bath::DryingKey); }));
  OnClick(kNewKey, Bind([this] {
            Screens::Enter(screen::CModuleCustomButtonAddView1, {.data = bath::BlankKey(*_heater)});
          }));
}

void CustomKeyTab::SetHeater(DevicePtr heater) {
  _heater = std::move(heater);
  SetText(kAllOnNote, bath::DescribeAllOn(*_heater, CurrentHeaterVariant()));
  SetText(kDryingNote, bath::DescribeDrying(*_heater, CurrentHeaterVariant()));
}

bool CustomKeyTab::ReturnToList() {
  if (_page.page() != kPresets || _keys.empty()) return false;
  _page.SetPage(kList);
  return true;
}

void CustomKeyTab::ShowKeys() {
  _keys = CDataYuba::o().keyStudyList;
  // Nulls go before the count, as rows index _keys directly: three entries with one null give key
  // rows 0 and 1, and add row 2.
  std::erase(_keys, nullptr);
  CDataCustomButton::o().SetlistData(_keys);
  // This also closes presets the user had opened, if there are keys.
  _page.SetPage(_keys.empty() ? kPresets : kList);
  _list.SetCount(static_cast<int>(_keys.size()) + 1);
}

}  // namespace domovane
