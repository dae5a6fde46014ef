#include "editing/screens/row_list.h"

#include "framework/assets/asset_manager.h"

namespace domovane {
namespace {

constexpr char kPackage[] = "voice";
constexpr char kAddRowTitle[] = "添加动作或限制";

struct ActionRowKind {
  const char* component;
  VoiceStudyBaseItem& (*adopt)(ui::Component&);
};

template <class Row>
VoiceStudyBaseItem& Adopt(ui::Component& row) {
  return row.As<Row>();
}

ActionRowKind KindOf(const DModelStudyItem& action) {
  switch (action.type) {
    case CStudyConsts::TYPE_DEVICE:
      return {"指令3", Adopt<VoiceStudyItem>};
    case CStudyConsts::TYPE_ROOM:
    case CStudyConsts::TYPE_ALL:
      return {"指令2", Adopt<VoiceStudyMoreItem>};
    case CStudyConsts::TYPE_DELAY:
      return {"指令4", Adopt<VoiceStudyDelayItem>};
    case CStudyConsts::TYPE_STUDY:
      return {"指令5", Adopt<VoiceStudyLearningItem>};
    default:
      return {"指令1", Adopt<VoiceStudyWordItem>};
  }
}

const char* ComponentOf(const EditorRow& row) {
  if (const auto* action = std::get_if<StudyItemPtr>(&row)) return KindOf(**action).component;
  if (std::holds_alternative<StudyFilterPtr>(row)) return "指令6";
  if (std::holds_alternative<TriggerRow>(row)) return "指令3";
  return std::holds_alternative<AddRow>(row) ? "学习模式additem" : "学习提示Item";
}

}  // namespace

EditorRowList::EditorRowList(ui::List& list) : QELViewLogic(list) {
  CAssetManager::o().AddPackage(kPackage);
  list.SetVirtual();
  list.SetProvider(Bind(&EditorRowList::UrlAt));
  list.SetRenderer(Bind(&EditorRowList::Fill));
  list.OnItemClick(Bind(&EditorRowList::OnTap));
}

EditorRowList::~EditorRowList() {
  if (CAssetManager* assets = CAssetManager::existing()) assets->RemovePackage(kPackage);
}

void EditorRowList::Show(std::vector<EditorRow> rows) {
  _rows = std::move(rows);
  content().SetCount(std::ssize(_rows));
}

std::string EditorRowList::UrlAt(int index) const {
  return ui::ItemUrl(kPackage, ComponentOf(_rows[index]));
}

void EditorRowList::Fill(ui::Component& row, int index) {
  const EditorRow& entry = _rows[index];
  if (const auto* action = std::get_if<StudyItemPtr>(&entry)) {
    VoiceStudyBaseItem& item = KindOf(**action).adopt(row);
    item.RefreshWithDataAndindex(*action, index);
    onRowFilled(item, entry);
  } else if (const auto* limit = std::get_if<StudyFilterPtr>(&entry)) {
    auto& item = row.As<VoiceStudyFilterItem>();
    item.RefreshWithData(*limit);
    onRowFilled(item, entry);
  } else if (const auto* trigger = std::get_if<TriggerRow>(&entry)) {
    row.As<BodySensorItem>().RefreshWithData(trigger->trigger, trigger->onTap);
  } else if (const auto* add = std::get_if<AddRow>(&entry)) {
    row.As<VoiceStudyAddItem>().isItem = !add->onTap;
    // A recycled row may still carry another add row's words.
    row.SetText(add->title.empty() ? kAddRowTitle : add->title);
  } else {
    row.As<VoiceStudyTitleItem>().RefreshWithData(std::get<std::string>(entry));
  }
}

void EditorRowList::OnTap(int index) {
  if (const auto* add = std::get_if<AddRow>(&_rows[index])) add->onTap();
}

}  // namespace domovane
