// The chat with the assistant: talking, the example sentences, and learn mode.
#include "editing/model/chat_history.h"
#include "navigation/voice.h"
#include "sim/phone/phone.h"
#include "tests/support/journey.h"
#include "voice/model/chat_queue.h"

namespace domovane {
namespace {

class Chat : public Journey {
 protected:
  void OpenChat() {
    SignIn();
    Tap("tab_3");
    UntilScreen(screen::CModuleVoice);
  }

  void Say(const std::string& words) {
    Sim("phone say " + words);
    Hold("recordButton", 0.5);
    Wait(3);
  }
};

TEST_F(Chat, TalksAndShowsTheAnswersOneAtATime) {
  OpenChat();
  EXPECT_TRUE(Shows("text=客厅现在23度，湿度55%。"));
  Say("打开吊灯");
  EXPECT_EQ(cloud().LastRequest("userSaySomething"), R"({"words": "打开吊灯", "homeId": "home"})"_json);
  Shot("CModuleVoice-talked");
}

}  // namespace
}  // namespace domovane
