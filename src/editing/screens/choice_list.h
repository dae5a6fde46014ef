// The one list from which the user picks what to do with a device: an instruction, one of its values, or
// a trigger.
#pragma once

#include "framework/view/scene.h"

namespace domovane {

struct Choice {
  std::string title;
  bool leadsOn = false;  // To a further screen.
  std::string icon;      // An address; none leaves the row's own.
  std::string detail;    // A line beneath the title.
};

class VoiceStudyCommandItem : public QELSprite {
 public:
  static constexpr char kUrl[] = "ui://common/选择指令";

  void RefreshWithData(const Choice& choice);
};

class ChoiceListView : public QELSuperScene {
 protected:
  ChoiceListView();

  void SetTitle(std::string_view title) { content().SetText("topbar_title", title); }
  // The line above the list that says what a tap does.
  void SetHint(std::string_view hint) { content().SetText("hint", hint); }
  void SetColumns(int columns);
  // A long list gets a search box. An empty one stays on the list's page; only the instruction list
  // says that there is nothing to do.
  void ShowChoices(std::vector<Choice> choices);

  // `index` is within the whole list, whatever a search hides.
  virtual void OnClickItem(int index) = 0;

 private:
  void OnChangeSearch();

  ui::List& _list;
  std::vector<Choice> _choices;
  std::vector<int> _searchResult;
};

}  // namespace domovane
