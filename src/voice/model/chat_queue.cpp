#include "voice/model/chat_queue.h"

#include <optional>
#include <string_view>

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

// The server's tags are read by hand, in one pass and without recursion: an answer is outside text of any
// length.
constexpr std::string_view::size_type kNone = std::string_view::npos;

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether `text` holds `word` (in lower case) at `at`, in either case.
bool HasWordAt(std::string_view text, std::size_t at, std::string_view word) {
  if (at > text.size() || text.size() - at < word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (Lower(text[at + i]) != word[i]) return false;
  }
  return true;
}

std::size_t SkipSpaces(std::string_view text, std::size_t at) {
  while (at < text.size() && IsSpace(text[at])) ++at;
  return at;
}

// Calls `onText` with each run of plain text and `onTag` with each tag between them, in order. A tag runs
// from a "<" to the first ">" after it, whatever lies between, other "<" too; a "<" that no ">" follows is
// plain text, and so is everything after it.
template <class OnText, class OnTag>
void ForEachTag(std::string_view text, OnText onText, OnTag onTag) {
  std::size_t plain = 0;
  for (;;) {
    const std::size_t open = text.find('<', plain);
    const std::size_t close = open == kNone ? kNone : text.find('>', open + 1);
    if (close == kNone) break;
    onText(text.substr(plain, open - plain));
    onTag(text.substr(open, close + 1 - open));
    plain = close + 1;
  }
  onText(text.substr(plain));
}

// In a link's target: anything but quotes, spaces, ">" and "]" (which would end the UI's markup).
bool IsTargetChar(char c) {
  return c != '"' && c != '\'' && c != '>' && c != ']' && !IsSpace(c);
}

// A link, "<a" and a space, then somewhere "href", "=" and the target, each "=" side with any spaces and the
// target with an opening quote or none; where "href" comes more than once, the last one with a target counts.
// `tag` runs from its "<" to its ">".
std::optional<std::string_view> LinkTarget(std::string_view tag) {
  const std::string_view body = tag.substr(0, tag.size() - 1);
  if (body.size() < 3 || Lower(body[1]) != 'a' || !IsSpace(body[2])) return std::nullopt;
  for (std::size_t at = body.size(); at-- > 3;) {
    if (!HasWordAt(body, at, "href")) continue;
    std::size_t from = SkipSpaces(body, at + 4);
    if (from == body.size() || body[from] != '=') continue;
    from = SkipSpaces(body, from + 1);
    if (from < body.size() && (body[from] == '"' || body[from] == '\'')) ++from;
    std::size_t end = from;
    while (end < body.size() && IsTargetChar(body[end])) ++end;
    if (end > from) return body.substr(from, end - from);
  }
  return std::nullopt;
}

// `<` `word` then only spaces before the `>`, with an optional "/" before the word or after the spaces as the
// flags say. Gives whether the "/" before the word was there.
std::optional<bool> IsSimpleTag(std::string_view tag, std::string_view word, bool slashBefore,
                                bool slashAfter) {
  const std::string_view body = tag.substr(1, tag.size() - 2);
  std::size_t at = 0;
  const bool closing = slashBefore && !body.empty() && body[0] == '/';
  if (closing) ++at;
  if (!HasWordAt(body, at, word)) return std::nullopt;
  at = SkipSpaces(body, at + word.size());
  if (slashAfter && at < body.size() && body[at] == '/') ++at;
  if (at != body.size()) return std::nullopt;
  return closing;
}

// The server's tags that have a counterpart in the UI's markup: a link and its end, bold (as "b" or
// "strong") and a line break. Any other tag is dropped.
std::string MarkupOf(std::string_view tag) {
  if (const std::optional<std::string_view> target = LinkTarget(tag))
    return "[url=" + std::string(*target) + "]";
  for (std::string_view bold : {"b", "strong"}) {
    if (const std::optional<bool> closing = IsSimpleTag(tag, bold, true, false))
      return *closing ? "[/b]" : "[b]";
  }
  if (HasWordAt(tag, 0, "</a") && SkipSpaces(tag, 3) == tag.size() - 1) return "[/url]";
  if (IsSimpleTag(tag, "br", false, true)) return "\n";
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
  std::string markup;
  ForEachTag(
      text, [&markup](std::string_view plain) { markup += ui::EscapeMarkup(plain); },
      [&markup](std::string_view tag) { markup += MarkupOf(tag); });
  return markup;
}

std::string WithoutTags(std::string_view text) {
  std::string plain;
  ForEachTag(
      text, [&plain](std::string_view run) { plain += run; }, [](std::string_view) {});
  return plain;
}

}  // namespace domovane
