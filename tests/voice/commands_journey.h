// The way into the recorded commands and their editor, for the journeys that start there.
#pragma once

#include "editing/model/editing_state.h"
#include "tests/support/journey.h"

namespace domovane {

class CommandsJourney : public Journey {
 protected:
  void OpenList() {
    SignIn();
    Tap("tab_4");
  }

  void OpenNewCommand() {
    OpenList();
    Tap("text=添加");
    Tap("addStudy");
  }

  // `kind` is a caption of the add pop-up.
  void Add(const std::string& kind) {
    ScrollUntil("thelist", "text=添加动作或限制");
    Tap("text=添加动作或限制");
    Tap("text=" + kind);
  }

  void SetSentence(std::string_view sentence) {
    Tap("editButton");
    Type("msgText", sentence);
    Tap("confirmButton");
  }

  // Answers the question that is showing with yes.
  void Confirm() { Tap("content/confirmButton"); }

  void StoreCommand(const Json& record) { sim().account().List("studies").push_back(record); }

  static const std::vector<StudyItemPtr>& actions() { return CDataVoiceStudy::o().GetStudyData()->items; }

  // The members of a record that are set, which is all that tells two apart.
  static Json SetMembers(const Json& value) {
    if (value.is_array()) {
      JsonArray elements;
      for (const Json& element : value.get_array()) elements.push_back(SetMembers(element));
      return elements;
    }
    if (!value.is_object()) return value;
    JsonObject members;
    for (const auto& [key, member] : value.get_object()) {
      if (!member.is_null() && member != Json(0)) members[key] = SetMembers(member);
    }
    return members;
  }

  static Json LastAction() { return SetMembers(ToJson(actions().back())); }
};

}  // namespace domovane
