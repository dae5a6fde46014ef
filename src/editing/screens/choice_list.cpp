/*
 * Shows a list of choices that a search can narrow. The full list stays in _choices, while
 * _searchResult holds the indexes of the matches in their order; drawing and taps both go through
 * it. If a search leaves only the third choice, _searchResult is {2}, and a tap on row 0 calls
 * OnClickItem(2).
 */
#include "editing/screens/choice_list.h"

#include "base/text.h"
#include "framework/core/screens.h"

namespace domovane {
namespace {

// The search field, the bar that holds it, and the note that shows when there is nothing to choose.
constexpr char kSearch[] = "n255";
constexpr char kSearchBar[] = "n256";
constexpr char kEmptyNote[] = "n257/title";

constexpr int kMostRowsWithoutSearch = 20;

}  // namespace

void VoiceStudyCommandItem::RefreshWithData(const Choice& choice) {
  SetText("title", choice.title);
  // Rows of a virtual list are reused, so the detail and the arrow are set even when empty or
  // false, or an earlier choice's would remain.
  Set("subtitle", Json(choice.detail));
  if (!choice.icon.empty()) SetIcon(choice.icon);
  SetVisible("rightArrow", choice.leadsOn);
}

ChoiceListView::ChoiceListView() : _list(BuildContent("voice", "电视选择指令-V2").Child<ui::List>("list")) {
  _list.SetVirtual();
  _list.SetDefaultRow(VoiceStudyCommandItem::kUrl);
  _list.SetRenderer<VoiceStudyCommandItem>(Bind([this](VoiceStudyCommandItem& row, int index) {
    row.RefreshWithData(_choices[_searchResult[index]]);
  }));
  _list.OnItemClick(Bind([this](int index) { OnClickItem(_searchResult[index]); }));

  content().OnClick("backButton", Screens::Pop);
  content().OnChanged(kSearch, Bind(&ChoiceListView::OnChangeSearch));
  content().SetVisible(kSearchBar, false);
  content().SetText(kEmptyNote, "没有可执行的操作");
}

void ChoiceListView::SetColumns(int columns) {
  _list.Set("columns", Json(columns));
}

void ChoiceListView::ShowChoices(std::vector<Choice> choices) {
  _choices = std::move(choices);
  // Filters at once, so text already in the search field applies to the new choices too.
  OnChangeSearch();
}

void ChoiceListView::OnChangeSearch() {
  const std::string wanted = content().text(kSearch);
  _searchResult.clear();
  for (int index = 0; index < std::ssize(_choices); ++index) {
    if (text::Contains(_choices[index].title, wanted)) _searchResult.push_back(index);
  }
  // The bar appears from 21 choices on. With text in the field it stays for a shorter list as
  // well, so that the search can still be cleared.
  content().SetVisible(kSearchBar, !wanted.empty() || std::ssize(_choices) > kMostRowsWithoutSearch);
  // Comes after _searchResult is rebuilt, since the row renderer indexes into it.
  _list.SetCount(std::ssize(_searchResult));
}

}  // namespace domovane
