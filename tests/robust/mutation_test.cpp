// Mutation of what reaches the app from outside: the members of replies and pushes, bytes on the socket,
// HTTP answers, the shell's messages, device frames, scanned codes, resource lists, the store's files and the
// downloaded resources. Nothing may crash or hang.
#include <fmt/core.h>
#include <fmt/ranges.h>

#include <filesystem>
#include <set>

#include "account/model/web_page.h"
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
#include "navigation/estate.h"
#include "navigation/fault_help.h"
#include "navigation/home.h"
#include "navigation/lock.h"
#include "navigation/speakers.h"
#include "platform/engine/application.h"
#include "platform/io/files.h"
#include "platform/shell/shell.h"
#include "platform/ui/inspect.h"
#include "sim/cloud/updates.h"
#include "sim/estate/estate_server.h"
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
      if (Showing(screen::CModuleLogin)) SubmitLogin(sim::demo::kMobile, sim::demo::kPassword);
      return WaitFor([] { return Showing(screen::CModuleMainIndex); }, kLongest);
    } catch (const DriverError& error) {
      fmt::print("{}: the login: {}\n", Context(), error.what());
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

// The inputs of the newer screens. Each row spoils what its name says: the JSON replies and pushes whose
// route, push or path holds one of `spoils`, from the cloud and from the estate server, or the messages that
// its way sends itself; its way leads through the screens that take them in.
class NewInput;
struct Input {
  const char* name;
  std::vector<std::string> spoils;
  void (NewInput::*way)();
  friend void PrintTo(const Input& input, std::ostream* out) { *out << input.name; }
};

class NewInput : public Mutation, public testing::WithParamInterface<Input> {
 public:
  void Estate() {
    Tour({&screen::CModuleEstateMainView, &screen::CModuleEstateCommunityReportView,
          &screen::CModuleEstateMyExpressView, &screen::CModuleEstateCommunityReportDetailView,
          &screen::CModuleEstateMaintainView, &screen::CModuleEstateMerchantryDetailView,
          &screen::CModuleEstateFamilyServiceView, &screen::CModuleEstateMyAnswerView,
          &screen::CModuleEstateAnswerDetailView});
  }

  void Account() {
    Tour({&screen::CModuleSidebarPersonCenterView, &screen::CModuleSidebarPersonCenterSubView,
          &screen::CModuleSidebarRelativeAccountView, &screen::CModuleSidebarUpdNickName,
          &screen::CModuleSidebarUpdPassWordView, &screen::CModuleSiderbarChangePasswrod,
          &screen::CModuleFeedbackView, &screen::CModuleSidebarAddrView,
          &screen::CModuleSidebarPersonQrcodeView, &screen::CModuleHomeChangeNameView});
  }

  // As a user goes: the lock's information page, and its administrator password before its passwords.
  void Lock() {
    if (random.Chance(0.3)) {
      OpenDevice("showroom-lock");
      return Poke(4);
    }
    if (random.Chance(0.3)) return Tour({&screen::CModuleAddSmartLockView, &screen::CModuleSmartLockOTPView});
    OpenDevice("front-lock");
    Poke(1);
    Tap("settingButton");
    ScrollUntil("list", "btn_setpwd");
    Tap("btn_setpwd");
    Type("text", random.Chance(0.8) ? "135790" : random.Text());
    Tap("btn_ok");
    Poke(5);
  }

  // A notice filed and pushed, the phone's push and a tapped notification in their shapes, and the list.
  void Notices() {
    const std::string kind = random.Pick(std::vector<std::string>{"11", "12", "21", "22", "23"});
    sim().Command({"notice", kind, random.Text() + "x"});
    Json notice = JsonObject{{"_id", fmt::format("notice-{}", 1 + random.Below(14))},
                             {"id", text::ToInt(kind).value_or(0)},
                             {"type", text::ToInt(kind).value_or(0)},
                             {"title", random.Text()}};
    random.Mutate(notice);
    const std::string sent =
        random.Chance(0.3) ? random.MutateBytes(json::Write(notice)) : json::Write(notice);
    shell::SendMessage(random.Chance(0.5) ? "KOnGetuiMessage" : "KOnGetuiNotification", sent);
    Wait(1);
    Tour({&screen::CModuleMessageView});
  }

  // While its page is open, each device's record comes again and again, and its page asks what it asks.
  void DeviceFrames() {
    static const std::vector<std::string> kDevices = {
        "front-lock",      "showroom-lock",          "study-speaker",       "showroom-speaker",
        "showroom-duer",   "reception-485",          "reception-gateway",   "radio-bridge",
        "showroom-bridge", "showroom-radio2",        "study-robot",         "study-cube",
        "study-scenes",    "showroom-corvane-panel", "kitchen-stove",       "bedroom-bed",
        "showroom-towel",  "reception-heater",       "reception-fireplace", "study-switch",
        "reception-unit1",
    };
    // The central air's gateway and units show on the page of the box that carries them.
    const std::string& id = random.Pick(kDevices);
    const bool carried = id == "reception-gateway" || id == "reception-unit1";
    try {
      OpenDevice(carried ? "reception-485" : id);
    } catch (const DriverError& error) {
      if (robust::Tracing()) fmt::print("{}: {}: {}\n", Context(), id, error.what());
    }
    if (robust::Tracing()) fmt::print("{}: {} on {}\n", Context(), id, Top());
    for (int push = 0; push < 4; ++push) {
      cloud().PushDevices(sim().account(), {id});
      Wait(random.Between(0, 1.5));
      Poke(1);
    }
  }

  // A maker speaker's search for a Bluetooth source, told in its reports, with its flaws.
  void SpeakerReports() {
    const DevicePtr speaker = CDataMainData::o().GetDeviceByID("study-speaker");
    ASSERT_TRUE(speaker);
    sim().Command({"speaker", "bluetooth",
                   random.Pick(std::vector<std::string>{"none", "none", "nothing", "twice", "garbled"})});
    Open(screen::CModuleSoundBoxBlueToothView, speaker);
    Wait(random.Between(1, 6));
    Poke(2);
    Wait(random.Between(0, 3));
  }

  // The phone's own Bluetooth, which the shell reports: a maker speaker as "name@address" and a DuerOS
  // speaker as a record.
  void PhoneBluetooth() {
    const bool duer = random.Chance(0.5);
    Open(duer ? screen::CModuleDuerInitView2 : screen::CModuleSoundBoxInitViewblue);
    Wait(2);
    for (int report = 0; report < 4; ++report) {
      std::string sent;
      if (duer) {
        Json record = JsonObject{{"bleDeviceName", "小度智能音箱-2B07"},
                                 {"mac", "4C:A1:61:00:2B:07"},
                                 {"version", 2},
                                 {"bluetoothDevice", JsonObject{{"mAddress", "4C:A1:61:00:2B:07"}}}};
        random.Mutate(record);
        sent = random.Chance(0.3) ? random.MutateBytes(json::Write(record)) : json::Write(record);
      } else {
        sent = random.Chance(0.3) ? random.Text() : random.MutateBytes("小维音箱@4C:A1:61:00:2B:07");
      }
      shell::SendMessage(duer ? "DuerBleDevice" : "ScanedBlueDevice", sent);
      Wait(random.Between(0, 1));
    }
    Poke(2);
  }

 protected:
  // Enters a few of these screens, taps what they show, and leaves each.
  void Tour(std::vector<const AnyScreenId*> ids) {
    for (int visit = 0; visit < 3; ++visit) {
      // A tap may have signed the user out, and these screens are for a user who is signed in.
      if (!Screens::IsOpen(screen::CModuleMainIndex)) return;
      try {
        Open(*random.Pick(ids));
        Wait(random.Between(0, 2));
        Poke(3);
        // The screen may have gone by itself, and back at home or at the login would ask whether to quit.
        if (!Screens::IsOpen(screen::CModuleMainIndex)) return;
        if (Top() != "CModuleMainIndex") Back();
      } catch (const DriverError&) {
      }
    }
  }

  // Taps whatever shows that takes a tap, and now and then types into what takes text.
  void Poke(int taps) {
    for (int tap = 0; tap < taps; ++tap) {
      // Signed out, the taps would only wander off into signing up.
      if (!Screens::IsOpen(screen::CModuleMainIndex)) return;
      std::vector<ui::inspect::Shown> targets;
      for (const ui::inspect::Shown& shown : ui::inspect::Tree()) {
        if ((shown.hasClickHandler || shown.input) && shown.visible.width > 0 && shown.visible.height > 0)
          targets.push_back(shown);
      }
      if (targets.empty()) return;
      const ui::inspect::Shown& target = random.Pick(targets);
      ui::inspect::Press(target.visible.center());
      Frame();
      ui::inspect::Release(target.visible.center());
      AfterAction();
      if (target.input && random.Chance(0.5)) {
        ui::inspect::TypeText(random.Text());
        AfterAction();
      }
      Wait(random.Between(0, 1));
    }
  }

  // The screen, or a pop-up over it, takes touches.
  static bool TakesTouches() {
    if (!QELRootNode::o().touchable()) return false;
    if (QELRootNode::o().normalLayer().touchable()) return true;
    return std::ranges::any_of(ui::inspect::Tree(), [](const ui::inspect::Shown& shown) {
      return shown.path.starts_with("aboveLayer/") && shown.hasClickHandler && shown.visible.width > 0 &&
             shown.visible.height > 0 && ui::inspect::Reaches(shown, shown.visible.center());
    });
  }

  // Whatever the taps left open, the pop-ups that they opened are closed and the app is home again, or
  // at the login.
  bool BackHomeAfterTaps() {
    if (!WaitFor(TakesTouches, kLongest)) return false;
    for (int pop = 0; pop < 5 && !Touchable(); ++pop) Back();
    return BackHome();
  }

  bool Spoils(const std::string& route) const {
    return std::ranges::any_of(GetParam().spoils,
                               [&](const std::string& part) { return text::Contains(route, part); });
  }

  std::set<std::string> spoilt;
};

const Input kInputs[] = {
    {"EstateReplies", {".do"}, &NewInput::Estate},
    {"AccountReplies",
     {"userHandler", "FullHomesName", "savefeeback", "upload", "editHome"},
     &NewInput::Account},
    {"LockReplies", {"lockHandler", "lockerAreas"}, &NewInput::Lock},
    {"Notices", {"noticeHandler", "getNoticeDetail"}, &NewInput::Notices},
    {"DeviceFrames",
     {"onDeviceStatusData", "getDeviceConfig", "deviceVersion", "getSwitch"},
     &NewInput::DeviceFrames},
    {"SpeakerReports", {"onSoundBoxMsg", "appToSoundBox"}, &NewInput::SpeakerReports},
    {"PhoneBluetooth", {}, &NewInput::PhoneBluetooth},
};

TEST_P(NewInput, IsSpoilt) {
  const auto spoil = [this](const std::string& route, Json& message) {
    if (!Spoils(route)) return;
    spoilt.insert(route);
    if (random.Chance(0.6)) random.Mutate(message);
  };
  cloud().SetMutator(spoil);
  sim().Get<sim::EstateServer>().SetMutator(spoil);
  SignIn();
  const int rounds = robust::Steps(3, 60);
  for (round = 0; round < rounds; ++round) {
    if (Application::Current().quitting()) Restart();
    // A spoilt reply may have sent the user back to the login.
    if (!Screens::IsOpen(screen::CModuleMainIndex)) ASSERT_TRUE(SignInAgain()) << Context();
    try {
      (this->*GetParam().way)();
    } catch (const DriverError& error) {
      if (robust::Tracing()) fmt::print("{}: {}\n", Context(), error.what());
    }
    ASSERT_TRUE(WaitFor(TakesTouches, kLongest)) << Context() << ", on " << Top();
    if (Application::Current().quitting()) continue;
    ASSERT_TRUE(BackHomeAfterTaps()) << Context() << ", on " << Top();
  }
  if (robust::Tracing()) fmt::print("spoilt: {}\n", fmt::join(spoilt, " "));
  if (!GetParam().spoils.empty()) {
    EXPECT_FALSE(spoilt.empty()) << "nothing of " << fmt::format("{}", fmt::join(GetParam().spoils, ", "))
                                 << " came";
  }
  // What was kept of them must not stand in the way of a sound start.
  cloud().SetMutator(nullptr);
  sim().Get<sim::EstateServer>().SetMutator(nullptr);
  Restart();
  EXPECT_TRUE(SignInAgain()) << Context();
}

INSTANTIATE_TEST_SUITE_P(Newer, NewInput, testing::ValuesIn(kInputs),
                         [](const testing::TestParamInfo<Input>& info) {
                           return std::string(info.param.name);
                         });

// A page speaks to the app in addresses of its scheme; whatever it sends is read or refused, and the
// datagrams that carry its code to a device hold no more than it sent.
TEST(MutatedPageMessages, AreReadOrRefused) {
  robust::Random random(robust::Seed());
  const std::vector<std::string> messages = {
      "domovane:showTitle?signs=0A1B2C3D",
      "domovane://showTitle/?signs=&title=%E5%AE%A2",
      "DOMOVANE:close",
      "domovane:showTitle?signs=%41%zz&signs=FF&=&&",
      "domovane:",
      "https://example.invalid/?domovane:showTitle",
  };
  const int rounds = robust::Steps(3000, 300000);
  for (int round = 0; round < rounds; ++round) {
    const std::string url = random.Chance(0.1) ? random.Text() : random.MutateBytes(random.Pick(messages));
    const std::optional<PageMessage> message = ReadPageMessage(url);
    if (!message) continue;
    const auto signs = message->arguments.find("signs");
    const std::string phone = random.Chance(0.7) ? "127.0.0.1" : random.MutateBytes("127.0.0.1");
    const std::vector<std::string> datagrams = PageDatagrams(
        phone,
        signs == message->arguments.end() ? std::nullopt : std::optional<std::string_view>(signs->second));
    ASSERT_LE(datagrams.size(), 3U) << url;
    if (datagrams.size() == 3) {
      ASSERT_LE(datagrams[2].size(), 7 + signs->second.size() / 2) << url;
    }
  }
}

}  // namespace
}  // namespace domovane
