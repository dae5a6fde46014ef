// The chat with the assistant: talking, the queue of bubbles, the example sentences and learn mode.
#include <random>
#include <regex>

#include "account/model/web_page.h"
#include "editing/model/chat_history.h"
#include "editing/model/editing_state.h"
#include "editing/model/study_list.h"
#include "framework/view/scene.h"
#include "navigation/account.h"
#include "navigation/speakers.h"
#include "navigation/voice.h"
#include "sim/phone/phone.h"
#include "tests/support/doorway.h"
#include "tests/support/journey.h"
#include "voice/model/chat_queue.h"

namespace domovane {
namespace {

class Chat : public Journey {
 protected:
  void OpenChat(JsonObject settings = {}) {
    SignIn(std::move(settings));
    Tap("tab_3");
    UntilScreen(screen::CModuleVoice);
  }

  // The colour of the assistant's answer that reads `words`, as "#rrggbb"; empty when none shows them.
  static std::string AnswerColor(std::string_view words) {
    for (ui::Component* row : Screens::View(screen::CModuleVoice)->content().Child<ui::List>("list").rows()) {
      for (const char* path : {"msgText", "slide/n0/msgText"}) {
        if (!row->HasChild(path) || row->text(path) != words) continue;
        const Json color = row->Child(path).Get("color");
        return color.is_string() ? std::string(color.get_string()) : json::Write(color);
      }
    }
    return "";
  }

  void Say(const std::string& words) {
    Sim("phone say " + words);
    Hold("recordButton", 0.5);
    Wait(3);
  }

  static std::vector<std::string> HistoryTexts() {
    std::vector<std::string> texts;
    for (const ChatEntryPtr& entry : CDataVoice::o().GetVoiceData()) texts.push_back(entry->text);
    return texts;
  }

  sim::Phone& phone() { return sim().Get<sim::Phone>(); }
};

TEST_F(Chat, SpokenWordsGoToTheAssistantAndItsAnswersShowOneAtATime) {
  SignIn();
  Tap("tab_4");
  Tap("tab_3");
  UntilScreen(screen::CModuleVoice);
  EXPECT_TRUE(Shows("text=客厅现在23度，湿度55%。"));
  Say("打开吊灯");
  EXPECT_EQ(cloud().LastRequest("userSaySomething"), R"({"words": "打开吊灯", "homeId": "home"})"_json);
  EXPECT_EQ(HistoryTexts().back(), "好的，已为您打开吊灯。");
  EXPECT_FALSE(phone().Calls("synthesizerStartSpeaking").empty());
  Shot("CModuleVoice-talked");

  const ui::Point button = Find("recordButton")->rect.center();
  ui::inspect::Press(button);
  Wait(0.4);
  EXPECT_TRUE(Shows("wave"));
  Shot("CModuleVoice-listening");
  ui::inspect::Release(button);
  Wait(3);
  EXPECT_FALSE(Shows("wave"));

  // Two pushes at once: each bubble waits until the one before it has typed its text.
  Sim("assistant say 第一句");
  Sim("assistant say 第二句比第一句长得多，要打好一会儿字");
  EXPECT_TRUE(VoiceListManager::o().busy());
  EXPECT_FALSE(Shows("text=第二句比第一句长得多，要打好一会儿字"));
  Wait(3);
  EXPECT_TRUE(Shows("text=第二句比第一句长得多，要打好一会儿字"));
  EXPECT_FALSE(VoiceListManager::o().busy());

  // Bubbles that wait while the chat goes still join the history, and the queue is free again.
  Sim("assistant say 没人看的一句");
  Sim("assistant say 又一句");
  cloud().ForgetRequests();
  Back();
  EXPECT_EQ(Top(), "CModuleMainIndex");
  EXPECT_EQ(HistoryTexts().back(), "又一句");
  EXPECT_FALSE(VoiceListManager::o().busy());
  EXPECT_FALSE(cloud().Requests("studyList").empty());
}

// A bubble grows as it types, past where the list was scrolled for it.
TEST_F(Chat, ALongAnswerIsKeptInViewWhileItIsTyped) {
  OpenChat();
  Sim("assistant say 从前有座山，山里有座庙，庙里有个老和尚在给小和尚讲故事，讲的是从前有座山，山里有座庙，"
      "庙里有个老和尚在给小和尚讲故事。");
  Wait(10);
  Say("再讲一遍从前有座山，山里有座庙，庙里有个老和尚在给小和尚讲故事的故事，这回讲慢一点，讲清楚一点");
  Wait(9);
  const std::optional<ui::inspect::Shown> answer =
      Find("text=这句话我还没学会。打开学习模式，教教我该怎么做吧。");
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->visible.height, answer->rect.height);
}

TEST_F(Chat, TheHistoryKeepsTheNewestThirty) {
  OpenChat();
  for (int said = 0; said < 30; ++said)
    VoiceListManager::o().AddRobotSpeak({{"result", std::to_string(said)}});
  Wait(20);
  EXPECT_EQ(HistoryTexts().size(), 30U);
  EXPECT_EQ(HistoryTexts().front(), "0");
  EXPECT_EQ(HistoryTexts().back(), "29");
  EXPECT_EQ(Screens::View(screen::CModuleVoice)->Child<ui::List>("list").count(), 30);
}

// A full history that arrives while a bubble types draws that bubble's row anew, which ends its entrance; the
// next bubble waits until the list is drawn.
TEST_F(Chat, AHistoryThatArrivesWhileABubbleTypesLetsTheNextOneInAfterwards) {
  OpenChat();
  for (int said = 0; said < 15; ++said) Say("你好");
  Back();
  DelayOnce("userWordsConfirmList", 1.5);
  Tap("tab_3");
  Sim("assistant say 从前有座山，山里有座庙，庙里有个老和尚在给小和尚讲故事，讲的是从前有座山，山里有座庙。");
  Sim("assistant say 第二句");
  Wait(8);
  EXPECT_TRUE(Shows("text=第二句"));
  EXPECT_EQ(HistoryTexts().back(), "第二句");
  EXPECT_FALSE(VoiceListManager::o().busy());
}

// An answer that opens a tag and never closes it is text to show and to speak, however long.
TEST_F(Chat, AnAnswerWithATagThatNeverClosesIsShownAndSpoken) {
  OpenChat();
  std::string answer = "<";
  for (int i = 0; i < 20'000; ++i) answer += "长";
  cloud().Push(sim().account(), "onVoice", {{"result", answer}});
  Wait(1);
  const ChatEntryPtr shown = CDataVoice::o().GetVoiceData().back();
  EXPECT_EQ(shown->text, answer);
  EXPECT_EQ(*shown->readtext, answer);
  Shot("CModuleVoice-unclosed");
  EXPECT_TRUE(Shows("text:长长长长长长"));
  Back();
  EXPECT_EQ(Top(), "CModuleMainIndex");
}

TEST_F(Chat, AnswersShowEvenWhenTheHistoryFails) {
  cloud().faults().Add({.kind = sim::Fault::Kind::Refuse, .route = "userWordsConfirmList", .once = true});
  AllowLog("userWordsConfirmList");
  OpenChat();
  EXPECT_FALSE(Shows("text=客厅现在23度，湿度55%。"));
  Say("现在几点");
  EXPECT_TRUE(Shows("text=现在几点"));
  EXPECT_THAT(HistoryTexts().back(), testing::StartsWith("现在是"));

  // Without a community set, asking for the property office is words like any others.
  Say("物业电话");
  EXPECT_EQ(json::Text(cloud().LastRequest("userSaySomething"), "words"), "物业电话");
  EXPECT_TRUE(phone().openedUrls().empty());
}

TEST_F(Chat, AnExampleSentenceIsSentAsIfSpoken) {
  OpenChat();
  // Tapped by hand, so that nothing waits for the sentences to settle: they rise from below, but never over
  // the microphone or the keys beside it.
  const ui::Point question = Find("questionButton")->rect.center();
  ui::inspect::Press(question);
  ui::inspect::Release(question);
  double keysTop = Find("recordButton")->visible.y;
  for (const char* key : {"studyButton", "studyListButton"})
    keysTop = std::min(keysTop, Find(key)->visible.y);
  double risingAt = 0;
  for (int step = 1; step <= 4; ++step) {
    Wait(0.2);
    if (step == 3) risingAt = Find("tip0")->rect.y;
    for (int tip = 0; tip < 6; ++tip) {
      const std::optional<ui::inspect::Shown> shown = Find("tip" + std::to_string(tip));
      if (!shown || shown->visible.height <= 0) continue;
      EXPECT_LE(shown->visible.y + shown->visible.height, keysTop + 0.5)
          << "tip" << tip << " at step " << step;
    }
  }
  Wait(1.2);
  EXPECT_GT(risingAt, Find("tip0")->rect.y) << "still rising a moment after the tap";
  Shot("CModuleVoice-tips");
  const std::string sentence = TextOf("tip0");
  EXPECT_FALSE(sentence.empty());
  Tap("tip0");
  Wait(3);
  EXPECT_EQ(json::Text(cloud().LastRequest("userSaySomething"), "words"), sentence);
  EXPECT_FALSE(Shows("tip0"));

  // The back key closes the panel before it leaves the chat.
  Tap("questionButton");
  Wait(2);
  Back();
  Wait(1);
  EXPECT_FALSE(Shows("tip0"));
  EXPECT_EQ(Top(), "CModuleVoice");
}

TEST_F(Chat, ThePlumeraEditionIntroducesTheAssistantInPlaceOfTheExamples) {
  const std::shared_ptr<Param> intro = Doorway::Watch(screen::CModuleSoundBoxXiaoduIntro);
  OpenChat({{"PACKAGE_NAME", "plumera"}});
  Tap("questionButton");
  Wait(2);
  EXPECT_EQ(ParamAs<std::string>(*intro), "YUBA");
  EXPECT_FALSE(Shows("tip0"));
}

TEST_F(Chat, TheMicrophoneNeedsItsPermissionAndForgivesAMishearing) {
  OpenChat();
  Sim("phone permission RECORD_AUDIO denied");
  Hold("recordButton", 0.5);
  EXPECT_TRUE(Shows("text=使用此功能需要用到麦克风权限，请授权开启"));
  EXPECT_TRUE(cloud().Requests("userSaySomething").empty());

  Sim("phone permission RECORD_AUDIO granted");
  Wait(4);
  Sim("phone mishear");
  Hold("recordButton", 0.5);
  Wait(1);
  EXPECT_TRUE(cloud().Requests("userSaySomething").empty());

  Tap("studyListButton");
  UntilScreen(screen::CModuleVoiceStudyListSuper);
  EXPECT_TRUE(Shows("text=我要看电影"));
}

TEST_F(Chat, OnlyTheConfiguredCommunityDialsItsPropertyOffice) {
  OpenChat({{"VOICE_COMMUNITY_NAME", "湖畔花园"}, {"VOICE_PROPERTY_PHONE", "0571-88886666"}});
  Say("湖畔花园物业电话");
  EXPECT_THAT(phone().openedUrls(), testing::ElementsAre("tel://0571-88886666"));
  Tap("cancelButton");  // the phone's dialler, back to the app
  EXPECT_TRUE(cloud().Requests("userSaySomething").empty());
  EXPECT_TRUE(Shows("text=湖畔花园物业电话"));

  Say("物业几点上班");
  EXPECT_EQ(json::Text(cloud().LastRequest("userSaySomething"), "words"), "物业几点上班");
  EXPECT_EQ(phone().openedUrls().size(), 1U);
}

TEST_F(Chat, TheUsersWordsArePlainAndTheAssistantsMayHoldLinksAndPictures) {
  OpenChat();
  VoiceListManager::o().AddMySpeak("<b>[b]粗体[/b]</b>");
  VoiceListManager::o().AddRobotSpeak({{"result", "看看 <a href=\"打开窗帘\">打开窗帘</a>"}});
  VoiceListManager::o().AddRobotSpeak({{"answer", JsonArray{"https://pictures.example/a.png", "第二张"}}});
  Wait(4);
  EXPECT_TRUE(Shows("text=<b>[b]粗体[/b]</b>"));
  EXPECT_EQ(*CDataVoice::o().GetVoiceData().end()[-2]->readtext, "看看 打开窗帘");
  EXPECT_TRUE(Shows("text=看看 打开窗帘"));
  Shot("CModuleVoice-markup");

  // An answer is "result" when that is set, else "answer" or the first of its texts; any other value is none.
  for (const JsonObject& push : {JsonObject{{"result", nullptr}, {"answer", JsonArray{"甲", "乙"}}},
                                 JsonObject{{"answer", "丙"}}, JsonObject{{"result", 5}, {"answer", "丁"}}}) {
    VoiceListManager::o().AddRobotSpeak(push);
  }
  Wait(2);
  const std::vector<std::string> texts = HistoryTexts();
  EXPECT_THAT(std::vector(texts.end() - 3, texts.end()), testing::ElementsAre("甲", "丙", ""));
  EXPECT_EQ(AnswerColor("丙"), "#666666") << "an answer in the system's grey";

  const std::string page = sim().cloud().HttpUrl("pages/shop-item.html");
  VoiceListManager::o().AddRobotSpeak({{"result", "查看说明"}, {"url", page}});
  Wait(2);
  EXPECT_EQ(AnswerColor("查看说明"), "#3a67cc") << "one that opens a page in the system's blue";
  Tap("text=查看说明");
  UntilScreen(screen::CModuleMessageWebView);
  EXPECT_EQ(CDataWebView::o().getUrl(), page);
  EXPECT_TRUE(phone().openedUrls().empty()) << "the page opens in the app, not in the phone's browser";
  Tap("backbtn");
  EXPECT_EQ(Top(), "CModuleVoice");
}

TEST_F(Chat, LearnModeTurnsASentenceIntoACommand) {
  OpenChat();
  Tap("studyButton");
  Wait(1);
  EXPECT_EQ(PageOf("list/0", "c1"), "study");
  Shot("CModuleVoice-learning");

  // Tapped again while the server is slow, it opens one editor, which the late answer leaves alone.
  TapAgainWhileSlow("findStudy", "list/2/slide/n0/studyButton", 20);
  EXPECT_EQ(cloud().LastRequest("findStudy"), R"({"sentence": "客厅温度是多少"})"_json);
  UntilScreen(screen::CModuleVoiceStudy);
  EXPECT_EQ(TextOf("msgText"), "客厅温度是多少");
  AddLampAction();
  Wait(15);
  EXPECT_EQ(Top(), "CModuleVoiceStudy");
  EXPECT_EQ(CDataVoiceStudy::o().GetStudyData()->items.size(), 1U);
  Tap("confirmButton");
  UntilScreen(screen::CModuleVoice);

  const ChatEntryPtr learnt = CDataVoice::o().GetVoiceData()[2];
  EXPECT_FALSE(learnt->studyId.empty());
  EXPECT_EQ(CDataVoiceStudyList::o().GetSingleData(learnt->studyId)->sentence, "客厅温度是多少");
  // The others learn nothing.
  for (const ChatEntryPtr& entry : CDataVoice::o().GetVoiceData()) {
    if (entry != learnt && entry->owner == ChatEntry::OWNER_MINE) EXPECT_TRUE(entry->studyId.empty());
  }

  // Back first leaves learn mode, then the chat.
  Back();
  Wait(1);
  EXPECT_EQ(Top(), "CModuleVoice");
  EXPECT_EQ(PageOf("list/0", "c1"), "normal");
  Back();
  EXPECT_EQ(Top(), "CModuleMainIndex");
}

// The editor opens over the chat that asked: a look-up answered after that chat closed opens none over the
// next.
TEST_F(Chat, ALookUpAnsweredAfterTheChatClosedOpensNoEditor) {
  OpenChat();
  Tap("studyButton");
  Wait(1);
  TapWhileSlow("findStudy", "list/2/slide/n0/studyButton");
  Back();
  Wait(1);
  Back();
  EXPECT_EQ(Top(), "CModuleMainIndex");
  Tap("tab_3");
  UntilScreen(screen::CModuleVoice);
  Wait(6);
  EXPECT_EQ(cloud().Requests("findStudy").size(), 1U);
  EXPECT_EQ(Top(), "CModuleVoice");
}

TEST(ChatText, ServerTagsBecomeMarkupAndTheRestIsEscaped) {
  const struct {
    std::string_view server, markup, spoken;
  } kCases[] = {
      {"好的", "好的", "好的"},
      {"<b>注意</b>天气", "[b]注意[/b]天气", "注意天气"},
      {R"(<a href="打开窗帘">打开窗帘</a>)", "[url=打开窗帘]打开窗帘[/url]", "打开窗帘"},
      {"第一行<br/>第二行", "第一行\n第二行", "第一行第二行"},
      {"[url=x]冒充[/url]", "\\[url=x]冒充\\[/url]", "[url=x]冒充[/url]"},
      {"<IMG src='https://p.example/a.png'>图", "图", "图"},
      {"<script>x</script>", "x", "x"},
  };
  for (const auto& [server, markup, spoken] : kCases) {
    EXPECT_EQ(ChatMarkup(server), markup) << server;
    EXPECT_EQ(WithoutTags(server), spoken) << server;
  }
}

// What the server's tags mean, as patterns: a tag, and the four that become markup.
const std::regex kTag("<[^>]*>", std::regex::icase);
const std::regex kLink(R"(<a\s[^>]*href\s*=\s*["']?([^"'\s>\]]+)[^>]*>)", std::regex::icase);
const std::regex kBold(R"(<(/?)(?:b|strong)\s*>)", std::regex::icase);
const std::regex kLinkEnd(R"(</a\s*>)", std::regex::icase);
const std::regex kLineBreak(R"(<br\s*/?>)", std::regex::icase);

std::string PatternMarkup(const std::string& text) {
  std::string markup;
  auto plain = text.cbegin();
  for (std::sregex_iterator tag(text.begin(), text.end(), kTag), end; tag != end; ++tag) {
    markup += ui::EscapeMarkup(std::string_view(plain, (*tag)[0].first));
    const std::string found = tag->str();
    std::smatch part;
    if (std::regex_match(found, part, kLink)) {
      markup += "[url=" + part[1].str() + "]";
    } else if (std::regex_match(found, part, kBold)) {
      markup += "[" + part[1].str() + "b]";
    } else if (std::regex_match(found, kLinkEnd)) {
      markup += "[/url]";
    } else if (std::regex_match(found, kLineBreak)) {
      markup += "\n";
    }
    plain = (*tag)[0].second;
  }
  return markup + ui::EscapeMarkup(std::string_view(plain, text.cend()));
}

// The tags are read by hand, but mean what the patterns meant: a tag ends at the first ">" whatever "<" it
// holds, a "<" without a ">" is text, case does not matter, and of several "href" the last with a target
// counts.
TEST(ChatText, TagsMeanWhatThePatternsMeant) {
  std::vector<std::string> texts = {
      "a<b",
      "<",
      ">",
      "<>",
      "<<>>",
      "a<b<c>d>e",
      "x<b>y<",
      "<B>粗</B >",
      "</ b>",
      "<bold>",
      "<strong >x</STRONG>",
      "<BR>",
      "<br />",
      "<br/ >",
      "<brx>",
      "</a>",
      "</A  >",
      "</ab>",
      "<a>",
      "<ahref=x>",
      "<a href=x>",
      "<A\tHREF = 'y z'>",
      "<a href=\"\">",
      "<a href=\"]\">",
      "<a href=']x'>",
      "<a href=x]y>",
      "<a title=\"href=first\" href=second>",
      "<a href=one href=>",
      "<a href=one href>",
      "<a\nhref\n=\n\"多\">",
      "<a href=\"\"x\">",
      "<a  href=[x]>",
      "<a href='长'>长</a>",
      "<img src=x>",
      "[b]<b>[/b]",
      "\\<br>",
  };
  // And many more, drawn from the pieces that tags are made of.
  const std::vector<std::string> pieces = {"<",  ">", "a", "A", " ",  "\n", "href",   "HrEf", "=",
                                           "\"", "'", "b", "/", "br", "]",  "strong", "长",   "x"};
  std::mt19937 random(7);
  for (int drawn = 0; drawn < 4000; ++drawn) {
    std::string text;
    for (int piece = std::uniform_int_distribution(0, 12)(random); piece > 0; --piece)
      text += pieces[std::uniform_int_distribution<std::size_t>(0, pieces.size() - 1)(random)];
    texts.push_back(std::move(text));
  }
  for (const std::string& text : texts) {
    EXPECT_EQ(WithoutTags(text), std::regex_replace(text, kTag, "")) << text;
    EXPECT_EQ(ChatMarkup(text), PatternMarkup(text)) << text;
  }
}

// Answers of any length are read in one pass, with no recursion that a long one could overflow.
TEST(ChatText, AnAnswerOfAMegabyteIsReadWhole) {
  const std::string mega(1 << 20, 'a');
  std::string wide = "<";
  while (wide.size() < mega.size()) wide += "长";
  const std::string open = "<" + mega, closed = "<" + mega + ">", link = "<a href=" + mega + " x>";
  EXPECT_EQ(WithoutTags(wide), wide);
  EXPECT_EQ(WithoutTags(open), open);
  EXPECT_EQ(WithoutTags(closed + "尾"), "尾");
  EXPECT_EQ(ChatMarkup(closed), "");
  EXPECT_EQ(ChatMarkup(link + "去</a>"), "[url=" + mega + "]去[/url]");
  EXPECT_EQ(ChatMarkup(wide), wide);
}

}  // namespace
}  // namespace domovane
