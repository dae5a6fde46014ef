// What the tests of the start-up check share.
#pragma once

#include "framework/assets/tables.h"
#include "framework/config/application_config.h"
#include "sim/cloud/updates.h"
#include "tests/support/journey.h"

namespace domovane {

class UpdateJourney : public Journey {
 protected:
  static constexpr char kCannotConnect[] = "text=连接失败，请检查您的网络或更换网络后重新连接。";
  static constexpr char kFilesFailed[] = "text=部分文件更新失败，请检查网络或更换网络后重新连接。";
  static constexpr char kConfirm[] = "content/confirmButton";

  sim::Updates& updates() { return sim().Get<sim::Updates>(); }
  static CApplicationConfig& config() { return CApplicationConfig::o(); }

  // The tables are loaded when the check is over.
  static bool CheckIsOver() { return !ServerDataCenter::o().Provinces().empty(); }
  bool CheckEnds() { return WaitFor(CheckIsOver); }

  int RequestsEndingIn(std::string_view end) {
    return std::ranges::count_if(cloud().received(),
                                 [&](const auto& request) { return request.route.ends_with(end); });
  }
};

}  // namespace domovane
