// The editing state, the cache of recorded commands and the chat history, against the simulated cloud.
#include "editing/model/chat_history.h"
#include "editing/model/consts.h"
#include "editing/model/editing_state.h"
#include "editing/model/study_list.h"
#include "framework/consts/event_consts.h"
#include "navigation/home.h"
#include "tests/support/journey.h"

namespace domovane {
namespace {

using testing::ElementsAre;

CDataVoiceStudy& Editing() {
  return CDataVoiceStudy::o();
}

// Returns the state's working study. Later edits and saves write into that same object, so a test
// that keeps the pointer sees an item change or a new _id without asking again.
StudyPtr Edit(const Json& record) {
  Editing().Enter(StudyEditParam{.data = FromJson<StudyPtr>(record)});
  return Editing().GetStudyData();
}

class Services : public Journey {
 protected:
  // The list is filled by the server's answer, so AfterAction has to come between the request and
  // the read. Ids keep the order of the list.
  std::vector<std::string> FetchIds() {
    CDataVoiceStudyList::o().RequestRemoteListData();
    AfterAction();
    std::vector<std::string> ids;
    for (const StudyPtr& study : CDataVoiceStudyList::o().GetListData()) ids.push_back(study->_id);
    return ids;
  }

  std::vector<std::string> FetchChat() {
    CDataVoice::o().UserWordsHistory();
    AfterAction();
    std::vector<std::string> lines;
    for (const ChatEntryPtr& entry : CDataVoice::o().GetVoiceData()) lines.push_back(entry->text);
    return lines;
  }

  // The result lands in studyData(), and the copy returned here holds only what the latest lookup
  // left there.
  StudyEditParam LookUp(const std::string& sentence) {
    CDataVoice::o().getLearningData(sentence);
    AfterAction();
    return CDataVoice::o().studyData();
  }

  // Gives the assistant's answer.
  std::string Say(const std::string& words) {
    EventCollection::Request("main.userHandler.userSaySomething", {{"words", words}, {"homeId", "home"}}, {},
                             Busy::Shown);
    AfterAction();
    // The history is built oldest first, so the answer just given is the last line. back() needs
    // at least one line to be there.
    return FetchChat().back();
  }

  // Reads the simulated device itself, so a check on it shows that the command took effect, not
  // just that the app was told so.
  std::string Status(const std::string& id) { return sim::Property(sim().homes().Device(id), "status"); }
};

TEST_F(Services, EditingLeavesTheCallersRecordAlone) {
  SignIn();
  const StudyPtr draft =
      Edit(R"({"sentence": "早", "items": [{"type": 1, "deviceId": "a", "delayTime": 9}]})"_json);
  EXPECT_EQ(draft->originSentence, "早");

  // The update carries no deviceId and no delayTime, yet the two fare differently: the device "a"
  // stays, while the delay falls from 9 to 0. The origin still has 9, because the edits work on a
  // copy.
  Editing().UpdateItem(FromJson<StudyItemPtr>(R"({"props": [{"name": "mode"}]})"_json), draft->items[0]);
  EXPECT_EQ(draft->items[0]->deviceId, "a");
  EXPECT_EQ(draft->items[0]->delayTime, 0);
  EXPECT_EQ(draft->items[0]->firstProp().name, "mode");
  EXPECT_EQ(Editing().GetOriginStudyData()->items[0]->delayTime, 9);

  Editing().SetEditItem(draft->items[0]);
  // Entering without a parameter starts afresh: the item being edited is dropped and the study is
  // an empty one, not null.
  Editing().Enter();
  EXPECT_EQ(Editing().editItem(), nullptr);
  EXPECT_TRUE(Editing().GetStudyData()->items.empty());
}

TEST_F(Services, ASavedSkillIsCachedAndInOneEditionPushed) {
  SignIn({{"PACKAGE_NAME", "corvane"}});
  // Count gives a reference to a running counter, so it is taken before the action and read again
  // after each step.
  const int& confirmed = Count(CEventConsts::KStudyConfirmData);
  const StudyPtr draft = Edit(R"({"type": 1, "items": [{"type": 6}]})"_json);
  Open(screen::CModuleVoiceStudyChoose);

  // Only the first save is refused. It must leave the page open and announce nothing, so that the
  // same body can be sent again.
  cloud().faults().Add({.kind = sim::Fault::Kind::Refuse, .route = "study", .once = true});
  Editing().AddStudy(Editing().SaveBody());
  AfterAction();
  EXPECT_EQ(Top(), "CModuleVoiceStudyChoose");
  EXPECT_EQ(confirmed, 0);

  Editing().AddStudy(Editing().SaveBody());
  AfterAction();
  EXPECT_EQ(Top(), "CModuleMainIndex");
  EXPECT_EQ(confirmed, 1);
  EXPECT_NE(CDataVoiceStudyList::o().GetSingleData(draft->_id), nullptr);
  EXPECT_EQ(json::Text(cloud().LastRequest("pushStudyToDevice"), "studyId"), draft->_id);
}

TEST_F(Services, KeysAndDuctedTimersAreSavedWithoutTheCache) {
  SignIn();
  const int& keys = Count(CEventConsts::KKeyStudyConfirm);
  const int& timers = Count(CDataConsts::KDataAirDutedTimerEdit);
  const StudyPtr draft = Edit(R"({"type": 4, "items": [{"type": 6}]})"_json);

  Editing().AddKeyStudy(Editing().SaveBody());
  AfterAction();
  EXPECT_EQ(keys, 1);

  // The fixed answer gives the timer the id "t", which the draft, entered without one, must then
  // carry.
  cloud().Override("setAirconditionDuctedTiming",
                   R"({"code": 200, "data": {"studyData": {"_id": "t"}}})"_json);
  StudyPtr kept;
  Editing().AddTimer(Editing().SaveBody(), Bind([&](const StudyPtr& stored) { kept = stored; }));
  AfterAction();
  EXPECT_EQ(timers, 1);
  EXPECT_EQ(draft->_id, "t");
  EXPECT_NE(kept, nullptr);
  EXPECT_FALSE(cloud().LastRequest("setAirconditionDuctedTiming").contains("currentHomeId"));
  EXPECT_TRUE(CDataVoiceStudyList::o().GetListData().empty());
}

TEST_F(Services, TheCacheFollowsTheServerAndOutlivesARestart) {
  SignIn();
  // The row without an _id is dropped, and the second "a" replaces the first without adding a row:
  // four rows become a, b, with "a" reading "new".
  cloud().Override("studyList", R"({"code": 200, "data": {"studyList": [
    {"_id": "a", "sentence": "old"}, {"sentence": "no id"}, {"_id": "b"}, {"_id": "a", "sentence": "new"}]}})"_json);
  EXPECT_THAT(FetchIds(), ElementsAre("a", "b"));

  Restart();
  UntilScreen(screen::CModuleMainIndex);
  // A success without a studyList must not empty the cache, so the ids after the restart can only
  // be the stored ones.
  cloud().Override("studyList", R"({"code": 200, "data": {}})"_json);
  EXPECT_THAT(FetchIds(), ElementsAre("a", "b"));
  EXPECT_EQ(CDataVoiceStudyList::o().GetSingleData("a")->sentence, "new");
}

TEST_F(Services, TheChatHistoryIsRebuiltOldestFirst) {
  SignIn();
  // The server lists the newest first, and each record gives two lines, words then answer. The
  // empty record is skipped, and the number 1 is no text, so its words become "".
  cloud().Override("userWordsConfirmList", R"({"code": 200, "data": {"list": [
    {"data": {"newWords": "二", "result": "答二"}}, {}, {"data": {"newWords": 1, "result": "答一"}}]}})"_json);
  EXPECT_THAT(FetchChat(), ElementsAre("", "答一", "二", "答二"));
  // A failure keeps the four lines. A missing list gives the greeting alone, while an empty list
  // gives no lines at all.
  cloud().Override("userWordsConfirmList", R"({"code": 500})"_json);
  EXPECT_EQ(FetchChat().size(), 4U);
  cloud().Override("userWordsConfirmList", R"({"code": 200, "data": {}})"_json);
  EXPECT_THAT(FetchChat(), ElementsAre("您好，很高兴为您服务。"));
  cloud().Override("userWordsConfirmList", R"({"code": 200, "data": {"list": []}})"_json);
  EXPECT_THAT(FetchChat(), ElementsAre());
}

TEST_F(Services, ChatRowsLearnAndForgetTheirCommand) {
  SignIn();
  const auto row = [](int owner, const char* text) {
    return std::make_shared<ChatEntry>(ChatEntry{owner, text});
  };
  // The entries are shared pointers, so changes made through CDataVoice show up in these rows.
  const ChatHistory rows = {row(1, "旧话"), row(2, "旧话"), row(1, "")};
  CDataVoice::o().SetVoiceData(rows);
  const auto stored = FromJson<StudyPtr>(R"({"_id": "s", "sentence": "新话"})"_json);
  CDataVoiceStudyList::o().SetSingleData(stored);

  // With no originSentence there is nothing to replace, and the row with empty text must not count
  // as a match.
  CDataVoice::o().LearnStudy({.sentence = "别的话"}, stored);
  EXPECT_EQ(rows[2]->text, "");
  // Only the row of owner 1 takes the new sentence and the id. The row of owner 2 has the same
  // text and stays as it was.
  CDataVoice::o().LearnStudy({.sentence = "新话", .originSentence = "旧话"}, stored);
  EXPECT_EQ(rows[0]->text, "新话");
  EXPECT_EQ(rows[0]->studyId, "s");
  EXPECT_EQ(rows[1]->text, "旧话");

  // Deleting from the cache also unlinks the chat row, which would otherwise point to a command
  // that is gone.
  CDataVoiceStudyList::o().DeleteSingleData("s");
  EXPECT_EQ(rows[0]->studyId, "");
  EXPECT_EQ(rows[0]->studyData, nullptr);
}

TEST_F(Services, ASentenceIsLookedUpForTheEditor) {
  SignIn();
  EXPECT_EQ(LookUp("有点热").data->_id, "study-hot");
  EXPECT_TRUE(CDataVoice::o().studyData().isEdit);
  // A success without data means that the sentence is not known yet: the editor gets a new study
  // holding it, with isEdit false. A failure gives no study at all.
  cloud().Override("findStudy", R"({"code": 200})"_json);
  EXPECT_EQ(LookUp("有点冷").data->sentence, "有点冷");
  EXPECT_FALSE(CDataVoice::o().studyData().isEdit);
  cloud().Override("findStudy", R"({"code": 500})"_json);
  EXPECT_EQ(LookUp("有点冷").data, nullptr);
}

TEST_F(Services, TheCloudObeysNamesAndRunsCommandsWithTheirDelays) {
  SignIn();
  EXPECT_EQ(Say("打开客厅的落地灯。"), "好的，已为您打开客厅的落地灯。");
  EXPECT_THAT(Say("打开热水壶插座"), testing::HasSubstr("不在线"));

  Say("我要看电影");
  EXPECT_EQ(Status("living-tv"), "1");
  EXPECT_EQ(Status("floor-lamp"), "1");
  // The lamp is switched on at once and off again by a delayed step, so its status is checked on
  // both sides of the wait.
  Wait(5);
  EXPECT_EQ(Status("floor-lamp"), "0");
  EXPECT_EQ(Status("bedside-lamp"), "1");
}

TEST_F(Services, CommandsThatRunEachOtherEnd) {
  SignIn();
  // "a" runs "b" by id, and "b" runs "a" again by its sentence before it names the lamp. The loop
  // has to be cut at that step without losing the next one, so the lamp still comes on.
  sim().account().List("studies") = R"([
    {"_id": "a", "homeId": "home", "sentence": "甲", "items": [{"type": 7, "targetStudyId": "b"}]},
    {"_id": "b", "homeId": "home", "sentence": "乙", "items": [{"type": 4, "targetSentence": "甲"},
                                                              {"type": 4, "targetSentence": "打开落地灯"}]}
  ])"_json.as_array();
  Say("甲");
  EXPECT_EQ(Status("floor-lamp"), "1");
}

}  // namespace
}  // namespace domovane
