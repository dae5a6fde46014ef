// The network that the user confirmed on the Wi-Fi entry page, for the set-up that follows.
#pragma once

#include <string>
#include <string_view>

#include "framework/store/data_module.h"

namespace domovane {

class CDataWifiInit : public CUserDataModule<CDataWifiInit> {
 public:
  CDataWifiInit() : CUserDataModule("CDataWifiInit") {}

  static bool HasChinese(std::string_view str);

  // Puts the network's name for "{1}" and its password for "{2}". What they hold is never read as a pattern.
  std::string Fill(std::string_view pattern) const;

  // The network that the Wi-Fi entry screen takes, for the set-up screens after it.
  void SetNetwork(std::string name, std::string passWord) {
    _username = std::move(name);
    _password = std::move(passWord);
  }
  const std::string& username() const { return _username; }  // The network's name.
  const std::string& password() const { return _password; }

 private:
  std::string _username;
  std::string _password;
};

}  // namespace domovane
