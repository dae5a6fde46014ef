// The home's recorded automations: as a tab of the home screen, as a screen of their own, and as the
// picker of a record for another automation to run.

#include "editing/model/editing_state.h"
#include "editing/model/study_list.h"
#include "editing/model/study_text.h"
#include "framework/consts/data_consts.h"
#include "framework/consts/request_urls.h"
#include "framework/consts/string_consts.h"
#include "framework/dialogs/dialogs.h"
#include "framework/dialogs/tips.h"
#include "framework/scene/scene_module.h"
#include "net/net_return.h"

namespace domovane {
namespace {

constexpr char kPackage[] = "voice";
constexpr char kComponent[] = "语音学习记录";
constexpr int kTabIndex = 3;

// How a record is listed, and which editor opens it.
struct Listing {
  std::string title;
  const char* icon;
  // A reference, so the id must outlive the listing; ListingOf names only the screen constants.
  const ScreenId<StudyEditParam>& editor;
};

// Chooses by type first and, for the types left to the default, by key. A sentence "回家" is listed
// as "回家" when the key is empty and as "[场景]回家" when it is not; both open the same editor, which
// tells them apart by the key again.
Listing ListingOf(const DModelStudy& study) {
  switch (study.type) {
    // A skill and a linkage are listed by their trigger alone; the first action is the row's subtitle.
    case DModelStudy::kDeviceSkill:
    case DModelStudy::kWeatherSkill:
      return {study.TriggerShow(), "icon:bolt/light", screen::CModuleSkillDetail};
    case DModelStudy::kBodySensorLinkage:
      return {study.TriggerShow(), "icon:directions_walk/air", screen::CModuleBodySensor};
    default:
      if (study.key.empty())
        return {study.sentence, "icon:record_voice_over/accent", screen::CModuleVoiceStudy};
      return {"[场景]" + study.sentence, "icon:auto_awesome/openings", screen::CModuleVoiceStudy};
  }
}

// Turns the chosen record into an action that refers to it by id. The name goes along as a
// property, so the action can be described without looking the record up.
void Pick(const DModelStudy& target) {
  auto action = std::make_shared<DModelStudyItem>();
  action->type = CStudyConsts::TYPE_STUDY;
  action->targetStudyId = target._id;
  action->props.push_back({.name = StudyName(target), .nameDesc = StudyName(target)});
  CDataVoiceStudy::o().ApplyAction(action);
  // When there is no editor to return to, only the picker itself is closed.
  if (!CDataVoiceStudy::o().ReturnToEditor()) Screens::Pop();
}

// Rows map straight onto _data, with the add row after the last record. With three records,
// browsing counts four rows and index 3 adds; picking counts three rows, so IsAddRow is never true
// for them.
class VoiceStudyListView : public QELSubScene {
 public:
  void Refresh() {
    // _data is a vector of its own, so what DropUnpickable erases stays in the shared list. The
    // records themselves are shared.
    _data = CDataVoiceStudyList::o().GetListData();
    if (picking()) DropUnpickable();
    // Set last, because rows are drawn from _data by index and must find it already filtered.
    _list.SetCount(std::ssize(_data) + (picking() ? 0 : 1));
  }

 private:
  bool picking() const { return EnterParam<StudyListParam>().pick; }
  bool IsAddRow(int index) const { return index == std::ssize(_data); }

  void InitEvent() override {
    AddGlobalEventListener(CDataConsts::KDataVoiceStudyData, Bind(&VoiceStudyListView::Refresh));
    for (const char* event : {CDataConsts::KDataSwitchHouse, CDataConsts::KDataVoiceExit}) {
      // These events only ask the server for the list; the rows are rebuilt by Refresh when
      // KDataVoiceStudyData is sent.
      AddGlobalEventListener(event, Bind([] { CDataVoiceStudyList::o().RequestRemoteListData(); }));
    }
  }

  void InitView() override {
    SetPage("mode", picking() ? "pick" : "browse");
    OnClick("backButton", Screens::Pop);
    _list.SetVirtual();
    _list.SetProvider(Bind([this](int index) {
      return ui::ItemUrl("common", IsAddRow(index) ? "学习记录-添加" : "学习记录Item");
    }));
    _list.SetRenderer(Bind(&VoiceStudyListView::RenderRow));
    _list.OnItemClick(Bind(&VoiceStudyListView::OnClickItem));
  }

  void InitData() override { Refresh(); }
  void OnSceneShow(bool) override { Refresh(); }

  // A saved record cannot run itself, nor one whose trigger is gone.
  void DropUnpickable() {
    // The id is kept in a member, so a refresh that finds no draft still leaves out the record
    // that was last being edited.
    if (const StudyPtr& draft = CDataVoiceStudy::o().GetStudyData()) _editedId = draft->_id;
    if (_editedId.empty()) return;
    std::erase_if(_data, [this](const StudyPtr& study) {
      return study->_id == _editedId || study->TriggerShow() == DModelStudy::kTriggerDeleted;
    });
  }

  void RenderRow(ui::Component& row, int index) {
    // The add row has a component of its own and nothing to fill in.
    if (IsAddRow(index)) return;
    const DModelStudy& study = *_data[index];
    const Listing listing = ListingOf(study);
    row.SetText(listing.title);
    row.SetIcon(listing.icon);
    // A record without actions gets an empty subtitle instead of none being set: a virtual list
    // reuses its rows, and the former record's text would stay.
    row.Set("subtitle", Json(study.items.empty() ? "" : ItemShow(study)));
    row.SetVisible("deleteButton", !picking());
    // The id is bound and not the index, because a refresh may move the rows before the user has
    // answered the question.
    row.OnClick("deleteButton", Bind(&VoiceStudyListView::OnClickDelete, study._id));
  }

  void OnClickItem(int index) {
    if (IsAddRow(index)) return Screens::Enter(screen::CModuleVoiceStudyChoose);
    // Copying the pointer keeps the record alive if a refresh replaces _data while the next screen
    // opens.
    const StudyPtr study = _data[index];
    if (picking()) return Pick(*study);
    Screens::Enter(ListingOf(*study).editor, {.isEdit = true, .data = study});
  }

  void OnClickDelete(const std::string& studyId, EventContext& click) {
    // The button lies inside the row, so without this the same tap would also reach the row and
    // open or pick the record.
    click.StopPropagation();
    QuestionDialog::PopWithMessage("确定要删除该学习指令吗？", Bind(&VoiceStudyListView::Delete, studyId));
  }

  void Delete(const std::string& studyId) {
    // A false answer means that no request is sent for this id. Otherwise EndDelete must follow,
    // and the callback calls it whether or not the server agreed.
    if (!CDataVoiceStudyList::o().BeginDelete(studyId)) return;
    // Holds only the id and uses no member of the view, so it can be passed as Unowned and do its
    // work even if the list has been closed.
    const auto onDeleted = [studyId](const Json& reply) {
      CDataVoiceStudyList::o().EndDelete(studyId);
      if (!CNetReturn::Succeeded(reply)) return;
      // The record leaves the cache only after the server has confirmed, so a refused deletion
      // leaves the list as it was.
      CDataVoiceStudyList::o().DeleteSingleData(studyId);
      Tips::Show(CDataStringConsts::SHOW_REMOVED_OPERATION);
    };
    Request(CAppRequestUrlConfig::studyDelete, {{"studyId", studyId}}, Unowned(onDeleted), Busy::Shown);
  }

  ui::List& _list = Child<ui::List>("list");
  std::vector<StudyPtr> _data;
  std::string _editedId;
};

class CModuleVoiceStudyList : public CSubSceneModule<CModuleVoiceStudyList, VoiceStudyListView> {
 public:
  CModuleVoiceStudyList() : CSceneModule("CModuleVoiceStudyList", kPackage, kComponent) {}

 private:
  // The view does not wait for this: its InitData shows what the cache holds in the meantime.
  void EnterData(const Param&) override { CDataVoiceStudyList::o().RequestRemoteListData(); }
  void Show() override { director()->ReplaceWithNavigation(view(), kTabIndex); }
};

// The same list as a full screen. It shows what the cache holds at once, and what the server holds when
// that answers: the chat opens it, and the cache is filled only where the home's tab has been shown.
class VoiceStudyListSuperView : public QELSuperScene {
  void InitData() override { CDataVoiceStudyList::o().RequestRemoteListData(); }

  void InitView() override {
    _list = ui::Create<VoiceStudyListView>(kPackage, kComponent);
    // The inner view is created by hand and its picking() reads its own parameter, so the screen's
    // parameter is handed on; otherwise a picker would come up as a browser.
    _list->SetEnterParam(EnterParam<StudyListParam>());
    _list->SetPage("controller_bg", "full");
    AddChild(_list);
  }

  // Passes the showing of this screen on to the list, so changes made in an editor opened above it
  // appear on return.
  void OnSceneShow(bool) override { _list->Refresh(); }

  std::shared_ptr<VoiceStudyListView> _list;
};

}  // namespace

void BindCommandLists() {
  BindModule<CModuleVoiceStudyList>(screen::CModuleVoiceStudyList);
  BindScreen<VoiceStudyListSuperView>(screen::CModuleVoiceStudyListSuper, {kPackage});
  // A second id for the same view; whether it browses or picks depends on the parameter and not on
  // the id.
  BindScreen<VoiceStudyListSuperView>(screen::CModuleVoiceStudyListSuperII, {kPackage});
}

}  // namespace domovane
