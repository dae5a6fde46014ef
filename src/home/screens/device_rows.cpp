/*
 * Writes firmware and signal rows into whatever page is passed in, finding the children by path,
 * so the functions keep no state of their own.
 */
#include "home/screens/device_rows.h"

namespace domovane {
namespace {

std::string Inside(const char* row, const char* child) {
  return std::string(row) + "/" + child;
}

}  // namespace

void ShowVersionTitle(ui::Component& page, const VersionRow& row) {
  page.SetText(Inside(row.row, row.titleText), row.title);
}

void ShowVersion(ui::Component& page, const VersionRow& row, const DModelDeviceVersionInfo& part,
                 const VersionWording& wording) {
  ShowVersionState(page, row, part, wording);
  page.SetVisible(Inside(row.row, row.point), HasNewerVersion(part));
}

void ShowVersionState(ui::Component& page, const VersionRow& row, const DModelDeviceVersionInfo& part,
                      const VersionWording& wording) {
  const std::string words = DescribeVersion(part, wording);
  if (!words.empty()) page.SetText(Inside(row.row, row.statusText), words);
}

void ShowSignalGrade(ui::Component& page, const SignalRow& row, int rssi) {
  const SignalGrade grade = GradeOfRssi(rssi);
  page.SetText(row.word, grade.text);
  // A positive rssi such as 5 gives -1 bars and an empty word: the word is cleared while the bars
  // keep their page.
  if (grade.bars >= 0) page.SetPage(Inside(row.bars, "c1"), grade.bars);
}

}  // namespace domovane
