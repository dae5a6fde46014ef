// The week and weather pickers: the caller's entries to tick, handed back with the ticks when confirmed.

#include "automation/model/consts.h"
#include "automation/model/week_choice.h"
#include "base/log.h"
#include "editing/model/editing_state.h"
#include "framework/consts/data_consts.h"
#include "framework/dialogs/dialogs.h"
#include "framework/scene/scene_module.h"
#include "framework/widgets/check_box_list_item.h"

namespace domovane {
namespace {

// Holds what the two pickers share: the entries, their rows and the confirm button. A subclass
// decides in OnClickItem() what a tap does to the ticks, then calls Redraw(). Confirming
// broadcasts the whole list, unticked entries included, under the event given to the constructor;
// going back broadcasts nothing.
class CheckListView : public QELSuperScene {
 protected:
  explicit CheckListView(const char* resultEvent) : _resultEvent(resultEvent) {}

  CheckList& entries() { return _listData; }
  // Also called when the count has not changed, since setting it is how the rows come to show new
  // ticks.
  void Redraw() { _list.SetCount(std::ssize(_listData)); }

 private:
  virtual void OnClickItem(int index) = 0;

  void OnSetEnterParam(const Param& param) override {
    const auto choices = ParamAs<CheckListParam>(param);
    _title = choices.title;
    // The ticks are changed in the view's own list, so leaving by the back button discards them.
    _listData = choices.list;
  }

  void InitView() override {
    content().OnClick("back_btn", Screens::Pop);
    content().OnClick("confirmButton", Bind(&CheckListView::OnConfirm));
    _list.SetVirtual();
    _list.SetRenderer(Bind([this](ui::Component& row, int index) {
      if (index < std::ssize(_listData)) CheckBoxListItem(row).RefreshView(_listData[index]);
    }));
    _list.OnItemClick(Bind([this](int index) {
      if (index < std::ssize(_listData)) OnClickItem(index);
    }));
  }

  void InitData() override {
    // Without a title of the caller's, the page keeps its own.
    if (!_title.empty()) content().SetText("topbar_title", _title);
    Redraw();
  }

  void OnConfirm() {
    for (const CModelCheckBoxInfo& entry : _listData) {
      CLog::Debug("选中的：" + entry.name + "   " + (entry.isSelected ? "True" : "False"));
    }
    // The ticked values are added up: Monday (2) and Wednesday (8) give 10. A sum of 0 means that
    // nothing is chosen, and the page stays open.
    if (SumOfSelected(_listData) == 0) {
      ConfirmDialog::PopWithMessage("请至少选择一个选项");
      return;
    }
    // Sent before the pop, while the view that owns the list is still on screen.
    Broadcast(_resultEvent, _listData);
    Screens::Pop();
  }

  // Just the pointer is kept, so the text must outlive the view; both subclasses pass a constant.
  const char* _resultEvent;
  ui::List& _list = BuildContent("voice", "列表选择").Child<ui::List>("list");
  std::string _title;
  CheckList _listData;
};

// Days combine; the legal workdays and holidays stand alone; a group of days only ticks its days.
class WeekSelectView : public CheckListView {
 public:
  WeekSelectView() : CheckListView(CDataConsts::KDataWeekSelect) {}

 private:
  void OnClickItem(int index) override {
    TapWeekEntry(entries(), index);
    Redraw();
  }
};

class WeatherSelectView : public CheckListView {
 public:
  WeatherSelectView() : CheckListView(CDataConsts::KDataWeatherSelect) {}

 private:
  void OnClickItem(int index) override {
    // Weather entries do not affect one another, so any combination can be ticked. The caller has
    // already checked the index against the end of the list.
    entries()[index].isSelected = !entries()[index].isSelected;
    Redraw();
  }
};

}  // namespace

void BindCheckListPickers() {
  BindScreen<WeekSelectView>(screen::CModuleWeekSelected);
  BindScreen<WeatherSelectView>(screen::CModuleWeatherSelect);
}

}  // namespace domovane
