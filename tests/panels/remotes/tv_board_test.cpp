/*
 * Checks the television board with and without a set-top box behind it, then the older projector
 * page. OpenBoard() prepares the simulated home, signs in and opens the board in control mode; the
 * journeys then compare the commands sent, or follow the tip button into the adding of a box,
 * whose parent and type are held in the shared CDataDev.
 */
#include "navigation/panels.h"
#include "tests/panels/remotes/remote_journey.h"

namespace domovane {
namespace {

class TVBoard : public RemoteJourney {
 protected:
  // The living room's television, with a set-top box behind it or without.
  void OpenBoard(bool withSetTopBox) {
    // The box joins the simulated home before SignIn(), so it is already there when the app signs
    // in.
    if (withSetTopBox) {
      sim().homes().AddSubDevice("living-tv", {{"_id", "living-tv-box"},
                                               {"e_name", "机顶盒"},
                                               {"e_type", "setTopBox"},
                                               {"e_model", "setTopBox_irkukong"},
                                               {"isInit", true},
                                               {"isOnline", true}});
    }
    SignIn();
    GoHome();
    Open(screen::CModuleTV, {.data = Cached("living-tv")->ShallowCopy(), .type = PanelMode::Control});
  }

  // Counts in whichever scene is running, so the page with the list must be open first.
  int ShownRows(std::string_view list = "list") {
    return QELDirector::o().runningScene()->Child<ui::List>(list).count();
  }
};

TEST_F(TVBoard, WithoutASetTopBoxOnlyPowerWorks) {
  OpenBoard(false);
  EXPECT_TRUE(Shows("noSetTopBoxGroup"));
  Shot("CModuleTV");
  for (const char* key :
       {"upButton", "volUpButton", "channelDownButton", "okButton", "menuButton", "muteButton"}) {
    EXPECT_EQ(Press(key), "") << key;
    EXPECT_EQ(TextOf("content/messageText"), "无法操作\n该电视未添加机顶盒");
    // Closes the message, so that the next key has to raise its own.
    Tap("content/confirmButton");
  }
  EXPECT_EQ(Press("openButton"), "status=1");
  EXPECT_EQ(Press("closeButton"), "status=0");
  Wait(1);
  cloud().ForgetRequests();
  Tap("fixButton");
  // The last press sent 0, and the fix key sends the opposite, 1, with notControlDevice set beside
  // the operation.
  EXPECT_EQ(
      cloud().LastRequest("remoteControll"),
      R"({"deviceId": "living-tv", "props": [{"name": "status", "method": "set", "value": 1}], "notControlDevice": true})"_json);

  Tap("addSetTopBoxTipButton");
  EXPECT_EQ(Top(), "CModuleDeviceBrandSetTopBoxView");
  EXPECT_EQ(CDataDev::o().parentDeviceId(), "living-tv");
  EXPECT_EQ(CDataDev::o().type(), "setTopBox");
}

TEST_F(TVBoard, KeysRepeatWhileHeldAndThePadsSendToTheTelevision) {
  OpenBoard(true);
  EXPECT_FALSE(Shows("noSetTopBoxGroup"));
  cloud().ForgetRequests();
  Hold("volUpButton", 2.2);
  // The semicolons show five separate commands, not one with five operations. The count depends on
  // the 2.2 seconds held.
  EXPECT_EQ(Sent(), "T_VOL_UP=null; T_VOL_UP=null; T_VOL_UP=null; T_VOL_UP=null; T_VOL_UP=null");
  EXPECT_EQ(Press("muteButton"), R"(tv_ismute="1")");
  EXPECT_EQ(Press("okButton"), "T_OK=null");

  Tap("n83");
  EXPECT_EQ(Press("n7"), "T_7=null");
  Shot("CModuleNumberPad");
  Tap("back");

  Tap("n80");
  EXPECT_EQ(ShownRows(), 16);
  Type("searchTF", "cctv");
  // The search minds case: "cctv" finds nothing where "CCTV-1" finds three rows, which also shows
  // that it accepts more than one match.
  EXPECT_EQ(ShownRows(), 0);
  Type("searchTF", "CCTV-1");
  EXPECT_EQ(ShownRows(), 3);
  Type("searchTF", "1");
  Shot("CModuleChannelPad");
  EXPECT_EQ(Press("list/0"), R"(channel="101")");
}

TEST_F(TVBoard, TheProjectorsOlderPageShowsNinePlaces) {
  SignIn();
  GoHome();
  Open(screen::CModuleProjectorExtend, Cached("cinema-projector"));
  EXPECT_EQ(TextOf("topbar_title"), "投影仪");
  EXPECT_EQ(ShownRows(), 9);
  Shot("CModuleProjectorExtend");
}

}  // namespace
}  // namespace domovane
