// The bubbles of the chat wait here to be shown one at a time: a row slides in, types its text and, for the
// assistant, speaks it, and only its end lets the next one in. Whatever passes through joins the history.
#pragma once

#include <deque>

#include "base/json.h"
#include "base/singleton.h"
#include "editing/model/chat_history.h"

namespace domovane {

class VoiceListManager : public Singleton<VoiceListManager>, public Owner {
 public:
  static constexpr int OWNER_MINE = ChatEntry::OWNER_MINE;
  static constexpr int OWNER_ROBOT = ChatEntry::OWNER_ROBOT;

  VoiceListManager();

  void AddMySpeak(const std::string& text);
  // From a push: "newWords", "studyId" and "isCanLearn".
  void AddMySpeak(const JsonObject& originData);
  // From a push: "result", or else "answer" (a text or a list of them), and "url".
  void AddRobotSpeak(const JsonObject& data);

  // Puts every waiting bubble into the history unshown, for a chat that is about to go.
  void DoAll();
  void ClearQueue() { _commandQueue.clear(); }

  bool busy() const { return _isQueueBusy; }

 private:
  void EnqueueCommand(ChatEntryPtr data);
  void NextCommand();
  void _AddItem(const ChatEntryPtr& data);
  static void _AddToData(const ChatEntryPtr& data);
  void _OnCommandComplete();

  std::deque<ChatEntryPtr> _commandQueue;
  bool _isQueueBusy = false;
};

// The text of an answer as the chat shows it: the server's tags as the markup of the UI, and the rest
// escaped. Links keep their target, which a tap says as if it were spoken.
std::string ChatMarkup(std::string_view text);
// The same without any tag: what is spoken.
std::string WithoutTags(std::string_view text);

}  // namespace domovane
