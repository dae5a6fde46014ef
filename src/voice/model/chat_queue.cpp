#include "voice/model/chat_queue.h"

#include <regex>

#include "framework/core/event_bus.h"
#include "platform/engine/timers.h"
#include "platform/ui/text.h"
#include "voice/model/consts.h"

namespace domovane {
namespace {

// "result" when there is one; else "answer", or the first of its texts.
std::string AnswerOf(const JsonObject& data) {
  if (const Json* result = data.if_contains("result"); result && !result->is_null()) {
    return json::StringOnly(*result);
  }
  const Json* answer = data.if_contains("answer");
  if (answer && answer->is_array() && !answer->get_array().empty())
    return json::StringOnly(answer->get_array()[0]);
  return json::StringOnly(json::Get(data, "answer"));
}

const std::regex& Tag() {
  static const std::regex tag("<[^>]*>", std::regex::icase);
  return tag;
}

// The server's tags that have a counterpart in the UI's markup.
std::string MarkupOf(const std::string& tag) {
  static const std::regex link(R"(<a\s[^>]*href\s*=\s*["']?([^"'\s>\]]+)[^>]*>)", std::regex::icase);
  static const std::regex bold(R"(<(/?)(?:b|strong)\s*>)", std::regex::icase);
  static const std::regex close(R"(</a\s*>)", std::regex::icase);
  static const std::regex lineBreak(R"(<br\s*/?>)", std::regex::icase);
  std::smatch match;
  if (std::regex_match(tag, match, link)) return "[url=" + match[1].str() + "]";
  if (std::regex_match(tag, match, bold)) return "[" + match[1].str() + "b]";
  if (std::regex_match(tag, close)) return "[/url]";
  if (std::regex_match(tag, lineBreak)) return "\n";
  return "";
}

}  // namespace

VoiceListManager::VoiceListManager() {
  CEventBus::o().AddEventListener(CEventConsts::KItemAnimationComplete,
                                  Bind(&VoiceListManager::_OnCommandComplete));
}

void VoiceListManager::AddMySpeak(const std::string& text) {
  auto entry = std::make_shared<ChatEntry>();
  entry->owner = OWNER_MINE;
  entry->text = text;
  EnqueueCommand(std::move(entry));
}

void VoiceListManager::AddMySpeak(const JsonObject& originData) {
  auto entry = std::make_shared<ChatEntry>();
  entry->owner = OWNER_MINE;
  entry->text = json::StringOnly(json::Get(originData, "newWords"));
  entry->studyId = json::StringOnly(json::Get(originData, "studyId"));
  const Json* learnable = originData.if_contains("isCanLearn");
  entry->isCanLearn = learnable && learnable->is_bool() && learnable->get_bool();
  EnqueueCommand(std::move(entry));
}

void VoiceListManager::AddRobotSpeak(const JsonObject& data) {
  auto entry = std::make_shared<ChatEntry>();
  entry->owner = OWNER_ROBOT;
  entry->text = AnswerOf(data);
  entry->url = json::StringOnly(json::Get(data, "url"));
  EnqueueCommand(std::move(entry));
}

void VoiceListManager::EnqueueCommand(ChatEntryPtr data) {
  if (!data) return;
  _commandQueue.push_back(std::move(data));
  NextCommand();
}

void VoiceListManager::NextCommand() {
  if (_isQueueBusy || _commandQueue.empty()) return;
  _isQueueBusy = true;
  const ChatEntryPtr next = _commandQueue.front();
  _commandQueue.pop_front();
  _AddItem(next);
}

void VoiceListManager::_AddItem(const ChatEntryPtr& data) {
  _AddToData(data);
  Broadcast(CDataConsts::KDataVoiceListAdd, data);
}

void VoiceListManager::_AddToData(const ChatEntryPtr& data) {
  ChatHistory& history = CDataVoice::o().GetVoiceData();
  history.push_back(data);
  if (std::ssize(history) > CDataVoice::MAX_DATA_COUNT) {
    history.erase(history.begin(), history.end() - CDataVoice::MAX_DATA_COUNT);
  }
  CDataVoice::o().SaveVoiceData();
}

// The end of an entrance is often told by a row that its list is drawing: the next bubble joins the list in
// the next frame, when it is done.
void VoiceListManager::_OnCommandComplete() {
  _isQueueBusy = false;
  Timers::o().Add(Timers::kNextFrame, 1, Bind(&VoiceListManager::NextCommand));
}

void VoiceListManager::DoAll() {
  while (!_commandQueue.empty()) {
    _AddToData(_commandQueue.front());
    _commandQueue.pop_front();
  }
  _isQueueBusy = false;
}

std::string ChatMarkup(std::string_view text) {
  const std::string source(text);
  std::string markup;
  auto plain = source.cbegin();
  for (std::sregex_iterator tag(source.begin(), source.end(), Tag()), end; tag != end; ++tag) {
    markup += ui::EscapeMarkup(std::string_view(plain, (*tag)[0].first));
    markup += MarkupOf(tag->str());
    plain = (*tag)[0].second;
  }
  return markup + ui::EscapeMarkup(std::string_view(plain, source.cend()));
}

std::string WithoutTags(std::string_view text) {
  return std::regex_replace(std::string(text), Tag(), "");
}

}  // namespace domovane
