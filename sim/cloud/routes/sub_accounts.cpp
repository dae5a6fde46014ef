// Taking another account as one's sub-account, by the code that it shows.

#include <algorithm>

#include "sim/simulator.h"

namespace domovane::sim {

void InstallSubAccounts(Simulator& sim) {
  sim.cloud().On("connector.userEntryHandler.addSonAccount", [](Call& call) {
    call.Required("time");
    call.Required("sign");
    const Json mobile(call.Required("mobile"));
    JsonArray& bound = call.account().List("subAccounts");
    if (std::ranges::count(bound, mobile) > 0) throw Refusal{kBadRequest, "该账号已经是您的子账号"};
    bound.push_back(mobile);
  });
}

}  // namespace domovane::sim
