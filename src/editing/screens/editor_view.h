// The base of every automation editor: the rows of the working copy, the answers of the limit pickers,
// the way back from a picker, and the question on leaving with changes.
//
// An editor's module enters and exits CDataVoiceStudy. For most that is
//   BindScreen<MyEditor>(id, {package, component, ModuleOf<CDataVoiceStudy>});
#pragma once

#include "editing/model/editing_state.h"
#include "editing/screens/row_list.h"
#include "framework/scene/scene_module.h"

namespace domovane {

// A row above an editor's list that opens a picker, and the text in it that shows what was chosen: the
// kit's ListRow, whose value is its child "n7".
struct ChoiceRow {
  const char* row;
  std::string value() const { return std::string(row) + "/n7"; }
};

struct EditorLayout {
  static constexpr char kLongQuestion[] = "点击返回后，您的修改将不会保存。是否要直接返回？";
  static constexpr char kShortQuestion[] = "您的修改将不会保存，是否直接返回？";

  std::string_view list = "thelist";
  std::string_view backButton = "backButton";
  std::string_view actionsHeading = " 触发此指令后执行以下动作";
  // Asked on leaving with changes. Empty leaves without asking.
  std::string_view leaveQuestion = kLongQuestion;
  // Where two editors of one record are open, only one may take the limit pickers' answers.
  bool takesLimits = true;
};

// An editor fills in only the hooks that it needs; the base's Init steps are final, so it never calls it.
class StudyEditorView : public QELSuperScene {
 protected:
  explicit StudyEditorView(const EditorLayout& layout);

  // Once, in this order, each after the base's own part of the step: listen, bind the children, fill them.
  virtual void InitEditorEvents() {}
  virtual void InitEditorView() {}
  virtual void InitEditorData() {}

  // The working copy.
  static DModelStudy& study() { return CDataVoiceStudy::o().Draft(); }

  // Draws what the editor has beside its list. It runs with every refresh, the first after InitEditorData().
  virtual void Redraw() {}
  // By default the limits under their heading, the actions under theirs, and the add row.
  virtual std::vector<EditorRow> Rows() const;

  // Draws everything anew and counts as a change. KDataVoiceStudy leads here.
  void RefreshData();
  void SetChanged(bool changed) { _isChange = changed; }
  bool changed() const { return _isChange; }

  EditorRowList& rowList() { return _rowList; }
  // The two halves of Rows(), for editors that arrange them otherwise. The first is empty without limits.
  static std::vector<EditorRow> LimitRows();
  static std::vector<EditorRow> ActionRows();

 private:
  // The base's steps, which no editor replaces. The first refresh ends them, and counts as no change.
  void InitEvent() final;
  void InitView() final { InitEditorView(); }
  void InitData() final;
  // The phone's back key goes the way of the back button while the editor is on top.
  void OnSceneBeforeShow(bool pushed) final;
  void OnSceneBeforeHidden(bool leaving) final;

  void OnClickBack();

  const EditorLayout _layout;
  EditorRowList _rowList;
  bool _isChange = false;
};

// How a picker of several screens ends: it stores the action and goes back to the open editor.
void PickAction(const StudyItemPtr& action);

}  // namespace domovane
