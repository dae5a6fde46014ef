// The voice assistant: what it answers, and what it remembers of the conversation.
#include <fmt/format.h>

#include "base/text.h"
#include "platform/engine/clock.h"
#include "sim/cloud/automation/runner.h"

namespace domovane::sim {
namespace {

// The account's list of exchanges, newest first, for all of its homes together.
constexpr char kChat[] = "chat";
constexpr std::size_t kListedExchanges = 15;
constexpr std::size_t kKeptExchanges = 100;

// Study sentences and device names are compared whole, so a closing mark would keep them from
// matching. Each mark is tried once, in this order: "好？。" loses both, while "好。？" loses only the
// last. Sizes are in bytes, which suits these multibyte marks.
std::string WithoutFullStop(std::string words) {
  for (const std::string_view stop : {"。", "！", "？"}) {
    if (words.ends_with(stop)) words.resize(words.size() - stop.size());
  }
  return words;
}

// The readings of the room that the words name.
std::string TellClimate(Homes& homes, const std::string& homeId, const std::string& words) {
  std::string answer;
  // Each room that matches overwrites the answer, so when the words name two rooms the last one
  // visited is told.
  homes.ForEach(Level::Unit, [&](const Place& place) {
    const std::string room = json::Text(*place.room, "name");
    if (IdOf(*place.home) != homeId || !text::Contains(words, room)) return;
    answer = fmt::format("{}现在{}度，湿度{}%。", room, json::Int(*place.record, "temperature"),
                         json::Int(*place.record, "humidity"));
  });
  return answer.empty() ? "请告诉我是哪个房间，例如“客厅温度”。" : answer;
}

// The first match decides, so a sentence with both "几点" and "温度" is answered with the time.
std::string SmallTalk(Homes& homes, const std::string& homeId, const std::string& words) {
  const auto mentions = [&](std::string_view part) { return text::Contains(words, part); };
  if (mentions("几点")) return Clock::o().WallTime().Format("现在是H点mm分。");
  if (mentions("几号")) return Clock::o().WallTime().Format("今天是M月d日。");
  if (mentions("温度") || mentions("湿度")) return TellClimate(homes, homeId, words);
  if (mentions("你好")) return "您好，很高兴为您服务。";
  return "这句话我还没学会。打开学习模式，教教我该怎么做吧。";
}

// A recorded study comes first, so one whose sentence is "打开客厅灯" runs instead of the plain
// switching of that lamp. Small talk is the last resort.
JsonObject Answer(Simulator& sim, Account& account, const std::string& homeId, const std::string& words) {
  JsonObject answer{{"newWords", words}, {"isCanLearn", true}, {"brainType", 0}};
  if (const JsonObject* study = FindStudyBySentence(account, homeId, words)) {
    answer["studyId"] = IdOf(*study);
    answer["result"] = RunStudy(sim, account, *study) ? "好的，已为您执行“" + words + "”。"
                                                      : "现在不在“" + words + "”的生效时间内。";
    return answer;
  }
  const std::string obeyed = ObeySwitchSentence(sim, account, homeId, words);
  // ObeySwitchSentence gives an empty text only when the words do not begin with a switching verb.
  // A device that is not found still gets its own reply and never reaches small talk.
  answer["result"] = obeyed.empty() ? SmallTalk(account.homes(), homeId, words) : obeyed;
  return answer;
}

// The answer goes to the account as a push and is kept in the chat in the same form.
void Hear(Simulator& sim, Call& call) {
  const std::string homeId = IdOf(call.homes().Home(call.Text("homeId")));
  const JsonObject answer = Answer(sim, call.account(), homeId, WithoutFullStop(call.Text("words")));

  JsonArray& chat = call.account().List(kChat);
  // New exchanges go to the front, which ListHistory and FindStudy count on. One is added per
  // call, so dropping one from the back is enough to hold the limit.
  chat.insert(chat.begin(), JsonObject{{"_id", call.homes().NewId()}, {"homeId", homeId}, {"data", answer}});
  if (chat.size() > kKeptExchanges) chat.pop_back();
  sim.cloud().Push(call.account(), "onUserSaySomething", answer);
}

// Newest first. A home where nothing was said yet has no list at all.
void ListHistory(Call& call) {
  JsonArray list;
  for (const Json& exchange : call.account().List(kChat)) {
    // Exchanges of other homes are passed over without using up the fifteen.
    const bool ofHome = json::Text(exchange, "homeId") == call.Text("homeId");
    if (ofHome && list.size() < kListedExchanges) list.push_back(exchange);
  }
  call.Reply(list.empty() ? JsonObject() : JsonObject{{"list", std::move(list)}});
}

// The request names no home, so the one where the user spoke last is meant.
void FindStudy(Call& call) {
  const JsonArray& chat = call.account().List(kChat);
  const std::string homeId = chat.empty() ? "" : json::Text(chat.front(), "homeId");
  const JsonObject* study = FindStudyBySentence(call.account(), homeId, call.Text("sentence"));
  call.Reply(study ? JsonObject{{"study", *study}} : JsonObject());
  // The sentence is given back whether or not a study was found.
  call.reply["text"] = call.Text("sentence");
}

}  // namespace

void InstallAssistant(Simulator& sim) {
  // The handler holds `sim` by reference, so the simulator must outlive its use.
  sim.cloud().On("main.userHandler.userSaySomething", [&sim](Call& call) { Hear(sim, call); });
  sim.cloud().On("main.userHandler.userWordsConfirmList", ListHistory);
  sim.cloud().On("main.userHandler.findStudy", FindStudy);

  sim.commands().AddAction(
      "assistant say", "TEXT...", "has the assistant speak up unasked", [&sim](const Words& words) {
        // This goes straight to the phone and leaves no exchange in the chat history.
        sim.cloud().Push(sim.account(), "onVoice", JsonObject{{"result", text::Join(words, " ")}});
      });
}

}  // namespace domovane::sim
