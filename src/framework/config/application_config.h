// The app's one configuration: its settings, listed in settings.def, and a few run-time values.
#pragma once

#include <stdexcept>
#include <string>

#include "base/json.h"
#include "base/singleton.h"
#include "framework/config/editions.h"

namespace domovane {

// Its message is one line, fit to show to whoever wrote the settings.
struct SettingsError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class CApplicationConfig : public Singleton<CApplicationConfig> {
 public:
  using Flag = bool;
  using Text = std::string;
  using Number = int;
  using Port = int;

  static constexpr int DESIGN_WIDTH = 750;
  static constexpr int DESIGN_HEIGHT = 1334;
  static constexpr char UPDATE_RESOURCE_PATH[] = "update/";
  static constexpr char NOT_UPDATE_RESOURCE_PATH[] = "notupdate/";

  CApplicationConfig() { DeriveUnset(); }

  // Sets the named settings, on top of those of earlier calls. Both throw SettingsError.
  void Apply(const JsonObject& settings);
  void ApplyFile(const std::string& path);
  // What those calls have set, whatever became of the fields since.
  const JsonObject& given() const { return _given; }

  // The row of PACKAGE_NAME in the editions table: what sets this edition apart.
  const Edition& edition() const { return FindEdition(PACKAGE_NAME); }
  bool Isbath1App() const { return edition().isBath; }
  bool IsSchoolApp() const { return edition().isSchool; }

#define SETTING(kind, name, fallback) kind name = fallback;
#include "framework/config/settings.def"
#undef SETTING

  // What is learnt while the app runs, each by one setter so that who changes it can be found.
  void SetIpv6(bool onIpv6) {
    isIpv6 = onIpv6 ? 1 : 0;
  }
  void SetEZOAccessToken(std::string token) {
    EZOAccessToken = std::move(token);
  }
  // The debug switcher's choices. They take effect at the next connection.
  void SwitchServer(std::string address) {
    SERVER_ADDR = HTTP_SERVER_ADDR = std::move(address);
  }
  void SwitchServerSet(std::string address, std::string code, std::string cameraKey) {
    SwitchServer(std::move(address));
    if (!code.empty()) SERVER_ADDR_CODE = std::move(code);
    EZO_APPKEY = std::move(cameraKey);
  }
  void SwitchWezServer(std::string address, int port) {
    WEZ_SERVER_ADDR = std::move(address);
    WEZ_SERVER_PORT = port;
  }
  void SwitchMallServer(std::string address, std::string port) {
    MALL_SERVER = std::move(address);
    MALL_SERVER_PORT = std::move(port);
  }
  // The server may say that the store is reviewing this version; the setting cannot be turned off again.
  void EnterStoreReview() {
    IS_APPSTORE_REWVIEW = true;
  }

  int STAGE_WIDTH = 0;  // Both are 0 until the stage is fitted to the screen.
  int STAGE_HEIGHT = 0;
  int DEVICE_STATUSBAR_HEIGHT = 0;
  int isIpv6 = -1;  // 1 or 0 once the shell has checked the network.
  std::string EZOAccessToken;

 private:
  void Set(std::string_view key, const Json& value);
  void Validate() const;
  void DeriveUnset();

  JsonObject _given;
};

}  // namespace domovane
