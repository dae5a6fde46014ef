// The fixture of journeys that put hardware on the network.
#pragma once

#include "framework/config/application_config.h"
#include "home/model/cache/main_data.h"
#include "home/model/setup/setup_context.h"
#include "navigation/home.h"
#include "navigation/speakers.h"
#include "platform/io/tcp.h"
#include "platform/io/udp.h"
#include "sim/devices/provisioning/pairing_mode.h"
#include "sim/phone/phone.h"
#include "sim/phone/wifi.h"
#include "tests/support/journey.h"

namespace domovane {

class SetupJourney : public Journey {
 protected:
  using Journey::Journey;

  static constexpr char kSsid[] = "Home-2.4G";
  static constexpr char kPassword[] = "open sesame";
  // Longer than any time-out of a set-up.
  static constexpr double kLongWait = 100;

  sim::PairingMode& hardware() { return sim().Get<sim::PairingMode>(); }
  sim::Phone& phone() { return sim().Get<sim::Phone>(); }
  std::string PhoneAddress() { return sim().Get<sim::Wifi>().Address(sim::Wifi::kPhone); }

  // Passes the Wi-Fi entry page.
  void ConfirmWifi(std::string_view password = kPassword) {
    UntilScreen(screen::CModuleWifiInitView);
    Type("password", password);
    Tap("submit");
  }

  // From the scan of the kitchen's add page: a hub of the first generation to the page where it joins
  // through the shell, and a unit of the second generation to the page where it waits to join the floor's
  // hub over Zigbee.
  void ScanFirstHub();
  void ScanZigbeeUnit();
  // A hub on a cable, from its type page to the page that scans its code.
  void PassCabledHubPages();
  // A platform device on its own access point: from the first page to the start of the broadcast, with the
  // phone sent to the device's network, and then back to the home's network once the broadcast is done.
  void JoinAccessPoint() {
    Tap("submit");
    Tap("text=去设置");
    Tap("text=下一步");
  }
  void ReturnFromAccessPoint() {
    Until("text:重新连接网络", 11);
    Tap("text=去设置");
    Tap("text=下一步");
  }

  // As text, so that the order of the keys counts.
  std::string Sent(std::string_view route) { return json::Write(cloud().LastRequest(route)); }
  std::string HandedOver() { return json::Write(hardware().handOver); }

  void Refuse(std::string route, std::string text) {
    cloud().faults().Add(
        {.kind = sim::Fault::Kind::Refuse, .route = std::move(route), .once = true, .text = std::move(text)});
  }

  // Nothing of the app listens on a port of the set-ups, and nothing reaches the hardware any more.
  void ExpectQuietNetwork() {
    EXPECT_TRUE(io::TcpServer({PhoneAddress(), 5566}, {}).isListening());
    for (const int port : {4000, 18266})
      EXPECT_TRUE(io::UdpSocket({.local = {PhoneAddress(), port}}).isBound()) << port;
    hardware().flaw = sim::PairingMode::Flaw::None;
    hardware().heard.reset();
    Wait(7);
    EXPECT_FALSE(hardware().heard);
  }
};

}  // namespace domovane
