/*
 * Keeps the chat rows in memory and raises events when they are rebuilt or edited. Server replies
 * refill the history or answer a look-up, while saved and deleted commands are matched to the
 * user's rows. Rows are shared pointers, so an edit in place reaches whoever holds them.
 */
#include "editing/model/chat_history.h"

#include "editing/model/consts.h"
#include "framework/consts/data_consts.h"
#include "framework/consts/request_urls.h"
#include "home/model/cache/main_data.h"
#include "net/net_return.h"

namespace domovane {
namespace {

ChatEntryPtr Said(int owner, const std::string& words) {
  auto entry = std::make_shared<ChatEntry>();
  entry->owner = owner;
  entry->text = words;
  entry->readtext = words;
  entry->isCanLearn = owner == ChatEntry::OWNER_MINE;
  return entry;
}

// Without a known command, a blank one is prefilled with the reply's text, or with the words asked
// about when that text is empty.
StudyEditParam EditParamOf(const std::string& sentence, const Json& reply) {
  StudyPtr study = FromJson<StudyPtr>(json::Get(json::Get(reply, "data"), "study"));
  const bool known = study != nullptr;
  if (!known) {
    study = std::make_shared<DModelStudy>();
    study->sentence = json::StringOnly(json::Get(reply, "text"));
  }
  if (study->sentence.empty()) study->sentence = sentence;
  return {.isEdit = known, .data = study};
}

}  // namespace

void CDataVoice::SetVoiceData(ChatHistory data) {
  _voiceData = std::move(data);
  SaveVoiceData();
}

void CDataVoice::SaveVoiceData() {
  Broadcast(CDataConsts::KDataVoice, _voiceData);
}

// Rows are matched by words, not by id: after a command is renamed from A to B, a row saying A
// becomes B and links to the record.
void CDataVoice::LearnStudy(const DModelStudy& draft, const StudyPtr& stored) {
  for (const ChatEntryPtr& entry : _voiceData) {
    // A new command has no earlier sentence, which must not match the rows where nothing was understood.
    if (entry->owner != ChatEntry::OWNER_MINE || entry->text.empty()) continue;
    if (entry->text != draft.sentence && entry->text != draft.originSentence) continue;
    entry->text = stored->sentence;
    entry->studyId = stored->_id;
    entry->studyData = stored;
  }
  SaveVoiceData();
}

// The words stay in the row; just their link to the command goes.
void CDataVoice::ForgetStudy(const std::string& studyId) {
  for (const ChatEntryPtr& entry : _voiceData) {
    if (entry->owner != ChatEntry::OWNER_MINE || entry->studyId != studyId) continue;
    entry->studyId.clear();
    entry->studyData = nullptr;
  }
  SaveVoiceData();
}

void CDataVoice::UserWordsHistory() {
  Request<DModelVoiceData>(CAppRequestUrlConfig::userWordsConfirmList,
                           {{"homeId", CDataMainData::o().currentHomeId()}}, Bind(&CDataVoice::OnHistory),
                           Busy::Shown);
}

void CDataVoice::OnHistory(const ResponseData<DModelVoiceData>& reply) {
  if (!reply.ok()) return;
  // Cleared after the failure check, so a failed request keeps the old rows.
  _voiceData.clear();
  if (const auto& list = reply.data.list) {
    // Walked backwards to get oldest first, with the user's words ahead of the answer.
    for (auto exchange = list->rbegin(); exchange != list->rend(); ++exchange) {
      if (!exchange->data) continue;
      _voiceData.push_back(Said(ChatEntry::OWNER_MINE, json::StringOnly(exchange->data->newWords)));
      _voiceData.push_back(Said(ChatEntry::OWNER_ROBOT, exchange->data->result));
    }
  } else {
    // The greeting stands in for an absent list; an empty list leaves the history empty.
    _voiceData.push_back(Said(ChatEntry::OWNER_ROBOT, "您好，很高兴为您服务。"));
  }
  Broadcast(CDataConsts::KDataVoiceReq, reply);
}

void CDataVoice::getLearningData(const std::string& sentence) {
  Request(CAppRequestUrlConfig::findStudy, {{"sentence", sentence}},
          Bind(&CDataVoice::OnStudyFound, sentence, ++_lookupsAsked), Busy::Shown);
}

void CDataVoice::OnStudyFound(const std::string& sentence, int lookup, const Json& reply) {
  // Set before the broadcast, so listeners can compare it with lookupsAsked(). A failed look-up is
  // announced too, with an empty parameter.
  _lookupAnswered = lookup;
  _studyData = CNetReturn::Succeeded(reply) ? EditParamOf(sentence, reply) : StudyEditParam();
  Broadcast(CDataConsts::KDataFindStudy, _studyData);
}

}  // namespace domovane
