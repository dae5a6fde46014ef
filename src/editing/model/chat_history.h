// What the user and the assistant said to each other. It lives in memory only. Its rows point at the
// commands they taught, which is why saving and deleting a command reach it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/store/data_module.h"
#include "home/model/study/study.h"
#include "navigation/voice.h"

namespace domovane {

// One speech bubble, shared between the history and the row that shows it.
struct ChatEntry {
  static constexpr int OWNER_MINE = 1;
  static constexpr int OWNER_ROBOT = 2;

  int owner = OWNER_ROBOT;
  std::string text;                     // The assistant's may hold markup.
  std::optional<std::string> readtext;  // What is spoken: the text without markup.
  bool isCanLearn = false;
  std::string studyId;  // The command that the user's words run, if any.
  StudyPtr studyData;
  std::string url;  // What a tap on the assistant's bubble opens.
};
using ChatEntryPtr = std::shared_ptr<ChatEntry>;
// Oldest first.
using ChatHistory = std::vector<ChatEntryPtr>;

struct ResultData {
  int brainType = 0;
  bool isCanLearn = false;
  std::string result;
  Json newWords;
};
BOOST_DESCRIBE_STRUCT(ResultData, (), (brainType, isCanLearn, result, newWords))

struct VoiceData {
  std::string _id;
  std::optional<ResultData> data;
};
BOOST_DESCRIBE_STRUCT(VoiceData, (), (_id, data))

// The server's history, newest first.
struct DModelVoiceData {
  std::optional<std::vector<VoiceData>> list;
};
BOOST_DESCRIBE_STRUCT(DModelVoiceData, (), (list))

class CDataVoice : public CUserDataModule<CDataVoice> {
 public:
  static constexpr int MAX_DATA_COUNT = 30;

  CDataVoice() : CUserDataModule("CDataVoice") {}

  // After changing it in place, call SaveVoiceData().
  ChatHistory& GetVoiceData() { return _voiceData; }
  // Both raise KDataVoice with the history.
  void SetVoiceData(ChatHistory data);
  void SaveVoiceData();
  void UpdateWords(const JsonObject&) { SaveVoiceData(); }

  // Points the user's rows that say the sentence of `draft`, old or new, at the record as it was stored.
  void LearnStudy(const DModelStudy& draft, const StudyPtr& stored);
  void ForgetStudy(const std::string& studyId);

  // Rebuilds the history from the server's, then raises KDataVoiceReq. A failure raises nothing.
  void UserWordsHistory();
  // Looks up the command that `sentence` runs, then raises KDataFindStudy with studyData().
  void getLearningData(const std::string& sentence);
  // What to open the command editor with after the last look-up.
  const StudyEditParam& studyData() const { return _studyData; }
  // Look-ups are numbered from 1 as they are asked: the last one asked, and the one that studyData() answers.
  int lookupsAsked() const { return _lookupsAsked; }
  int lookupAnswered() const { return _lookupAnswered; }

 private:
  void OnExit() override { _voiceData.clear(); }
  void OnHistory(const ResponseData<DModelVoiceData>& reply);
  void OnStudyFound(const std::string& sentence, int lookup, const Json& reply);

  ChatHistory _voiceData;
  StudyEditParam _studyData;
  int _lookupsAsked = 0;
  int _lookupAnswered = 0;
};

}  // namespace domovane
