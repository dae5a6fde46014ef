#include "speakers/screens/bluetooth_list.h"

#include "framework/core/screens.h"
#include "framework/dialogs/loading_view.h"
#include "framework/dialogs/tips.h"
#include "platform/ui/ui.h"

namespace domovane {
namespace {

constexpr char kTitle[] = "title";

}  // namespace

void SoundBoxBlueToothItemView::RefreshView(const DModelBluetoothDevice& device) {
  blueDevice = device;
  SetTitle(device.name.empty() ? device.address : device.name);
}

void SoundBoxBlueToothItemView::SetTitle(const std::string& title) {
  SetText(kTitle, title);
}

void BluetoothListView::InitView() {
  _list = &Child<ui::List>("list");
  _list->SetVirtual();
  _list->SetRenderer(Bind([this](ui::Component& row, int index) { RenderRow(row, index); }));
  _list->OnItemClick(Bind([this](int index) {
    if (index >= 0 && index < RowCount()) OnRowTapped(index);
  }));
  _list->SetCount(0);
  OnClick("back_btn", Bind([this] { OnBack(); }));
  OnClick("empty", Bind([this] {
            SetPage("c1", _traits.searching);
            Search();
          }));
  OnInitList();
}

void BluetoothListView::OnBack() {
  Screens::Pop();
}

void BluetoothListView::OnDispose() {
  ShowBusy(false);
  OnCloseList();
}

void BluetoothListView::Search() {
  OnStartSearch();
  ClearRows();
  _list->SetCount(0);
  ShowBusy(true);
  DelayCall(_traits.timeOut, Bind(&BluetoothListView::OnTimeOut));
}

void BluetoothListView::ShowRows(int count) {
  RemoveTimer(Bind(&BluetoothListView::OnTimeOut));
  ShowBusy(false);
  SetPage("c1", _traits.listed);
  _list->SetCount(count);
}

void BluetoothListView::SearchOver() {
  RemoveTimer(Bind(&BluetoothListView::OnTimeOut));
  ShowBusy(false);
  if (RowCount() == 0) {
    SetPage("c1", _traits.nothing);
    _list->SetCount(0);
  }
  Tips::Show("搜索完成");
}

void BluetoothListView::OnTimeOut() {
  ShowBusy(false);
  SetPage("c1", _traits.nothing);
  _list->SetCount(0);
}

// The indicator counts its callers: this page is one caller at most.
void BluetoothListView::ShowBusy(bool shown) {
  if (shown == _busy) return;
  _busy = shown;
  if (shown) return LoadingView::Show({.blocksTouches = false, .immediate = true, .autoHide = false});
  LoadingView::Hide();
}

}  // namespace domovane
