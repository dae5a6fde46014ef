// The lists of a device's keys, from which codes are learnt and deleted: one for radio, one for infrared.

#include "framework/config/application_config.h"
#include "framework/consts/data_consts.h"
#include "framework/consts/net_msg_consts.h"
#include "framework/dialogs/dialogs.h"
#include "framework/scene/scene_module.h"
#include "home/model/cache/main_data.h"
#include "home/model/rules/device_controller.h"
#include "navigation/learning.h"
#include "navigation/panels.h"
#include "panels/base/learning_service.h"

namespace domovane {
namespace {

// The rows of the lists, each by the name of the row that the system knows: the component that draws it.
constexpr char StudyItem[] = "学习Item";
constexpr char StudyAddItem[] = "学习添加Item";
constexpr char MusicBoxStudyItem[] = "学习Item";
constexpr char MusicBoxStudyAddItem[] = "学习添加Item";

// A list states how a key counts as learnt and where learning goes, and fills in the hooks it needs.
class KeyListView : public QELSuperScene {
 protected:
  // A row for each key, and one at the end that adds a key.
  KeyListView(std::string_view keyRow, std::string_view addRow) : _keyRow(keyRow), _addRow(addRow) {}

  // Binds the list's own children and listeners, once the base's are bound.
  virtual void OnInitList() {}
  // Asks for what the list shows beside the keys, just before the keys are asked for.
  virtual void OnFetch() {}
  // Takes the keys before they are shown, and may leave some out.
  virtual void OnKeys(std::vector<StudyData>& /*keys*/) {}

  virtual bool IsLearnt(const Study& study) const = 0;
  virtual LearningRoute RouteFor(bool newKey) const = 0;

  // Ends the list with the row that adds a key.
  void ShowKeys(std::vector<StudyData> keys) {
    OnKeys(keys);
    _studyList = std::move(keys);
    _studyList.emplace_back();
    _list.SetCount(static_cast<int>(_studyList.size()));
  }

  void Learn(const std::string& key) {
    Screens::Enter(screen::CModuleVovivePressStduyView, {_data->_id, "extKey", key, RouteFor(false)});
  }

  // The record of the hub, unit, bridge or speaker that sends the device's codes, if that is a T.
  template <class T>
  std::shared_ptr<T> Parent() const {
    const DeviceControllerBase* parent = _data->GetController().GetParentController();
    return parent ? std::dynamic_pointer_cast<T>(parent->device()) : nullptr;
  }

  DevicePtr _data = std::make_shared<DModelMainDeviceInfo>();

 private:
  void InitEvent() final {
    AddNetListener(CNetMsgConsts::onDeviceStatusData, Bind(&KeyListView::Fetch));
    // A list that comes late for a device left behind is not this one's.
    AddGlobalEventListener(CDataConsts::KDataShenpinDataList, Bind([this](const EventContext& event) {
                             if (CDataVovive::o().studyListDevice() != _data->_id) return;
                             ShowKeys(event.Data<std::vector<StudyData>>());
                           }));
  }

  void InitView() final {
    if (const auto device = EnterParam<DevicePtr>()) _data = device;
    OnClick("back", Screens::Pop);
    _list.SetVirtual();
    _list.SetProvider(
        Bind([this](int index) { return std::string(_studyList[index].study ? _keyRow : _addRow); }));
    _list.SetRenderer(Bind(&KeyListView::DrawRow));
    OnInitList();
  }

  void InitData() final {
    OnFetch();
    Fetch();
  }

  void Fetch() { CDataVovive::o().GetDeviceStudyList(_data->_id); }

  void DrawRow(ui::Component& row, int index) {
    const StudyData& entry = _studyList[index];
    if (!entry.study) return row.OnClick(Bind(&KeyListView::AddKey));

    const bool learnt = IsLearnt(*entry.study);
    row.SetText("label", entry.study->label);
    row.SetPage("c1", learnt ? "learnt" : "unlearnt");
    row.OnClick(Bind([this, learnt, key = entry.key] {
      if (!learnt) Learn(key);
    }));
    row.OnClick("deleteButton", Bind(&KeyListView::AskToDelete, entry.key));
  }

  void AddKey() { Screens::Enter(screen::CModuleVoviveAddStduyView, {_data->_id, RouteFor(true)}); }

  void AskToDelete(const std::string& key, EventContext& event) {
    event.StopPropagation();
    QuestionDialog::PopWithMessage(
        "是否删除学习记录？", Bind([this, key] { CDataVovive::o().DelStduy(_data->_id, "extKey", key); }));
  }

  const std::string_view _keyRow;
  const std::string_view _addRow;
  ui::List& _list = Child<ui::List>("list");
  std::vector<StudyData> _studyList;
};

class VoviveStudyView : public KeyListView {
 public:
  VoviveStudyView() : KeyListView(StudyItem, StudyAddItem) {}

 private:
  // These editions hide the brands behind the frequencies, and quick learning with them.
  static bool HidesBrands() { return CApplicationConfig::o().edition().hidesBrands; }

  static std::string ShownLabel(const std::string& label) {
    if (HidesBrands() && label == "杜亚") return "433MHz";
    if (HidesBrands() && label == "433MHz") return "其他";
    return label;
  }

  void OnInitList() override {
    AddGlobalEventListener(CDataConsts::KDataShenpinConfig, Bind(&VoviveStudyView::OnFrequencies));
    OnClick("study", Bind([this] { Learn(kQuickStudy); }));
    _cbxFrequency.OnChanged(Bind([this] {
      RefreshQuickButton();
      CDataVovive::o().SetProp(_data->_id, "frequency", _cbxFrequency.value());
    }));
    RefreshQuickButton();
  }

  void OnFetch() override {
    const DevicePtr bridge = Parent<DModelMainDeviceInfo>();
    CDataVovive::o().getDeviceConfigByModel(bridge ? bridge->e_model : "");
  }

  // The choices of a bridge asked about for a page left behind, late, would set this device's frequency.
  void OnFrequencies(const EventContext& event) {
    if (!CDataVovive::o().configIsLatest()) return;
    const auto& choices = event.Data<JsonObject>();
    std::vector<std::string> labels;
    std::vector<std::string> values;
    for (const auto& [value, label] : choices) {
      values.emplace_back(value);
      labels.push_back(ShownLabel(json::Text(choices, value)));
    }
    _cbxFrequency.SetItems(labels, values);

    if (const std::string frequency = ReadFrequency(); choices.contains(frequency)) {
      _cbxFrequency.SetValue(frequency);
      RefreshQuickButton();
    } else if (!values.empty()) {
      CDataVovive::o().SetProp(_data->_id, "frequency", values.front());
    }
  }

  // Quick learning is a button of its own rather than a row.
  void OnKeys(std::vector<StudyData>& keys) override {
    _cbxFrequency.SetValue(ReadFrequency());
    if (std::erase_if(keys, [](const StudyData& entry) { return entry.key == kQuickStudy; }) > 0)
      _hasQuickStudy = true;
    RefreshQuickButton();
  }

  std::string ReadFrequency() {
    if (const DevicePtr cached = CDataMainData::o().GetDeviceByID(_data->_id)) _data = cached;
    return _data->GetProperty("frequency");
  }

  void RefreshQuickButton() {
    const std::string frequency = _cbxFrequency.value();
    SetVisible("study", _hasQuickStudy && !HidesBrands() && (frequency == "het" || frequency == "duyacode"));
  }

  bool IsLearnt(const Study& study) const override { return study.bitLength != 0; }
  LearningRoute RouteFor(bool) const override { return LearningRoute::Radio; }

  ui::DropDown& _cbxFrequency = Child<ui::DropDown>("cbxFrequency");
  bool _hasQuickStudy = false;
};

class MusicBoxIrLearningView : public KeyListView {
 public:
  MusicBoxIrLearningView() : KeyListView(MusicBoxStudyItem, MusicBoxStudyAddItem) {}

 private:
  void OnInitList() override { ShowKeys({}); }

  bool IsLearnt(const Study& study) const override { return !study.data.empty(); }

  LearningRoute RouteFor(bool newKey) const override {
    const TerminalPtr unit = Parent<DModelTerminal>();
    if (!newKey && unit && unit->isV2()) return LearningRoute::V2Unit;
    return UnderSpeaker() ? LearningRoute::Speaker : LearningRoute::OtherInfrared;
  }

  bool UnderSpeaker() const {
    const DevicePtr parent = CDataMainData::o().GetDeviceByID(_data->parentDeviceId);
    if (!parent) return false;
    const DevicePtr grandparent = CDataMainData::o().GetDeviceByID(parent->parentDeviceId);
    return parent->IsSoundBox() || (grandparent && grandparent->IsSoundBox());
  }
};

}  // namespace

void BindKeyLists() {
  BindScreen<VoviveStudyView>(screen::CModuleVoviveStudyView,
                              {"electronics-Radiofrequencyremotecontrol", "射频学习"});
  BindScreen<MusicBoxIrLearningView>(screen::CModuleMusicBoxIRLearning, {"electronics-soundbox", "红外学习"});
}

}  // namespace domovane
