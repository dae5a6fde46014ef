#include "editing/screens/editor_view.h"

#include "framework/consts/data_consts.h"
#include "framework/dialogs/dialogs.h"
#include "framework/scene/android_back.h"

namespace domovane {

StudyEditorView::StudyEditorView(const EditorLayout& layout)
    : _layout(layout), _rowList(Child<ui::List>(layout.list)) {}

void StudyEditorView::InitEvent() {
  CDataVoiceStudy::o().RegisterEditor(Bind([this] { QELDirector::o().PopToTargetScene(this); }));
  AddGlobalEventListener(CDataConsts::KDataVoiceStudy, Bind(&StudyEditorView::RefreshData));
  if (_layout.takesLimits) {
    AddGlobalEventListener(CDataConsts::KDataTimeLimit, Bind([](const EventContext& answer) {
                             CDataVoiceStudy::o().ApplyTimeLimit(answer.Data<TimeLimit>());
                           }));
    AddGlobalEventListener(CDataConsts::KDataWeatherSelect, Bind([](const EventContext& answer) {
                             CDataVoiceStudy::o().ApplyWeatherLimit(answer.Data<CheckList>());
                           }));
  }
  OnClick(_layout.backButton, Bind(&StudyEditorView::OnClickBack));
  InitEditorEvents();
}

void StudyEditorView::InitData() {
  InitEditorData();
  RefreshData();
  _isChange = false;
}

void StudyEditorView::RefreshData() {
  _isChange = true;
  Redraw();
  _rowList.Show(Rows());
}

std::vector<EditorRow> StudyEditorView::Rows() const {
  std::vector<EditorRow> rows = LimitRows();
  rows.emplace_back(std::string(_layout.actionsHeading));
  std::ranges::move(ActionRows(), std::back_inserter(rows));
  rows.emplace_back(AddRow());
  return rows;
}

std::vector<EditorRow> StudyEditorView::LimitRows() {
  const std::vector<StudyFilterPtr>& limits = study().filterItems;
  if (limits.empty()) return {};
  std::vector<EditorRow> rows = {" 需满足以下限制"};
  rows.insert(rows.end(), limits.begin(), limits.end());
  return rows;
}

std::vector<EditorRow> StudyEditorView::ActionRows() {
  const std::vector<StudyItemPtr> actions = CDataVoiceStudy::o().RunnableActions();
  return {actions.begin(), actions.end()};
}

void StudyEditorView::OnSceneBeforeShow(bool) {
  CModuleAndroidBack::o().AddListener(Bind(&StudyEditorView::OnClickBack));
}

void StudyEditorView::OnSceneBeforeHidden(bool) {
  CModuleAndroidBack::o().RemoveListener(Bind(&StudyEditorView::OnClickBack));
}

void StudyEditorView::OnClickBack() {
  if (!_isChange || _layout.leaveQuestion.empty()) return Screens::Pop();
  QuestionDialog::PopWithMessage(_layout.leaveQuestion, Bind([] { Screens::Pop(); }));
}

void PickAction(const StudyItemPtr& action) {
  CDataVoiceStudy::o().ApplyAction(action);
  CDataVoiceStudy::o().ReturnToEditor();
}

}  // namespace domovane
