// A list of an editor's rows: it gives each entry its component and its class.
#pragma once

#include <variant>

#include "editing/screens/rows.h"

namespace domovane {

// The row that adds an action or a limit. With no handler it opens the add pop-up.
struct AddRow {
  Callback<> onTap;
  // In place of the row's own words.
  std::string title = {};
};

// A trigger that is one device, such as a body sensor of a linkage. A tap on it is the editor's.
struct TriggerRow {
  StudyItemPtr trigger;
  Callback<> onTap;
};

// A heading, a limit, an action, the add row or a trigger device.
using EditorRow = std::variant<std::string, StudyFilterPtr, StudyItemPtr, AddRow, TriggerRow>;

class EditorRowList : public QELViewLogic<ui::List> {
 public:
  // Holds the package "voice", which the rows come from.
  explicit EditorRowList(ui::List& list);
  EditorRowList(const EditorRowList&) = delete;
  ~EditorRowList();

  void Show(std::vector<EditorRow> rows);

  // Runs after an action's or a limit's row is filled: to make it read-only, or to turn its "c1" to the
  // page with the order buttons.
  Callback<VoiceStudyRow&, const EditorRow&> onRowFilled;

 private:
  std::string UrlAt(int index) const;
  void Fill(ui::Component& row, int index);
  void OnTap(int index);

  std::vector<EditorRow> _rows;
};

}  // namespace domovane
