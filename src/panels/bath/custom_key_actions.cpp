// The pages of a custom key's actions: the list with its limits and pickers, and the order of the actions.

#include "framework/consts/data_consts.h"
#include "framework/consts/event_consts.h"
#include "framework/dialogs/tips.h"
#include "navigation/panels.h"
#include "panels/bath/consts.h"
#include "panels/bath/custom_key_editor.h"
#include "panels/bath/install.h"

namespace domovane {
namespace {

constexpr char kPackage[] = "elections-yuba";

bool EditPageOpen() {
  return Screens::IsOpen(screen::CModuleCustomButtonEditView);
}

// "4执行操作": where a new key gets its actions and is saved, or where the edit page sends its user.
class CustomeButtonAddView4 : public StudyEditorView {
 public:
  CustomeButtonAddView4() : StudyEditorView({.backButton = "back", .leaveQuestion = {}}) {}

 private:
  void InitEditorEvents() override {
    AddGlobalEventListener(CEventConsts::KDataCustomeBtnSortBack, Bind(&CustomeButtonAddView4::RefreshData));
    AddGlobalEventListener(CEventConsts::KKeyStudyConfirm, Bind(&CustomeButtonAddView4::OnSaved));
  }

  void InitEditorView() override {
    OnClick("sortButton", [] { Screens::Enter(screen::CModuleCustomButtonAddView5); });
    OnClick("confirmButton", [] {
      if (!EditPageOpen()) return SaveCustomKey();
      Broadcast(CEventConsts::KDataCustomeBtnLongPress);
      Screens::Pop();
    });
  }

  std::vector<EditorRow> Rows() const override {
    std::vector<EditorRow> rows = LimitRows();
    if (!rows.empty()) rows.emplace_back(std::string(" 匹配指令"));
    std::ranges::move(ActionRows(), std::back_inserter(rows));
    rows.emplace_back(AddRow());
    return rows;
  }

  // A new key is done: back to the heater, past the name and long-press pages.
  void OnSaved(const EventContext& saved) {
    if (!SavedHere(saved)) return;
    if (EditPageOpen()) return Screens::Pop();
    if (!Screens::PopTo(screen::CModuleYuba)) Screens::Pop();
  }
};

// "5执行顺序": a working list of the actions, which the key takes only on confirming.
class CustomeButtonAddView5 : public QELSuperScene {
  void InitEvent() override {
    AddGlobalEventListener(CDataConsts::KDataVoiceStudy, Bind(&CustomeButtonAddView5::TakeActions));
    AddGlobalEventListener(CEventConsts::KDataCustomeBtnItemUp, Bind(&CustomeButtonAddView5::Move, -1));
    AddGlobalEventListener(CEventConsts::KDataCustomeBtnItemDown, Bind(&CustomeButtonAddView5::Move, 1));
  }

  void InitView() override {
    OnClick("back", Screens::Pop);
    OnClick("confirmButton", Bind(&CustomeButtonAddView5::Confirm));
    _rows.onRowFilled = [](VoiceStudyRow& row, const EditorRow&) {
      row.setContentBtnEnable(false);
      row.SetPage("c1", "order");
    };
  }

  void InitData() override { TakeActions(); }

  void TakeActions() {
    _actions = CDataVoiceStudy::o().RunnableActions();
    Show();
  }

  void Show() { _rows.Show({_actions.begin(), _actions.end()}); }

  void Move(int by, const EventContext& event) {
    const int index = event.Data<int>();
    if (index < 0 || index >= std::ssize(_actions)) return;
    if (by < 0 && index == 0) return Tips::Show("已经是第一个了，不能再移动啦");
    if (by > 0 && index == std::ssize(_actions) - 1) return Tips::Show("已经是最后一个了，不能再移动啦");
    std::swap(_actions[index], _actions[index + by]);
    Show();
  }

  void Confirm() {
    CDataVoiceStudy::o().Draft().items = _actions;
    Broadcast(CEventConsts::KDataCustomeBtnSortBack);
    Screens::Pop();
  }

  std::vector<StudyItemPtr> _actions;
  EditorRowList _rows{Child<ui::List>("thelist")};
};

}  // namespace

void bath::BindCustomKeyActions() {
  BindScreen<CustomeButtonAddView4>(screen::CModuleCustomButtonAddView4, {kPackage, "4执行操作"});
  BindScreen<CustomeButtonAddView5>(screen::CModuleCustomButtonAddView5, {kPackage, "5执行顺序"});
}

}  // namespace domovane
