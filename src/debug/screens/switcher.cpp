// The server switcher of the debug tools: it points the running app at another server set, device cloud or
// mall, adds test devices to the current home and opens the infrared test page. Every address is a setting;
// what it changes takes effect at the next connection.

#include <fmt/core.h>

#include <set>

#include "account/model/auth.h"
#include "account/model/web_page.h"
#include "base/log.h"
#include "base/text.h"
#include "bridge/consts.h"
#include "framework/config/application_config.h"
#include "framework/consts/request_urls.h"
#include "framework/dialogs/tips.h"
#include "framework/scene/scene_module.h"
#include "framework/store/data_module.h"
#include "home/model/cache/main_data.h"
#include "navigation/account.h"
#include "navigation/debug.h"
#include "net/net_return.h"
#include "platform/ui/picture.h"

namespace domovane {
namespace {

// The port of the device cloud that each server set names; a second test cloud listens on another.
constexpr int kWezPort = 1000;
constexpr char kTestMallPort[] = "8080";
// The infrared test's page on the code server, and the height of the title bar above it.
constexpr char kIrCodePage[] = ":3000/ircode1";
constexpr double kIrTitleBar = 132;
constexpr int kPhotoSize = 158;
// The event by which the shell reports the size of a photo.
constexpr char KDataPicMsghhh[] = "KDataPicMsghhh";

// A server address code: the IPv4 address as 8 hex digits, again, and the port as 4. Empty for an address
// that is no IPv4 address.
std::string AddressCode(std::string_view address, int port) {
  const std::vector<std::string> parts = text::Split(address, ".");
  if (parts.size() != 4) return {};
  std::string hex;
  for (const std::string& part : parts) {
    const std::optional<int> value = text::ToInt(part);
    if (!value || *value < 0 || *value > 255) return {};
    hex += fmt::format("{:02X}", *value);
  }
  return fmt::format("{}{}{:04X}", hex, hex, port);
}

struct ServerSet {
  const char* caption;
  std::string CApplicationConfig::*server;  // for the socket and HTTP
  std::string CApplicationConfig::*wez;     // for the device cloud
  std::string CApplicationConfig::*cameraKey;
};

constexpr std::pair<const char*, ServerSet> kServerSets[] = {
    {"loginButton",
     {"(开发)", &CApplicationConfig::DEVELOP_SERVER_ADDR, &CApplicationConfig::DEVELOP_SERVER_ADDR,
      &CApplicationConfig::EZO_APPKAY_DEVELOP}},
    {"loginButton2",
     {"(线上测试)", &CApplicationConfig::ONLINE_TEST_SERVER_ADDR,
      &CApplicationConfig::ONLINE_TEST_SERVER_ADDR, &CApplicationConfig::EZO_APPKAY_DEVELOP}},
    {"loginButton3",
     {"(线上正式)", &CApplicationConfig::PRODUCT_SERVER_HOST, &CApplicationConfig::PRODUCT_SERVER_ADDR,
      &CApplicationConfig::EZO_APPKAY_ONLINE}},
};

// The device clouds that the Wez buttons name, each with its port.
struct WezServer {
  const char* button;
  std::string CApplicationConfig::*address;
  int CApplicationConfig::*port;  // Null for the port of the server sets.
};

constexpr WezServer kWezServers[] = {
    {"wez127", &CApplicationConfig::PRODUCT_SERVER_ADDR, nullptr},
    {"wez106", &CApplicationConfig::ONLINE_TEST_SERVER_ADDR, nullptr},
    {"wez156", &CApplicationConfig::DEVELOP_SERVER_ADDR, nullptr},
    {"wez1234", &CApplicationConfig::SECOND_TEST_WEZ_SERVER_ADDR, &CApplicationConfig::WEZ_PLATFORM_PORT},
};

void SwitchWez(const std::string& address, int port) {
  CApplicationConfig::o().SwitchWezServer(address, port);
  CDataAuth::o().SetWezAddr(address);
}

void ApplyServerSet(const ServerSet& set) {
  CApplicationConfig& config = CApplicationConfig::o();
  const std::string server = config.*set.server;
  const std::string wez = config.*set.wez;
  const std::string code = AddressCode(wez, kWezPort);
  config.SwitchServerSet(server, code, config.*set.cameraKey);
  CDataAuth::o().SetServerAddr(server);
  CLog::Debug(server + ":" + config.SERVER_ADDR_CODE);
  Screens::Pop();
  SwitchWez(wez, kWezPort);
}

// Adds the switcher's test devices to the first room of the current home's first floor.
class CDataRobotData : public CUserDataModule<CDataRobotData> {
 public:
  CDataRobotData() : CUserDataModule("CDataRobot") {}

  // One add of a device at a time: a second tap while the first is on its way, once the busy indicator has
  // given up on a slow server, would add the same test device twice. Every request is answered, with the
  // network's code at its time-out, so the key comes back.
  void AddRobot(const std::string& serialno, const std::string& deviceType) {
    const HousePtr home = CDataMainData::o().currentHome();
    if (!home || home->layers.empty() || home->layers.front()->homeGrids.empty()) return;
    if (!_adding.insert(serialno).second) return;
    Request(CAppRequestUrlConfig::adddevice,
            {{"homeGridId", home->layers.front()->homeGrids.front()->_id},
             {"deviceType", deviceType},
             {"serialno", serialno},
             {"deviceKey", serialno}},
            Bind(&CDataRobotData::OnAdded, serialno), Busy::Shown);
  }

 private:
  void OnAdded(const std::string& serialno, const Json& reply) {
    _adding.erase(serialno);
    if (CNetReturn::Succeeded(reply, {.error = false}) && json::Object(reply).contains("data")) {
      Tips::Show("添加成功");
    }
  }

  std::set<std::string> _adding;  // The serial numbers of the adds on their way.
};

class SwitcherView : public QELSuperScene {
  void InitEvent() override {
    AddGlobalEventListener(CDataConsts::KDataAddPic, Bind(&SwitcherView::ShowPhoto));
    AddGlobalEventListener(KDataPicMsghhh, Bind([this](const EventContext& event) {
                             if (const int* size = event.DataIf<int>()) {
                               SetText("loginButton/title", std::to_string(*size) + "______sss_______");
                             }
                           }));
  }

  void InitView() override {
    const CApplicationConfig& config = CApplicationConfig::o();
    for (const auto& [button, set] : kServerSets) {
      SetText(std::string(button) + "/title", config.*set.server + set.caption);
      OnClick(button, Unowned([&set] { ApplyServerSet(set); }));
    }
    for (const WezServer& wez : kWezServers) {
      OnClick(wez.button, Unowned([&wez] {
                const CApplicationConfig& settings = CApplicationConfig::o();
                SwitchWez(settings.*wez.address, wez.port ? settings.*wez.port : kWezPort);
                Screens::Pop();
              }));
    }
    OnClick("switchButton", Bind([this] {
              CApplicationConfig::o().SwitchServer(_serverInput.text());
              Screens::Pop();
            }));
    OnClick("wezButton", Bind([this] {
              SwitchWez(_wezInput.text(), kWezPort);
              Screens::Pop();
            }));
    OnClick("shop", [] {
      CApplicationConfig::o().SwitchMallServer(CApplicationConfig::o().TEST_MALL_SERVER, kTestMallPort);
      Screens::Pop();
    });
    OnClick("btnbox",
            [] { CDataRobotData::o().AddRobot(CApplicationConfig::o().TEST_ROBOT_SERIAL, "robot"); });
    OnClick("btnwif", [] { CDataRobotData::o().AddRobot("mirror_002", "mirror"); });
    OnClick("screen", [] { CDataRobotData::o().AddRobot("screen_001", "screen"); });
    OnClick("uploadimg", Bind(&SwitcherView::OpenInfraredTest));
  }

  // The code server's page, which hands its codes to the device whose address was typed.
  void OpenInfraredTest() {
    CDataWebView& page = CDataWebView::o();
    page.setUrl("http://" + CApplicationConfig::o().IR_CODE_SERVER_ADDR + kIrCodePage);
    page.setHeight(WebViewHeightManager::_GetWebViewTopByNavigationBarHeight(kIrTitleBar));
    Screens::Enter(screen::CModuleMessageWebView, _deviceInput.text());
  }

  void ShowPhoto(const EventContext& event) {
    const std::string* jpeg = event.DataIf<std::string>();
    if (!jpeg) return;
    SetText("loginButton2/title", std::to_string(jpeg->size()));
    if (const ui::PicturePtr picture = ui::Picture::Decode(*jpeg)) {
      Child<ui::Loader>("photo").SetPicture(picture->Scaled(kPhotoSize, kPhotoSize));
    }
  }

  ui::Input& _deviceInput = Child<ui::Input>("irAddressText");
  ui::Input& _serverInput = Child<ui::Input>("serverText");
  ui::Input& _wezInput = Child<ui::Input>("wezText");
};

}  // namespace

void BindSwitcherScreen() {
  BindScreen<SwitcherView>(screen::CModuleSwitcher, {"index", "按钮页面"});
}

}  // namespace domovane
