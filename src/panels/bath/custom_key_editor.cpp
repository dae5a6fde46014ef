// The editor of a bath heater's custom key: the page that shows the key at a glance, the name page that a
// new key begins with, and the page that binds the key to a long press of one of the heater's keys. The
// pages share the copy that CDataVoiceStudy holds; nothing reaches the server before a save.

#include "panels/bath/custom_key_editor.h"
#include "framework/consts/data_consts.h"
#include "framework/consts/event_consts.h"
#include "framework/dialogs/dialogs.h"
#include "framework/dialogs/tips.h"
#include "framework/scene/android_back.h"
#include "home/model/cache/main_data.h"
#include "navigation/panels.h"
#include "panels/base/custom_keys.h"
#include "panels/bath/consts.h"
#include "panels/bath/heater_data.h"
#include "panels/bath/install.h"

namespace domovane {
namespace {

constexpr char kPackage[] = "elections-yuba";
constexpr char kUnbound[] = "无";
constexpr char kNoLongPress[] = "none";
constexpr char kLeaveQuestion[] = "您的修改将不会保存，是否直接返回？";
// The first firmware whose keys can be held.
constexpr char kLongPressVersion[] = "1.1.0";

DModelStudy& Draft() {
  return CDataVoiceStudy::o().Draft();
}

const DModelStudyProp* BoundProp(const DModelStudy& key) {
  if (key.triggerItems.empty() || !key.triggerItems.front() || key.triggerItems.front()->props.empty())
    return nullptr;
  return &key.triggerItems.front()->props.front();
}

void EnterLongPress(const DModelStudy& key) {
  const DModelStudyProp* bound = BoundProp(key);
  Screens::Enter(screen::CModuleCustomButtonLongPressView,
                 {bound ? std::make_shared<DModelStudyProp>(*bound) : nullptr});
}

// "6自定义按键编辑V2": the hub of a stored key, or of a preset; it saves.
class CustomeButtonEditView : public StudyEditorView {
 public:
  CustomeButtonEditView()
      : StudyEditorView({.backButton = "back", .leaveQuestion = kLeaveQuestion, .takesLimits = false}) {}

 private:
  void InitEditorEvents() override {
    AddGlobalEventListener(CEventConsts::KDataCustomeBtnLongPress, Bind(&CustomeButtonEditView::RefreshData));
    AddGlobalEventListener(CEventConsts::KDataCustomeBtnEdit, Bind(&CustomeButtonEditView::RefreshData));
    AddGlobalEventListener(CEventConsts::KKeyStudyConfirm, Bind([](const EventContext& saved) {
                             if (SavedHere(saved)) Screens::Pop();
                           }));
  }

  void InitEditorView() override {
    OnClick("thecontent/nameButton", [] { Screens::Enter(screen::CModuleCustomButtonAddView1); });
    OnClick("thecontent/longPressButton", [] { EnterLongPress(Draft()); });
    OnClick("thecontent/actionsButton", [] { Screens::Enter(screen::CModuleCustomButtonAddView4); });
    OnClick("confirmButton", SaveCustomKey);
    rowList().onRowFilled = [](VoiceStudyRow& row, const EditorRow& entry) {
      row.setContentBtnEnable(false);
      if (std::holds_alternative<StudyFilterPtr>(entry)) row.deleteBtnVisible(false);
    };
  }

  void Redraw() override {
    const DModelStudy& key = Draft();
    ui::Component& content = Child<ui::Component>("thecontent");
    if (const std::optional<bool> holds = SupportsLongPress(key))
      content.SetPage("c1", *holds ? "longPress" : "plain");
    content.SetText("nameButton/nameText", key.sentence);
    const DModelStudyProp* bound = BoundProp(key);
    content.SetText("longPressButton/longPressText", bound ? bound->nameDesc + "键" : "未绑定");
  }

  // Only the actions: the limits are edited on the action page.
  std::vector<EditorRow> Rows() const override {
    std::vector<EditorRow> rows = LimitRows();
    if (!rows.empty()) rows.emplace_back(std::string(" 匹配指令"));
    std::ranges::move(ActionRows(), std::back_inserter(rows));
    return rows;
  }
};

// A page that opens the draft of its key on entry and closes it on exit. A page that joins the edit page
// leaves the draft to it while it is open.
template <class Module, class View>
class KeyDraftModule : public CSceneModule<Module, View> {
 protected:
  KeyDraftModule(std::string_view name, std::string_view component, bool joinsEditPage)
      : CSceneModule<Module, View>(name, kPackage, component), _joinsEditPage(joinsEditPage) {}

 private:
  void EnterData(const Param& param) override {
    _holdsDraft = !_joinsEditPage || !Screens::IsOpen(screen::CModuleCustomButtonEditView);
    if (!_holdsDraft) return;
    const auto key = ParamAs<CustomKeyParam>(param);
    CDataVoiceStudy::o().Enter(StudyEditParam{.isEdit = key.isEdit, .data = key.data});
  }

  void ExitData() override {
    if (std::exchange(_holdsDraft, false)) CDataVoiceStudy::o().Exit();
  }

  const bool _joinsEditPage;
  bool _holdsDraft = false;
};

class CModuleCustomButtonEditView
    : public KeyDraftModule<CModuleCustomButtonEditView, CustomeButtonEditView> {
 public:
  CModuleCustomButtonEditView() : KeyDraftModule("CModuleCustomButtonEditView", "6自定义按键编辑V2", false) {}
};

// "1按键名": the first page of a new key, or the name of the key on the edit page.
class CustomeButtonAddView1 : public QELSuperScene {
  void InitEvent() override {
    AddGlobalEventListener(CDataConsts::KDataVoiceStudy, Bind(&CustomeButtonAddView1::ShowName));
  }

  void InitView() override {
    OnClick("back", Bind(&CustomeButtonAddView1::OnBack));
    OnClick("confirmButton", Bind(&CustomeButtonAddView1::OnConfirm));
  }

  void InitData() override {
    // From the edit page the name is all there is to this page; a new key goes on to its next page.
    if (Screens::IsOpen(screen::CModuleCustomButtonEditView)) SetText("confirmButton", "确定");
    ShowName();
  }

  void ShowName() { _input.SetText(Draft().sentence); }

  // The phone's back key goes the way of the back button while the page is on top.
  void OnSceneBeforeShow(bool) override {
    CModuleAndroidBack::o().AddListener(Bind(&CustomeButtonAddView1::OnBack));
  }
  void OnSceneBeforeHidden(bool) override {
    CModuleAndroidBack::o().RemoveListener(Bind(&CustomeButtonAddView1::OnBack));
  }

  void OnBack() {
    if (_input.text() == Draft().sentence) return Screens::Pop();
    QuestionDialog::PopWithMessage(kLeaveQuestion, Bind([] { Screens::Pop(); }));
  }

  void OnConfirm() {
    const std::string name = _input.text();
    if (name.empty()) return Tips::Show("请给按键取个名字吧");

    const StudyPtr key = CDataVoiceStudy::o().GetStudyData();
    if (!key) return;
    // A refused name stays in the input only: the key keeps the name it had until one is accepted.
    DModelStudy named = *key;
    named.sentence = name;
    if (CDataCustomButton::o().IsContains(named)) return Tips::Show("该按键名称已被占用，换一个试试吧");
    key->sentence = name;
    key->homeId = CDataMainData::o().currentHomeId();
    CDataVoiceStudy::o().SetStudyData(key);

    if (Screens::IsOpen(screen::CModuleCustomButtonEditView)) {
      Broadcast(CEventConsts::KDataCustomeBtnEdit);
      return Screens::Pop();
    }
    if (!CDataMainData::o().GetDeviceByID(key->key)) return;
    if (SupportsLongPress(*key).value_or(false)) {
      Screens::Enter(screen::CModuleCustomButtonLongPressView, {});
    } else {
      Screens::Enter(screen::CModuleCustomButtonAddView4);
    }
  }

  ui::Input& _input = Child<ui::Input>("nameInput");
};

// The editing state begins here only for a new key; under the edit page, that page holds it.
class CModuleCustomButtonAddView1
    : public KeyDraftModule<CModuleCustomButtonAddView1, CustomeButtonAddView1> {
 public:
  CModuleCustomButtonAddView1() : KeyDraftModule("CModuleCustomButtonAddView1", "1按键名", true) {}
};

// One long press on offer.
struct LongPressChoice {
  enum Mark { kFree, kCurrent, kTaken };

  // That of its row's controller.
  const char* page() const {
    constexpr const char* kPages[] = {"free", "current", "taken"};
    return kPages[type];
  }

  std::string_view value;
  std::string name;
  Mark type = kFree;
};

// What each long press is called on the heater that is open.
std::vector<LongPressChoice> LongPressChoices() {
  const CDataYuba& heater = CDataYuba::o();
  struct Labels {
    std::string_view heat1, heat2, blow, close;
  };
  const Labels labels = heater.isPirv()           ? Labels{"取暖1", "取暖2", "吹风", "总关"}
                        : heater.isTirsel()       ? Labels{"弱暖", "强暖", "吹风", "关闭"}
                        : heater.isYongqi()       ? Labels{"取暖I", "取暖II", "自然风", "待机"}
                        : heater.hasTemperature() ? Labels{"低热", "高热", "冷风", "关闭"}
                                                  : Labels{"弱暖", "强暖", "冷风", "关闭"};
  std::vector<LongPressChoice> choices = {
      {kNoLongPress, kUnbound},
      {"heat1", std::string(labels.heat1)},
      {"heat2", std::string(labels.heat2)},
      {"light", "照明"},
      {"breath", "换气"},
      {"blow", std::string(labels.blow)},
      {"close", std::string(labels.close)},
  };
  if (heater.isYongqi() || heater.isFalcaroSwing())
    choices.push_back({"swingwind", heater.isYongqi() && !heater.isYongqi2() ? "功能" : "摆页"});
  return choices;
}

// "自定义长按按键Item": one long press, which cannot be tapped while another key has it.
class CustomButtonLongPressItem : public QELButton {
 public:
  void RefreshWithData(const LongPressChoice& choice) {
    SetText("title", choice.name);
    SetPage("c1", choice.page());
    SetEnabled(choice.type != LongPressChoice::kTaken);
  }
};

// "2自定义按键长按选择"
class CustomeButtonLongPressView : public QELSuperScene {
  void OnSetEnterParam(const Param& param) override {
    const auto bound = ParamAs<LongPressParam>(param).bound;
    if (bound) _current = *bound;
    if (_current.name.empty()) _current.name = kUnbound;
    if (_current.name == kUnbound) _current.value = kNoLongPress;
  }

  void InitView() override {
    OnClick("back", Screens::Pop);
    _list.SetVirtual();
    _list.SetRenderer(Bind([this](ui::Component& row, int index) {
      row.As<CustomButtonLongPressItem>().RefreshWithData(_choices[index]);
    }));
    _list.OnItemClick(Bind(&CustomeButtonLongPressView::Choose));
  }

  void InitData() override {
    _choices = LongPressChoices();
    // The key's own stored binding is his to choose again.
    const std::vector<DModelStudyProp> used =
        CDataCustomButton::o().getLongPressKeyUsed(CDataVoiceStudy::o().Draft()._id);
    const std::string current = json::AsText(_current.value).value_or("");
    for (LongPressChoice& choice : _choices) {
      const auto taken = [&](const DModelStudyProp& prop) {
        return json::AsText(prop.value).value_or("") == choice.value;
      };
      if (std::ranges::any_of(used, taken)) choice.type = LongPressChoice::kTaken;
      if (current == choice.value) choice.type = LongPressChoice::kCurrent;
    }
    _list.SetCount(std::ssize(_choices));
  }

  void Choose(int index) {
    const LongPressChoice& choice = _choices.at(index);
    if (choice.type == LongPressChoice::kTaken) return;
    const StudyPtr key = CDataVoiceStudy::o().GetStudyData();
    if (!key) return;

    key->triggerItems.clear();
    if (choice.value == kNoLongPress) {
      key->type = DModelStudy::kCustomKey;
    } else {
      key->type = DModelStudy::kDeviceSkill;
      auto trigger = std::make_shared<DModelStudyItem>();
      trigger->deviceId = key->key;
      trigger->props.push_back(
          {.name = "longPress", .value = Json(choice.value), .method = "set", .nameDesc = choice.name});
      key->triggerItems.push_back(std::move(trigger));
    }
    CDataVoiceStudy::o().SetStudyData(key);

    if (Screens::IsOpen(screen::CModuleCustomButtonEditView)) {
      Broadcast(CEventConsts::KDataCustomeBtnLongPress);
      return Screens::Pop();
    }
    Screens::Enter(screen::CModuleCustomButtonAddView4);
  }

  DModelStudyProp _current;
  std::vector<LongPressChoice> _choices;
  ui::List& _list = Child<ui::List>("list");
};

}  // namespace

std::optional<bool> SupportsLongPress(const DModelStudy& key) {
  const CDataYuba& heater = CDataYuba::o();
  if (heater.isNuvrel2() || heater.isYongqi() || heater.isFalcaro()) return true;
  const DevicePtr device = CDataMainData::o().GetDeviceByID(key.key);
  if (!device || device->version.empty()) return std::nullopt;
  return device->version >= kLongPressVersion;
}

void SaveCustomKey() {
  CDataVoiceStudy& editing = CDataVoiceStudy::o();
  DModelStudy& key = editing.Draft();
  if (key.sentence.empty()) return Tips::Show("请给按键取个名字吧");
  if (CDataCustomButton::o().IsContains(key)) return Tips::Show("该按键名称已被占用，换一个试试吧");
  const bool hasActions = editing.KeepRunnableActions();
  JsonObject body = editing.SaveBody();
  if (!hasActions) return Tips::Show("请设置匹配指令");
  editing.AddKeyStudy(std::move(body));
}

bool SavedHere(const EventContext& saved) {
  const auto* key = saved.DataIf<StudyPtr>();
  return key && CDataVoiceStudy::o().Edits(*key);
}

void bath::BindCustomKeyEditor() {
  BindModule<CModuleCustomButtonEditView>(screen::CModuleCustomButtonEditView);
  BindModule<CModuleCustomButtonAddView1>(screen::CModuleCustomButtonAddView1);
  BindScreen<CustomeButtonLongPressView>(screen::CModuleCustomButtonLongPressView,
                                         {kPackage, "2自定义按键长按选择"});
  BindCustomKeyActions();
}

}  // namespace domovane
