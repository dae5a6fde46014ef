/*
 * Fills a wheel with the entries' texts and hands the chosen entry to _onConfirm. An index on the
 * wheel is also the index in _listData, so setData() replaces both together.
 */
#include "framework/widgets/list_dialog.h"

#include "base/log.h"
#include "framework/widgets/wheel.h"

namespace domovane {
namespace {

constexpr char kWheel[] = "n71";
constexpr char kConfirmKey[] = "n78";
constexpr char kCancelKey[] = "n75";

}  // namespace

std::shared_ptr<ListDialog> ListDialog::PopWithMessage(Entries listData, Confirm onConfirm,
                                                       int currentIndex) {
  return Open<ListDialog>(std::move(listData), std::move(onConfirm), currentIndex);
}

ListDialog::ListDialog(Entries listData, Confirm onConfirm, int currentIndex)
    : QELDialog("common", "列表选择框"),
      _listData(std::move(listData)),
      _onConfirm(std::move(onConfirm)),
      _currentIndex(currentIndex) {}

void ListDialog::InitView() {
  CLog::Debug("_InitView");
  content().OnClick(kConfirmKey, Bind(&ListDialog::OnConfirm));
  content().OnClick(kCancelKey, Bind(&ListDialog::Dismiss));
  setData(_listData);
  // Must follow setData(), as an empty wheel ignores Choose(). The index is clamped: 7 among three
  // entries picks the last, 2.
  content().Child<Wheel>(kWheel).Choose(_currentIndex);
}

void ListDialog::setData(Entries listData) {
  CLog::Debug("setData");
  // Logged before the move below, which gives the contents of listData away.
  CLog::Debug(std::string("_listData==null   ") + (listData.empty() ? "True" : "False"));
  _listData = std::move(listData);
  std::vector<std::string> labels;
  for (const DModelListDialogInfo& entry : _listData) labels.push_back(entry.content);
  content().Child<Wheel>(kWheel).SetEntries(std::move(labels));
}

void ListDialog::OnConfirm() {
  // Read before Close(), which disposes the window at once when there is no closing animation. An
  // empty list gives -1, and the dialog then closes without calling _onConfirm.
  const int choice = content().Child<Wheel>(kWheel).choice();
  Close();
  if (choice >= 0) _onConfirm(_listData[choice]);
}

}  // namespace domovane
