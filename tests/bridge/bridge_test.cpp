/*
 * Checks both directions between the app and the simulated phone's shell. Calls from the managers
 * are recorded by the phone, where the tests read their names and arguments. Messages from the
 * shell are queued and turned into events at the next frame, and the tests collect these in heard.
 * Photos, speech and joining a network run through both directions, so their tests play the
 * phone's part as well.
 */
#include "bridge/native_manager.h"
#include "bridge/push_manager.h"
#include "bridge/speech_manager.h"
#include "bridge/wifi_manager.h"
#include "framework/config/application_config.h"
#include "framework/core/event_bus.h"
#include "platform/crypto/crypto.h"
#include "platform/io/files.h"
#include "sim/phone/phone.h"
#include "tests/support/journey.h"

namespace domovane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

class Bridge : public Journey {
 protected:
  sim::Phone& phone() { return sim().Get<sim::Phone>(); }

  // A message is only handled in a frame, so without one nothing would have been heard yet.
  void Receive(const std::string& message, const std::string& argument = {}) {
    shell::SendMessage(message, argument);
    Frame();
  }

  std::vector<std::string> heard;
};

TEST_F(Bridge, CallsReachTheShellUnderItsOwnNames) {
  Start();
  const std::string a = "a", b = "b";
  const struct {
    std::function<void()> operation;
    std::string method;
    shell::Arguments arguments;
  } cases[] = {
      {[&] { NativeManager::initEZO(a); }, "startEZO", {a}},
      {[&] { NativeManager::DisenableBLE(); }, "disableBLE", {}},
      {[&] { NativeManager::AutoSendStreamFlow(a, b); }, "sendStreamFlow", {a, b}},
      {[&] { NativeManager::SetDeviceEncryptStatus(a, b); }, "setDeviceEncryptStatus", {a, b, false}},
      {[&] { NativeManager::TakePhoto(1); }, "takePhoto", {1, true}},
      {[&] { NativeManager::StopVoiceRecoder(); }, "stopVoiceRecoder", {std::string()}},
      {[&] { NativeManager::airSmartLink(a, b, "192.168.1.5"); }, "startSmartLink", {a, b, 83994816}},
      {[&] { NativeManager::StartSmartLink(a, b, "1.2.3"); }, "startSmartLink", {a, b, 0}},
      {[&] { ApplicationChrome::setUIFlag(); }, "setFlags", {0x04000000, -1}},
  };
  for (const auto& [operation, method, arguments] : cases) {
    operation();
    EXPECT_EQ(phone().calls().back().method, method);
    EXPECT_TRUE(phone().calls().back().arguments == arguments) << method;
  }

  AllowLog("not an address");
  phone().ForgetCalls();
  NativeManager::StartSmartLink(a, b, "1.2.x.4");
  PushManager::o().Init();  // The start-up has done that.
  EXPECT_THAT(phone().calls(), IsEmpty());
}

TEST_F(Bridge, OffAndroidOnlyTheDiallerIsReached) {
  Start({{"PLATFORM", "iOS"}});
  // Off Android the managers answer with fixed values and do not ask the shell, as the empty call
  // list below confirms.
  EXPECT_EQ(NativeManager::getWifiFrequency(), 2400);
  EXPECT_TRUE(NativeManager::isWifiConnected() && NativeManager::IsLocationEnabled());
  EXPECT_FALSE(NativeManager::IsEZOAPPInstall());
  EXPECT_TRUE(PushManager::o().IsPushTurnedOn() && PushManager::o().SetSilentTime(22, 8));
  EXPECT_EQ(WifiManager::o().GetCurrentWifiSSID() + WifiManager::o().GetLocalInetAddress(), "");
  NativeManager::callEstate("95598");
  EXPECT_THAT(phone().calls(), IsEmpty());
  EXPECT_THAT(phone().openedUrls(), ElementsAre("tel:95598"));
}

TEST_F(Bridge, MessagesBecomeEventsInOrderBetweenFrames) {
  Start();
  NoteEvents(CEventBus::o(),
             {"RequestPermissionResult", "BlueScanOver", "YSDeleteDevice", "YSDeleteDeviceFail",
              "KDataEzoOauthSuc", "OnBaiduDeviceInfo"},
             heard);
  shell::SendMessage("PermissionResult", "0");
  shell::SendMessage("BlueScanOver", "ignored");
  // The argument decides between the two events: "1" reports success, an empty one failure.
  shell::SendMessage("OnDeleteEZODevice", "1");
  shell::SendMessage("OnDeleteEZODevice", "");
  shell::SendMessage("EzoOauthSuc", "at.123");
  shell::SendMessage("OnBaiduDeviceInfo", "{not json");
  shell::SendMessage("OnIpv6Check", "true");
  shell::SendMessage("OnEZVideoFlip", "1");
  // Sending alone raises nothing; all the messages wait for the frame and then keep their order.
  EXPECT_THAT(heard, IsEmpty());
  Frame();
  EXPECT_THAT(heard, ElementsAre("RequestPermissionResult 0", "BlueScanOver", "YSDeleteDevice",
                                 "YSDeleteDeviceFail", "KDataEzoOauthSuc", "OnBaiduDeviceInfo {not json"));
  EXPECT_EQ(CApplicationConfig::o().EZOAccessToken, "at.123");
  EXPECT_EQ(CApplicationConfig::o().isIpv6, 0);
  Until("text:翻转成功!");
}

TEST_F(Bridge, ATappedNoticeIsDroppedBeforeAnyoneHearsOfIt) {
  Start();
  phone().ForgetCalls();
  std::size_t drops = 0;
  // The count is taken inside the listener, at the moment the event arrives. Counting after the
  // frame would not show whether the notice was dropped before or after it.
  CEventBus::o().SetEventListener("KOnGetuiNotification",
                                  Bind([&] { drops = phone().Calls("deleteGeTuiJson").size(); }));
  Receive("KOnGetuiNotification", "{}");
  EXPECT_EQ(drops, 1u);
}

TEST_F(Bridge, APhotoBecomesAJpegUnlessItsNameLeavesTheFolder) {
  Start();
  NoteEvents(CEventBus::o(), {"KDataPicMsghhh", "KDataPicMsg"}, heard);
  NativeManager::TakePhoto(NativeManager::kCamera);
  Frame();
  // FF D8 are the bytes every JPEG starts with, so the second event carries the converted picture
  // and not a file name.
  EXPECT_THAT(heard, ElementsAre("KDataPicMsghhh", StartsWith("KDataPicMsg \xFF\xD8")));

  heard.clear();
  AllowLog("The photo");
  // A file that is not there, a path that climbs out of the folder and an empty name raise no
  // event at all.
  for (const char* name : {"missing.png", "../photos/photo.png", ""}) Receive("TakePhotoResult", name);
  EXPECT_THAT(heard, IsEmpty());

  io::WriteFile(dataDir() + "/note.txt", "no picture");
  // A file that exists but holds no picture gets as far as the first event; the one with the
  // picture data stays away.
  Receive("TakePhotoResult", "note.txt");
  EXPECT_THAT(heard, ElementsAre("KDataPicMsghhh"));

  const auto photo = io::ReadFile(CApplicationConfig::o().SHELL_FILES_FOLDER + "/photo.png");
  // The same photo, now sent as Base64 text inside the message, has to end in the same event.
  Receive("iosUpLoadImageData", crypto::ToBase64(photo.value()));
  EXPECT_THAT(heard.back(), StartsWith("KDataPicMsg \xFF\xD8"));
}

TEST_F(Bridge, SpeechGathersItsPiecesAndSilenceRaisesNothing) {
  Start({{"PACKAGE_NAME", "falcaro"}});
  EXPECT_EQ(phone().Calls("synthesizerInit").at(0).Text(0), "xiaoyan");
  SpeechManager& speech = SpeechManager::o();
  NoteEvents(speech, {SpeechManager::RECORD_COMPLETE, SpeechManager::RECORD_ERROR}, heard);
  // Three sessions: words are heard, nothing is said, and recognition fails. The silent one leaves
  // no entry, so these and the stopped session below make three events from four.
  for (const char* command : {"phone say 打开卧室空调", "phone say", "phone mishear"}) {
    speech.StartListening();
    Sim(command);
  }
  speech.StartListening();
  speech.StopListening();
  Frame();
  EXPECT_THAT(heard, ElementsAre("RECORD_COMPLETE 打开卧室空调", "RECORD_ERROR 识别失败",
                                 "RECORD_COMPLETE 打开客厅吊灯"));

  std::vector<double> volumes;
  speech.AddEventListener(SpeechManager::RECORD_VOLUME, Bind([&](const EventContext& event) {
                            volumes.push_back(json::Number(event.Data<JsonObject>(), "volume"));
                          }));
  AllowLog("not a number");
  // Levels are divided by 30, so 15 gives 0.5 and 30 gives 1. The one that is no number is logged
  // and raises no event.
  for (const char* level : {"15", "loud", "30"}) Receive("KOnVolumeChanged", level);
  EXPECT_THAT(volumes, ElementsAre(0.5, 1));
}

TEST_F(Bridge, JoiningANetworkPollsEachSecondAndThenSettles) {
  Start();
  // The shell accepts the request, but the phone stays on its old network, so success can only
  // come from polling the network's name.
  phone().Answer("connectWifi", [](const sim::ShellCall&) { return true; });
  int reconnects = 0;
  // Empty means no answer yet, which has to be told apart from a failed join.
  std::optional<bool> joined;
  WifiManager::o().reconnectServer = Bind([&] { ++reconnects; });
  const auto join = [&] {
    joined.reset();
    phone().ForgetCalls();
    WifiManager::o().connectWIFI("Attic", "secret", true,
                                 Bind([&](const WifiReturn& ret) { joined = ret.sucess; }));
  };

  join();
  // Nothing has settled at 13.8 seconds; by 14.2 the join has failed after 12 polls.
  Wait(13.8);
  EXPECT_FALSE(joined.has_value());
  Wait(0.4);
  EXPECT_EQ(joined, false);
  EXPECT_THAT(phone().Calls("getCurrentWifiSSID"), SizeIs(12));

  join();
  Wait(4.5);
  // The phone changes network 4.5 seconds in, and the next polls have to notice. The single
  // reconnect belongs to this join, as the failed one must not cause any.
  Sim("phone wifi Attic");
  Wait(2.6);
  EXPECT_EQ(joined, true);
  EXPECT_EQ(reconnects, 1);
}

}  // namespace
}  // namespace domovane
