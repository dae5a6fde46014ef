// The set-up flows that more than one program walks step by step: the kills stop each in its writes, and
// the secrets journey walks them with the debug log on. Each walk types its secrets through Keep, so that a
// fixture that watches for them knows every one.
#pragma once

#include <string>
#include <string_view>

#include "tests/support/setup_journey.h"

namespace domovane {

class SetupWalks : public SetupJourney {
 public:
  using SetupJourney::SetupJourney;

  // The installer's password that the lock's add page asks for.
  static constexpr char kInstallerPassword[] = "Yy-2026";

  // A unit of the kitchen; the hardware answers as a unit.
  void AddUnit();
  // Wi-Fi devices of the bathroom, by smart-config and by their access point.
  void AddBySmartConfig();
  void AddByAccessPoint();
  // Speakers of the study: by smart-link, on their own network (the phone goes there, and back home), and
  // one that hears the network as a sound.
  void AddSpeaker();
  void AddSpeakerByAccessPoint();
  void AddVeskSpeaker();
  // A maker speaker of the study that the phone's own Bluetooth scan finds, told the network over Bluetooth.
  void AddSpeakerByBluetooth();
  // A DuerOS speaker of the study, picked from what Bluetooth finds.
  void AddDuerSpeaker();
  // The showroom's DuerOS speaker onto a new network, from its settings through the Wi-Fi entry.
  void RejoinDuerSpeaker();
  // Before the app starts: the studio's floor has a hub of the first generation, and its lounge no unit (as
  // often as it is called).
  void FirstGenerationStudio();
  // A unit of the lounge, scanned from the room's prompt, which joins through the shell; the hardware answers
  // as a unit.
  void AddFirstUnit();
  // A hub onto the home's network again, of the generation that `deviceType` names.
  void ResetHub(const std::string& floor, const std::string& deviceType);
  // The cinema's V2 unit (or, by its type, the V2 unit that serves the floor as its hub), and the reception's
  // unit of the first generation (after FirstGenerationStudio), onto the network again; the hardware answers
  // as a unit.
  void ResetUnitV2(SetupType type = SetupType::TYPE_TERMINALV2_RESET);
  void ResetFirstUnit();
  // The study's speaker onto the network again from its settings, once it has gone offline.
  void ResetSpeaker();
  // Before the app starts: the study has a speaker that hears the network as a sound (as often as it is
  // called). Then that speaker onto the network again, from its settings, once it has gone offline.
  void AVeskSpeakerInTheStudy();
  void ResetVeskSpeaker();
  // The study's colour light, a Wi-Fi device, onto the network again from its settings.
  void ResetWifiDevice();
  // A cloud lock of the living room, from the add page's search, with the installer's password.
  void AddLock();
  // The demo account's sign-in, from the login screen.
  void SignInWith(std::string_view password);
  // A new account from the login screen, by the code that the cloud texts.
  void SignUp(const std::string& mobile, const std::string& password);

 protected:
  // As a journey waits for its target and scrolls to it, but without the screenshots, which belong to the
  // journeys of each feature.
  void BeforeAction(std::string_view target) override;

  // A secret that a walk typed, or that the app or the hardware handed it.
  virtual void Keep(const std::string& secret) { (void)secret; }
  // The password of the home's Wi-Fi that the next set-up types.
  virtual std::string WifiPassword() { return kPassword; }
  // Passes the Wi-Fi entry page with the next password, kept.
  void ConfirmKeptWifi();

 private:
  void OpenWifiDevice(const std::string& model);
  // A speaker of the study, on a road that starts past the Wi-Fi entry, takes the network that the entry
  // would have kept.
  void EnterStudySpeakerNetwork(SpeakerKind kind);
  void PassUnitPages(int pages, const AnyScreenId& success);
  void JoinVeskSpeaker();
  // Picks the first DuerOS speaker of the Bluetooth list, and keeps the token that the speaker handed over.
  void ConfigureDuerSpeaker(std::string_view route);
};

}  // namespace domovane
