// Mutation of what reaches the app from outside: the members of replies and pushes, bytes on the socket,
// HTTP answers, the shell's messages, device frames, scanned codes, resource lists, the store's files and the
// downloaded resources. Nothing may crash or hang.
#include <fmt/core.h>

#include <filesystem>
#include <set>

#include "adding/model/qr_code.h"
#include "base/text.h"
#include "framework/assets/tables.h"
#include "framework/core/screens.h"
#include "framework/store/data_store.h"
#include "framework/view/root_node.h"
#include "home/model/cache/main_data.h"
#include "home/model/setup/setup_context.h"
#include "lan/frame.h"
#include "navigation/account.h"
#include "navigation/adding.h"
#include "navigation/home.h"
#include "platform/io/files.h"
#include "platform/shell/shell.h"
#include "sim/cloud/updates.h"
#include "tests/robust/robust.h"

namespace domovane {
namespace {

// Longer than any time-out and retry of the app.
constexpr double kLongest = 60;
constexpr char kLoginBundle[] = "update/ui/replaceui.ab";

bool Showing(const AnyScreenId& id) {
  return Screens::IsOnTop(id) && Screens::View(id)->onStage();
}

bool Touchable() {
  return QELRootNode::o().touchable() && QELRootNode::o().normalLayer().touchable();
}

// What the cloud serves over HTTP as JSON. The socket's routes have dots in their names, and its pushes
// begin with "on".
const std::set<std::string> kHttpPaths = {
    "checkAppVersion",
    "getFloorList",
    "getShopAddr",
    "getSensorDataHistory",
    "getTSensorDataHistory",
    "proveUser",
    "sendVerify",
    "verifyCodeYz",
    "register",
    "resetPassword",
    "upload",
};

// The messages that the Android shell sends the app.
const std::vector<std::string> kShellMessages = {
    "KOnWifiDisconnected",
    "KOnWifiConnected",
    "KOnWifiClosed",
    "KOnWifiOpened",
    "KOnGetuiMessage",
    "KOnGetuiClientID",
    "KOnCheckVersion",
    "OnNetWorkChange",
    "OnBaiduDeviceInfo",
    "GetAreaIdReault",
    "GetOperatersReault",
    "ManualMatchResult",
    "EasyLinkSuccess",
    "EasyLinkFail",
    "ScanedBlueDevice",
    "BlueScanOver",
    "PermissionResult",
    "PermissionsResult",
    "DuerConfigSuc",
    "DuerConfigFail",
    "DuerBleDevice",
    "OnVoiceRecoderEnd",
    "KOnYSMessage",
    "OnEZprobeDeviceInfo",
    "startConfigWifiCallback",
    "sendStreamFlow",
    "OnEZGetDeviceInfo",
    "OnDefenceResult",
    "EzoLogOutSuc",
    "KOnSpeechResult",
    "KOnSpeechComplete",
    "KOnSpeechError",
    "KOnVolumeChanged",
    "KOnSynthesizerComplete",
    "KOnSynthesizerSpeakBegin",
    "KOnSynthesizerError",
    "KOnGetuiNotification",
    "OnDeleteEZODevice",
    "OnEZDeviceNameChanged",
    "EzoOauthSuc",
    "EzoDeviceList",
    "TakePhotoResult",
    "iosUpLoadImageData",
    "OnIpv6Check",
    "KOnTest",
    "OnEZVideoFlip",
    "KOnViewHeightChanged",
    "hasNotch",
};

class Mutation : public robust::QuietJourney {
 protected:
  Mutation() : random(robust::Seed()) {
    AllowLog("");  // Bad input is rightly reported; here only crashes and hangs count.
  }

  // Signs in from the login screen, if it shows; false when that did not lead home.
  bool SignInAgain() {
    try {
      if (!WaitFor([] { return Showing(screen::CModuleLogin) || Showing(screen::CModuleMainIndex); },
                   kLongest))
        return false;
      if (Showing(screen::CModuleLogin)) {
        Type("mobileText", sim::demo::kMobile);
        Type("passwordText", sim::demo::kPassword);
        Tap("loginButton");
      }
      return WaitFor([] { return Showing(screen::CModuleMainIndex); }, kLongest);
    } catch (const DriverError&) {
      return false;
    }
  }

  // Whatever the app was doing, it ends up home and takes touches.
  bool BackHome() {
    if (!WaitFor(Touchable, kLongest)) return false;
    if (Screens::IsOpen(screen::CModuleMainIndex)) Screens::PopTo(screen::CModuleMainIndex);
    Settle();
    return WaitFor(Touchable, kLongest);
  }

  std::vector<std::string> DeviceIds() {
    std::vector<std::string> ids;
    const JsonObject answer = sim().Command({"device", "list"});
    for (const auto& member : json::Object(answer, "devices")) {
      ids.emplace_back(member.key());
    }
    return ids;
  }

  std::vector<const AnyScreenId*> BoundScreens() {
    std::vector<const AnyScreenId*> bound;
    for (const AnyScreenId* id : AnyScreenId::All()) {
      if (Screens::IsBound(*id)) bound.push_back(id);
    }
    return bound;
  }

  // Enters a screen, lets it ask what it asks, and leaves it.
  void Visit(const AnyScreenId& id) {
    try {
      Open(id);
      Wait(random.Between(0, 2));
      Back();
    } catch (const DriverError&) {
    }
  }

  std::string Context() const { return fmt::format("seed {}, round {}", robust::Seed(), round); }

  robust::Random random;
  int round = 0;
};

TEST_F(Mutation, RepliesAndPushesWithAMemberChanged) {
  const int rounds = robust::Steps(3, 300);
  std::vector<const AnyScreenId*> bound;
  cloud().SetMutator([this](const std::string&, Json& message) {
    if (random.Chance(0.3)) random.Mutate(message);
  });
  Start();
  for (round = 0; round < rounds; ++round) {
    if (round > 0) Restart();
    if (!SignInAgain()) continue;
    if (bound.empty()) bound = BoundScreens();
    const std::vector<std::string> devices = DeviceIds();
    for (int screens = 0; screens < 8; ++screens) {
      try {
        Open(*random.Pick(bound));
        cloud().PushDevices(sim().account(), {random.Pick(devices)});
        if (random.Chance(0.3)) cloud().PushTree(sim().account());
        Wait(random.Between(0, 2));
        Back();
      } catch (const DriverError&) {
      }
    }
    EXPECT_TRUE(WaitFor(Touchable, kLongest)) << Context();
  }
  // What was kept of the mutated replies must not stand in the way of a sound start.
  cloud().SetMutator(nullptr);
  Restart();
  EXPECT_TRUE(SignInAgain()) << Context();
}

TEST_F(Mutation, HttpRepliesJsonOrBytes) {
  const int rounds = robust::Steps(3, 300);
  std::set<std::string> reached;
  cloud().SetMutator([&](const std::string& route, Json& message) {
    if (!kHttpPaths.contains(route)) return;
    reached.insert(route);
    if (random.Chance(0.5)) random.Mutate(message);
  });
  // Pictures, and resources beside their lists: as they are, so that their signature no longer fits, or
  // signed again, so that what is inside must be read with care.
  cloud().OnHttp("images/", [this](sim::HttpCall& call) {
    call.SendFile(cloud().folder() + "/images", call.path.substr(call.path.find('/') + 1));
    if (call.status == sim::kOk && random.Chance(0.5)) call.content = random.MutateBytes(call.content);
  });
  auto& updates = sim().Get<sim::Updates>();
  const std::string bundle = io::ReadFile(io::PackedAssetsFolder() + "/" + kLoginBundle).value();
  const std::string picture = io::ReadFile(io::PackedAssetsFolder() + "/img/login_logo.png").value();
  Start();
  std::vector<const AnyScreenId*> bound;
  for (round = 0; round < rounds; ++round) {
    if (round > 0) {
      // Every other start is signed out, and so has the login's ways to the cloud.
      if (round % 2 == 0) io::Remove(dataDir() + "/data/data_KDataAuthUser");
      Restart();
    }
    updates.Publish("img/login_logo.png", random.MutateBytes(picture));
    const std::string spoilt = random.MutateBytes(bundle);
    // What is cut to less than a signature can be published only as it is.
    if (spoilt.size() > crypto::kSignatureSize && random.Chance(0.5)) {
      updates.PublishSigned(kLoginBundle, spoilt);
    } else {
      updates.Publish(kLoginBundle, spoilt);
    }
    // A JSON answer that is no JSON at all.
    cloud().faults().Add({.kind = sim::Fault::Kind::Garble,
                          .route = *std::next(kHttpPaths.begin(), random.Below(kHttpPaths.size())),
                          .once = true});
    // The sign-up's and the new password's steps, before signing in.
    struct Way {
      const char* entry;
      const char* send;
      const char* submit;
    };
    for (const Way& way :
         {Way{"register", "sendCode", "submit"}, Way{"forgetPassword", "sendCodeButton", "submitButton"}}) {
      if (!WaitFor([] { return Showing(screen::CModuleLogin); }, 5)) break;
      try {
        Tap(way.entry);
        Type("phoneNumber", random.Chance(0.5) ? "13912345678" : sim::demo::kMobile);
        Tap(way.send);
        Wait(random.Between(0, 1));
        Type("vaildCode", "123456");
        Tap(way.submit);
        Wait(random.Between(0, 2));
      } catch (const DriverError&) {
      }
      if (!WaitFor(Touchable, kLongest)) break;
      if (Screens::IsOpen(screen::CModuleLogin)) Screens::PopTo(screen::CModuleLogin);
      Settle();
    }
    if (!SignInAgain()) continue;
    if (robust::Tracing()) fmt::print("{}: signed in\n", Context());
    if (bound.empty()) bound = BoundScreens();
    for (int screens = 0; screens < 6; ++screens) Visit(*random.Pick(bound));
    EXPECT_TRUE(WaitFor(Touchable, kLongest)) << Context();
  }
  // What was kept of them must not stand in the way of a sound start.
  cloud().SetMutator(nullptr);
  cloud().faults().Clear();
  updates.Withdraw();
  Restart();
  EXPECT_TRUE(SignInAgain()) << Context();
  // The run reached the answers that it means to spoil.
  for (const char* path : {"checkAppVersion", "proveUser"}) EXPECT_TRUE(reached.contains(path)) << path;
}

TEST_F(Mutation, ShellMessages) {
  const int rounds = robust::Steps(40, 4000);
  SignIn();
  const std::vector<const AnyScreenId*> bound = BoundScreens();
  for (round = 0; round < rounds; ++round) {
    // The screen that listens for a message may have to be open.
    if (random.Chance(0.2)) {
      BackHome();
      try {
        Open(*random.Pick(bound));
      } catch (const DriverError&) {
      }
    }
    Json argument =
        JsonObject{{"code", 0}, {"data", random.Text()}, {"result", "1"}, {"ssid", random.Text()}};
    random.Mutate(argument);
    const std::string text = random.Chance(0.3)   ? random.Text()
                             : random.Chance(0.3) ? random.MutateBytes(json::Write(argument))
                                                  : json::Write(argument);
    shell::SendMessage(random.Pick(kShellMessages), text);
    Wait(random.Between(0, 1));
    if (round % 10 == 9) ASSERT_TRUE(BackHome()) << Context();
  }
  ASSERT_TRUE(BackHome()) << Context();
}

TEST_F(Mutation, BytesOnTheSocket) {
  const int rounds = robust::Steps(20, 2000);
  SignIn();
  // A change at a device reaches the app while the link is whole. Some devices keep only what they know.
  int changes = 0;
  const auto Hears = [&](const std::string& id) {
    const std::string value = std::to_string(++changes);
    sim().Command({"device", "set", id, "robust", value});
    return WaitFor(
        [&] {
          const DevicePtr device = CDataMainData::o().GetDeviceByID(id);
          return device && json::Text(*device->props, "robust") == value;
        },
        kLongest);
  };
  std::string id;
  for (const std::string& candidate : DeviceIds()) {
    if (Hears(candidate)) {
      id = candidate;
      break;
    }
  }
  ASSERT_FALSE(id.empty());

  // A link that failed past its retries asks the user, who says yes. A question that was answered may still
  // be fading out.
  const auto Reconnect = [this] {
    Settle();
    if (Shows("text:点击确定重新连接")) Tap("confirmButton");
  };
  for (round = 0; round < rounds; ++round) {
    cloud().SendBytes(random.Chance(0.5) ? random.Bytes(64) : random.MutateBytes(random.Bytes(16) + "{}"));
    Wait(random.Between(0, 1.5));
    // Else the bytes of the rounds after reach no one.
    Reconnect();
  }
  Wait(kLongest / 2);
  Reconnect();
  EXPECT_TRUE(Hears(id)) << Context() << ": the link stays broken, on " << Top();
}

TEST(MutatedFrames, AreTakenWhole) {
  robust::Random random(robust::Seed());
  const int rounds = robust::Steps(3000, 300000);
  for (int round = 0; round < rounds; ++round) {
    const std::size_t limit = Packet_t::kSize + random.Below(512);
    FrameReader reader(limit);
    for (int chunk = 0; chunk < 8; ++chunk) {
      std::string bytes = random.Chance(0.5) ? EncodeFrame(random.Text()) : random.Bytes(40);
      if (random.Chance(0.7)) bytes = random.MutateBytes(bytes);
      ByteArrayTool::BytesToStuct(bytes);
      reader.Add(bytes);
      while (const auto payload = reader.Take()) {
        ASSERT_LE(payload->size() + Packet_t::kSize, limit)
            << "seed " << robust::Seed() << ", round " << round;
      }
    }
  }
}

TEST_F(Mutation, ScannedCodes) {
  const std::vector<std::string> codes = {
      "ID:ABC123,TYPE:01",           "ID:ABCDEFGHIJKL0123456789AB,TYPE:01,V2",
      "ID:ABC123，TYPE:02",          "TYPE:04,ID:7",
      "TYPE:02,ID:ABC,SERIALNO:123", R"({"mobile":"13800138001","sign":"x","time":"1"})",
  };
  using Reader = void (CDataQRCode::*)(const std::string&);
  const std::vector<Reader> readers = {&CDataQRCode::QRCenterBox, &CDataQRCode::QRCenterBoxOnLine,
                                       &CDataQRCode::QRTerminal,  &CDataQRCode::QRControlLight,
                                       &CDataQRCode::QRWifi485,   &CDataQRCode::BindAccount};
  const int rounds = robust::Steps(16, 1500);
  SignIn();
  for (round = 0; round < rounds; ++round) {
    SetupContext::o().SetLayer("floor-1");
    SetupContext::o().SetHomeGrid(random.Chance(0.5) ? "living" : "kitchen");
    const std::string code = random.Chance(0.2) ? random.Text() : random.MutateBytes(random.Pick(codes));
    const Reader reader = random.Pick(readers);
    // Through the camera, or straight to the reader, which is quicker than decoding a picture.
    if (random.Chance(0.5)) {
      sim().Command({"phone", "qr", code});
      Open(screen::CModuleMyQRCode, CDataQRCode::o().Bind(reader));
    } else {
      (CDataQRCode::o().*reader)(code);
    }
    Wait(random.Between(1, 4));
    ASSERT_TRUE(BackHome()) << Context() << fmt::format(": the code {:?}", code);
  }
}

TEST_F(Mutation, ResourceLists) {
  auto& updates = sim().Get<sim::Updates>();
  updates.Publish("img/a.png", "a");
  const JsonObject entry{{"md5", crypto::Md5("b")}, {"size", 1}};
  const Json list = JsonObject{{"files", JsonObject{{"img/b.png", entry}, {"update/json.ab", entry}}}};
  const int rounds = robust::Steps(4, 300);
  for (round = 0; round < rounds; ++round) {
    Json mutated = list;
    random.Mutate(mutated);
    const std::string served =
        random.Chance(0.3) ? random.MutateBytes(json::Write(list)) : json::Write(mutated);
    const bool hashToo = random.Chance(0.2);
    const std::string hash = hashToo ? random.MutateBytes(updates.hash()) : updates.hash();
    cloud().OnHttp("update/Android/files.hash", [hash](sim::HttpCall& call) { call.Send(hash); });
    cloud().OnHttp("update/Android/" + hash + "/files.txt",
                   [served](sim::HttpCall& call) { call.Send(served); });
    round == 0 ? Start() : Restart();
    // Either the tables are loaded or a dialog offers another try.
    EXPECT_TRUE(
        WaitFor([] { return !ServerDataCenter::o().Provinces().empty() || Shows("content/confirmButton"); },
                kLongest))
        << Context() << ": the list " << served;
  }
}

TEST_F(Mutation, StoreFiles) {
  namespace fs = std::filesystem;
  const int rounds = robust::Steps(6, 500);
  SignIn();
  Wait(2 * CToolDataStore::DELAY_TIME);
  for (round = 0; round < rounds; ++round) {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(dataDir())) {
      const std::string path = entry.path().string();
      if (entry.is_regular_file() && !text::Contains(path, "/simulator/") &&
          !text::Contains(path, "/update/"))
        files.push_back(path);
    }
    ASSERT_FALSE(files.empty());
    const std::string& file = random.Pick(files);
    const std::string bytes = io::ReadFile(file).value_or("");
    std::string spoilt = random.MutateBytes(bytes);
    if (const auto decoded = CToolDataStore::Decode(bytes); decoded && random.Chance(0.6)) {
      if (auto value = json::Parse(*decoded)) {
        random.Mutate(*value);
        spoilt = CToolDataStore::Encode(json::Write(*value));
      }
    }
    ASSERT_TRUE(io::WriteFile(file, spoilt));
    Restart();
    EXPECT_TRUE(SignInAgain()) << Context() << ": after spoiling " << file.substr(dataDir().size());
  }
}

TEST_F(Mutation, DownloadedResources) {
  namespace fs = std::filesystem;
  auto& updates = sim().Get<sim::Updates>();
  const std::string bundle = io::ReadFile(io::PackedAssetsFolder() + "/" + kLoginBundle).value();
  updates.PublishSigned(kLoginBundle, text::ReplaceAll(bundle, "忘记密码", "找回密码"));
  updates.Publish("img/login_logo.png", random.Bytes(256));
  const auto UpdateEnds = [this] {
    return WaitFor(
        [] { return !ServerDataCenter::o().Provinces().empty() || Shows("content/confirmButton"); },
        kLongest);
  };
  Start();
  ASSERT_TRUE(UpdateEnds());
  const int rounds = robust::Steps(6, 500);
  for (round = 0; round < rounds; ++round) {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(dataDir() + "/update")) {
      if (entry.is_regular_file()) files.push_back(entry.path().string());
    }
    ASSERT_FALSE(files.empty());
    const std::string& file = random.Pick(files);
    const std::string bytes = io::ReadFile(file).value_or("");
    std::string spoilt = random.MutateBytes(bytes);
    if (auto value = json::Parse(bytes); value && random.Chance(0.6)) {
      random.Mutate(*value);
      spoilt = json::Write(*value);
    }
    ASSERT_TRUE(io::WriteFile(file, spoilt));
    Restart();
    EXPECT_TRUE(UpdateEnds()) << Context() << ": after spoiling " << file.substr(dataDir().size());
    EXPECT_TRUE(SignInAgain()) << Context() << ": after spoiling " << file.substr(dataDir().size());
  }
}

}  // namespace
}  // namespace domovane
