// The general single choice: the caller hands over its entries and the name of the event to raise, and the
// page raises it with the entry chosen here.

#include <fmt/core.h>

#include "base/log.h"
#include "framework/scene/scene_module.h"
#include "navigation/adding.h"

namespace domovane {
namespace {

class SelectTypeItemView : public ui::Component {
 public:
  void RefreshWithData(const DModelShowContent& entry) {
    SetText("title", entry.typeName);
    SetSelected("n7", entry.isSelected);
  }
};

class SelectTypeView : public QELSuperScene {
  void OnSetEnterParam(const Param& param) override {
    if (const auto* given = std::any_cast<DModelSelectType>(&param)) _content = *given;
    if (!_content.showContent) _content.showContent = std::make_shared<std::vector<DModelShowContent>>();
  }

  void InitView() override {
    _list.SetVirtual();
    _list.SetRenderer<SelectTypeItemView>(
        Bind([this](SelectTypeItemView& row, int index) { row.RefreshWithData(entries().at(index)); }));
    _list.OnItemClick(Bind(&SelectTypeView::OnClickItem));
    _list.SetCount(0);
    OnClick("back_btn", Screens::Pop);
    OnClick("btn_ok", Bind(&SelectTypeView::_OnClickConfirm));
  }

  void InitData() override { _list.SetCount(std::ssize(entries())); }

  std::vector<DModelShowContent>& entries() { return *_content.showContent; }

  // A single choice: of entries that share a code, the last one is the chosen one.
  void OnClickItem(int index) {
    const std::string type = entries().at(index).type;
    for (std::size_t i = 0; i < entries().size(); ++i) {
      DModelShowContent& entry = entries()[i];
      entry.isSelected = entry.type == type;
      if (entry.isSelected) _currentItem = i;
    }
    _list.SetCount(std::ssize(entries()));
  }

  // An entry that came selected counts for nothing until one is tapped here.
  void _OnClickConfirm() {
    if (!_currentItem) return;
    const DModelShowContent chosen = entries().at(*_currentItem);
    CLog::Debug(fmt::format("{}   {}   {}", chosen.type, chosen.typeName, _content.eventbusType));
    Screens::Remove(screen::CModuleSelectType);
    Broadcast(_content.eventbusType, chosen);
  }

  DModelSelectType _content;
  std::optional<std::size_t> _currentItem;
  ui::List& _list = Child<ui::List>("list");
};

}  // namespace

void BindSelectTypeScreen() {
  BindScreen<SelectTypeView>(screen::CModuleSelectType, {"common", "通用类型选择"});
}

}  // namespace domovane
