/*
 * Walks the set-ups of units, hubs, speakers, Wi-Fi devices and a lock, and the sign-up and
 * sign-in, to their last page. Walks that start in the middle of the app first store the floor,
 * room or speaker's room that earlier pages would have chosen, and then open a set-up screen
 * directly; others begin at a device's settings or a room. Most then pass the Wi-Fi entry through
 * ConfirmKeptWifi, which hands the password to Keep before typing it. Keys and tokens that arise
 * during a set-up are read back from the simulator or the app's cache once the success page shows.
 */
#include "tests/support/setup_walks.h"

#include <fmt/core.h>

#include "framework/assets/tables.h"
#include "home/model/services/data_dev.h"
#include "navigation/account.h"
#include "navigation/adding.h"
#include "navigation/lock.h"
#include "navigation/provisioning.h"
#include "platform/ui/inspect.h"
#include "provisioning/model/wifi_init.h"
#include "sim/phone/camera.h"

namespace domovane {

// An empty target, or one that does not show in time, ends this early without an error of its own.
// The target is looked up again after Settle, because it may have moved or gone meanwhile, and the
// last Frame lets the scrolling take effect before the action.
void SetupWalks::BeforeAction(std::string_view target) {
  if (target.empty() || !WaitFor([&] { return Find(target).has_value(); })) return;
  Settle();
  if (const auto found = Find(target)) ui::inspect::Reveal(*found);
  Frame();
}

void SetupWalks::ConfirmKeptWifi() {
  // Asked for once and held: an override may give a new password at each call, and the one kept
  // must be the one typed.
  const std::string password = WifiPassword();
  Keep(password);
  ConfirmWifi(password);
}

// From a unit's Wi-Fi entry through its `pages` pages to its success page, and off it.
void SetupWalks::PassUnitPages(int pages, const AnyScreenId& success) {
  ConfirmKeptWifi();
  // `pages` counts the pages between the Wi-Fi entry and the success page, one submit for each:
  // two when a unit is added, one when a V2 unit is reset.
  for (int page = 0; page < pages; ++page) Tap("submit");
  UntilScreen(success, kLongWait);
  Tap("submit");
}

void SetupWalks::AddUnit() {
  // The floor and the room must be set before the screen opens, as this walk skips the pages where
  // a user would pick them.
  SetupContext::o().SetLayer("floor-1");
  SetupContext::o().SetHomeGrid("kitchen");
  Open(screen::CModuleWifiInitView, {.type = SetupType::TYPE_TERMINALV2_ADD});
  PassUnitPages(2, screen::CModuleTerminalV2InitSucessView);
  // Only works after the success page: the kitchen's terminal is looked up in the app's cache, and
  // its id then leads to the simulator's record, which holds the key.
  Keep(json::Text(sim().homes().Unit(CDataMainData::o().GetRoomByID("kitchen")->terminal->_id), "deviceKey"));
}

void SetupWalks::OpenWifiDevice(const std::string& model) {
  // A Wi-Fi device takes its room from CDataDev, where units and speakers use SetupContext.
  CDataDev::o().SetCurrentRoom(CDataMainData::o().GetRoomByID("bathroom"));
  Open(screen::CModuleWifiInitView, {.type = SetupType::TYPE_PLATFORM_DEVICE, .e_model = model});
  ConfirmKeptWifi();
}

void SetupWalks::AddBySmartConfig() {
  OpenWifiDevice("towerRack_remu");
  Until("text:温控器");
  Tap("submit");
  UntilScreen(screen::CModulePlatformDeviceInitViewSuc, 20);
  // The hardware was handed the new device's id during the set-up. That id finds the device in the
  // cache, which must hold it by now, and so its key.
  Keep(CDataMainData::o().GetDeviceByID(json::Text(hardware().handOver, "deviceid"))->deviceKey);
  Tap("submit");
}

void SetupWalks::AddByAccessPoint() {
  // Chooses the model that the simulated hardware plays, before the app starts to look for it.
  Sim("pairing device hanger_hlt");
  OpenWifiDevice("hanger_hlt");
  JoinAccessPoint();
  ReturnFromAccessPoint();
  UntilScreen(screen::CModulePlatformDeviceInitViewSuc, 20);
  Keep(CDataMainData::o().GetDeviceByID(json::Text(hardware().handOver, "deviceid"))->deviceKey);
  Tap("submit");
}

void SetupWalks::AddSpeaker() {
  SetupContext::o().SetSpeakerRoom(SpeakerKind::SoundBox, CDataMainData::o().GetRoomByID("study"));
  Open(screen::CModuleWifiInitView, {.type = SetupType::TYPE_SOUNDBOX_ADD});
  ConfirmKeptWifi();
  Tap("submit");
  UntilScreen(screen::CModuleSoundBoxInitViewSuc, 40);
  Keep(json::Text(hardware().handOver, "password"));
  Tap("submit");
}

void SetupWalks::AddSpeakerByAccessPoint() {
  SetupContext::o().SetSpeakerRoom(SpeakerKind::SoundBox, CDataMainData::o().GetRoomByID("study"));
  Open(screen::CModuleWifiInitView, {.type = SetupType::TYPE_SOUNDBOX_ADD});
  ConfirmKeptWifi();
  Tap("airsubmit");
  Tap("submit");
  UntilScreen(screen::CModuleSoundBoxAPInit2View);
  Wait(11);
  Tap("submit");
  // The phone changes network between two submits: onto the speaker's own here, and back to the
  // home's further down, before the page that waits for the speaker.
  Sim("phone wifi jlaqfdsdyprzmqb");
  Tap("submit");
  Until("text:请再次切换至手机WIFI设置界面", 5);
  // The label counts down the seconds until the next step can be tapped. The walk waits for its
  // last second, then 1.1 seconds more, so that the submit lands after the count has ended. A
  // failed ASSERT_TRUE leaves this walk only; its caller runs on.
  ASSERT_TRUE(WaitFor([] { return Shows("text=1秒后可点击下一步"); }, 11));
  Wait(1.1);
  Tap("submit");
  Sim(fmt::format("phone wifi {}", kSsid));
  Tap("submit");
  UntilScreen(screen::CModuleSoundBoxInitViewSuc, 60);
  Tap("submit");
}

// From the Wi-Fi entry, whose network is played to the speaker as a sound, to the speaker's welcome.
void SetupWalks::JoinVeskSpeaker() {
  ConfirmKeptWifi();
  UntilScreen(screen::CModuleSoundBoxVeskInitView1);
  Tap("submit");
  Tap("submit");
  UntilScreen(screen::CModuleSoundBoxVeskInitViewSuc, 60);
  Tap("submit");
}

void SetupWalks::AddVeskSpeaker() {
  SetupContext::o().SetSpeakerRoom(SpeakerKind::Vesk, CDataMainData::o().GetRoomByID("study"));
  Open(screen::CModuleWifiInitView, {.type = SetupType::TYPE_VESK_ADD});
  JoinVeskSpeaker();
}

void SetupWalks::EnterStudySpeakerNetwork(SpeakerKind kind) {
  SetupContext::o().SetSpeakerRoom(kind, CDataMainData::o().GetRoomByID("study"));
  // The road has no way in of its own: it takes the network that the Wi-Fi entry keeps.
  const std::string password = WifiPassword();
  Keep(password);
  CDataWifiInit::o().SetNetwork(kSsid, password);
}

void SetupWalks::AddSpeakerByBluetooth() {
  EnterStudySpeakerNetwork(SpeakerKind::SoundBox);
  Open(screen::CModuleSoundBoxInitViewblue, SetupType::TYPE_SOUNDBOX_ADD);
  Until("text=小维音箱@4C:A1:61:00:2B:07", 10);
  Tap("text=小维音箱@4C:A1:61:00:2B:07");
  // Nothing is tapped on this page: it goes on to the success page by itself, within 60 seconds.
  UntilScreen(screen::CModuleSoundBoxInitView31);
  UntilScreen(screen::CModuleSoundBoxInitViewSuc, 60);
  Keep(json::Text(hardware().handOver, "password"));
  Tap("submit");
}

void SetupWalks::ConfigureDuerSpeaker(std::string_view route) {
  // The label stops at the hyphen, since what follows differs from speaker to speaker.
  Until("text:小度智能音箱-", 10);
  Tap("text:小度智能音箱-");
  UntilScreen(screen::CModuleDuerInitViewSuc, 20);
  // `route` is the request that ends the flow, addDevice for a new speaker and rejoinNetwork for a
  // known one. It is read after the success page, so that it has been sent. Without an accessToken
  // among its props, nothing is kept.
  const JsonObject handedOver = cloud().LastRequest(route);
  for (const Json& prop : json::Array(handedOver, "props")) {
    if (json::Text(prop, "name") == "accessToken") Keep(json::Text(prop, "value"));
  }
}

void SetupWalks::AddDuerSpeaker() {
  EnterStudySpeakerNetwork(SpeakerKind::Duer);
  Open(screen::CModuleDuerInitView1, SetupType::TYPE_DUER_ADD);
  Tap("submit");
  ConfigureDuerSpeaker("addDevice");
  Tap("submit");  // the new speaker's skills, in the shell
}

void SetupWalks::RejoinDuerSpeaker() {
  OpenDeviceSettings("showroom-duer");
  Tap("btn_wifi");
  ConfirmKeptWifi();
  UntilScreen(screen::CModuleDuerInitView1);
  Tap("submit");
  UntilScreen(screen::CModuleDuerInitView2);
  ConfigureDuerSpeaker("rejoinNetwork");
  Tap("submit");
}

void SetupWalks::FirstGenerationStudio() {
  sim().homes().Hub("hub-studio")["deviceType"] = "01";
  sim().homes().Hub("hub-studio")["ssid"] = kSsid;  // A unit must use its hub's network.
  sim().homes().Unit("unit-reception")["deviceType"] = "02";
  // On a second call the lounge has no terminal left, so there is nothing to take.
  if (const Json* unit = sim().homes().Room("lounge").if_contains("terminal"))
    sim().homes().Take(sim::Level::Unit, json::Text(*unit, "_id"));
}

void SetupWalks::AddFirstUnit() {
  // The code must be in the camera's view before the room's prompt opens the scan.
  sim().Get<sim::PhoneCamera>().Show("ID:ABC123,TYPE:02");
  OpenRoom("lounge");
  Tap("com_add_terminal");
  PassUnitPages(2, screen::CModuleTerminalInitSucessView);
}

void SetupWalks::ResetHub(const std::string& floor, const std::string& deviceType) {
  SetupContext::o().SetLayer(floor);
  SetupContext::o().SetData({{"deviceType", deviceType}});
  Open(screen::CModuleWifiInitView, {.type = SetupType::TYPE_CENTERBOX_RESET});
  ConfirmKeptWifi();
  Tap("submit");
  // A hub's reset ends on the main screen and not on a success page, so no submit follows.
  UntilScreen(screen::CModuleMainIndex, kLongWait);
}

void SetupWalks::ResetUnitV2(SetupType type) {
  SetupContext::o().SetLayer("floor-2");
  SetupContext::o().SetHomeGrid("cinema");
  Open(screen::CModuleWifiInitView, {.type = type});
  PassUnitPages(1, screen::CModuleTerminalV2InitSucessView);
}

void SetupWalks::ResetFirstUnit() {
  SetupContext::o().SetLayer("studio-floor");
  SetupContext::o().SetHomeGrid("reception");
  Open(screen::CModuleWifiInitView, {.type = SetupType::TYPE_TERMINAL_RESET});
  PassUnitPages(2, screen::CModuleTerminalInitSucessView);
}

void SetupWalks::ResetSpeaker() {
  OpenDeviceSettings("study-speaker");
  Sim("device offline study-speaker");  // Online, it would be another speaker that calls.
  Tap("btn_wifi");
  ConfirmKeptWifi();
  Tap("submit");
  UntilScreen(screen::CModuleSoundBoxInitViewSuc, 60);
  Tap("submit");
}

void SetupWalks::AVeskSpeakerInTheStudy() {
  if (JsonObject* speaker = sim().homes().FindDevice("study-vesk")) {
    (*speaker)["isOnline"] = true;
    // A speaker from an earlier call is only put back online, which undoes ResetVeskSpeaker's
    // offline command, and no second one of the same id is added.
    return;
  }
  sim().homes().AddDevice("study", {{"_id", "study-vesk"},
                                    {"e_name", "声波音箱"},
                                    {"e_type", "soundBox"},
                                    {"e_model", "soundBox_vesk"},
                                    {"serialno", "b0f893a10e11"},
                                    {"props", JsonObject{}}});
}

void SetupWalks::ResetVeskSpeaker() {
  OpenDeviceSettings("study-vesk");
  // Goes offline only once its settings are open, and before the set-up starts.
  Sim("device offline study-vesk");
  Tap("btn_wifi");
  JoinVeskSpeaker();
}

void SetupWalks::ResetWifiDevice() {
  Sim("pairing device colorLight_qel");
  OpenDeviceSettings("study-dimmer");
  Tap("btn_wifi");
  ConfirmKeptWifi();
  UntilScreen(screen::CModulePlatformDeviceChoseView);
  // The settings beneath ask for the light's versions again at a push of the house, behind the busy mark.
  Wait(2);
  Tap("submit");
  UntilScreen(screen::CModulePlatformDeviceInitViewSuc, 20);
  Tap("submit");
}

void SetupWalks::AddLock() {
  Keep(kInstallerPassword);
  // The table's entry and the text typed below come from one constant, so that they agree.
  // insert_or_assign replaces an entry that is already there, where insert would leave the old
  // password.
  TableCenter::o().OtherTable.insert_or_assign("yeeuu_pwd",
                                               {.name = "yeeuu_pwd", .content = kInstallerPassword});
  OpenAddPage("living");
  SearchAddPage("云端智能门锁");
  UntilScreen(screen::CModuleAddSmartLockView);
  Tap("btn_next");
  UntilScreen(screen::CModuleSmartLockInstallPwdView);
  Type("text", kInstallerPassword);
  Tap("btn_ok");
  UntilScreen(screen::CModuleMainIndex);
}

void SetupWalks::SignUp(const std::string& mobile, const std::string& password) {
  Tap("register");
  UntilScreen(screen::CModuleLoginRegister);
  Type("phoneNumber", mobile);
  Tap("sendCode");
  Tap("agreeButton");
  // The code exists only after the tap on `sendCode`, so the simulator is asked for it here and
  // not earlier.
  const std::string code = json::Text(Sim(fmt::format("sms {}", mobile)), "code");
  Keep(code);
  Type("vaildCode", code);
  Keep(password);
  Type("com_content/password", password);
  Type("com_content/confirmPassword", password);
  Tap("submit");
  UntilScreen(screen::CModuleSwicthAccountTypeView);
}

void SetupWalks::SignInWith(std::string_view password) {
  // Expects the sign-in to succeed: with a refused password, the wait for the main screen fails
  // after 20 seconds.
  SubmitLogin(sim::demo::kMobile, password);
  UntilScreen(screen::CModuleMainIndex, 20);
}

}  // namespace domovane
