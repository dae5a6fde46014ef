// The one list of Bluetooth devices that a search finds, whoever searches: a speaker for its sound source,
// the phone for a speaker to set up, the shell for a DuerOS speaker. Each page is a row of traits, whose
// columns are where they really differ: how long a search may stay silent, the pages of "c1", and which
// reports count as a device already listed.
//
// A page derives from BluetoothList<Record>, says how a search starts and what a tap does, and hands each
// report to Found(); the waiting, the busy indicator, the nothing-found state and its tap are the base's.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "framework/view/node.h"
#include "framework/view/scene.h"
#include "speakers/model/bluetooth.h"

namespace domovane {

namespace ui {
class List;
}  // namespace ui

struct BluetoothListTraits {
  // Seconds that a search may go without a report before the page shows that it found nothing. A report
  // that comes later still lists its device.
  double timeOut = 20;
  // The pages of "c1": while the search runs, once a device is listed, and when none was found.
  const char* searching = "list";
  const char* listed = "list";
  const char* nothing = "empty";
};

// The members of the family. The speaker's source list reports each device once it finds it; the phone's
// scan names a device by its address; the shell's DuerOS search has a page of its own while it runs.
constexpr BluetoothListTraits kSpeakerSourceList{.timeOut = 20};
constexpr BluetoothListTraits kPhoneScanList{.timeOut = 20};
constexpr BluetoothListTraits kDuerBleList{.timeOut = 40, .searching = "searching", .listed = "list"};

// The row of the Bluetooth lists, "选择蓝牙文字按钮" of "common": a device's name with a mark. A page whose
// records are of another kind titles the row itself.
class SoundBoxBlueToothItemView : public QELButton {
 public:
  // A device without a name is known by its address.
  void RefreshView(const DModelBluetoothDevice& device);
  void SetTitle(const std::string& title);

  DModelBluetoothDevice blueDevice;
};

class BluetoothListView : public QELSuperScene {
 protected:
  explicit BluetoothListView(const BluetoothListTraits& traits) : _traits(traits) {}

  // The hooks, each empty by default. After the page is built: its own listeners and buttons.
  virtual void OnInitList() {}
  // When the page is first shown: by default the first search.
  virtual void OnFirstShown() { Search(); }
  // Asks for a search; the rows go right after.
  virtual void OnStartSearch() {}
  virtual void OnRowTapped(int /*index*/) {}
  virtual void RenderRow(ui::Component& /*row*/, int /*index*/) {}
  // "back_btn": by default the page pops.
  virtual void OnBack();
  // The page goes: the busy indicator has gone with it already.
  virtual void OnCloseList() {}

  // Forgets the rows, shows the busy indicator and starts the wait.
  void Search();
  // The searcher says that it is done: the wait ends, and with no rows the page shows that it found none.
  void SearchOver();
  // A report ended the wait: the rows show, `count` of them.
  void ShowRows(int count);

  const BluetoothListTraits& traits() const { return _traits; }

 private:
  void InitEvent() final {}
  void InitView() final;
  void InitData() final { OnFirstShown(); }
  void OnDispose() final;

  virtual void ClearRows() = 0;
  virtual int RowCount() const = 0;

  void OnTimeOut();
  void ShowBusy(bool shown);

  BluetoothListTraits _traits;
  ui::List* _list = nullptr;
  bool _busy = false;
};

// What two reports have in common when they name one device; none lists every report.
template <class Record>
using SameDevice = bool (*)(const Record& listed, const Record& reported);

// The phone's scan: one device, however often and under whatever names it is reported.
inline bool SameAddress(const DModelBluetoothDevice& listed, const DModelBluetoothDevice& reported) {
  return listed.address == reported.address;
}

template <class Record>
class BluetoothList : public BluetoothListView {
 protected:
  BluetoothList(const BluetoothListTraits& traits, SameDevice<Record> same)
      : BluetoothListView(traits), _same(same) {}

  // Lists a reported device, unless the page's rule finds it listed already; either way the wait is over.
  void Found(Record device) {
    const auto listed = [&](const Record& other) { return _same && _same(other, device); };
    if (std::ranges::none_of(blueDevices, listed)) blueDevices.push_back(std::move(device));
    ShowRows(static_cast<int>(blueDevices.size()));
  }

  // In the order in which they were reported since the search began.
  std::vector<Record> blueDevices;

 private:
  void ClearRows() final { blueDevices.clear(); }
  int RowCount() const final { return static_cast<int>(blueDevices.size()); }

  SameDevice<Record> _same;
};

}  // namespace domovane
