// The server sets that the debug switcher offers. Under the simulator every one of them is this one.
#include "sim/simulator.h"

namespace domovane::sim {

void InstallDebugServers(Simulator& sim) {
  for (const char* setting :
       {"DEVELOP_SERVER_ADDR", "ONLINE_TEST_SERVER_ADDR", "PRODUCT_SERVER_HOST", "PRODUCT_SERVER_ADDR",
        "SECOND_TEST_WEZ_SERVER_ADDR", "TEST_MALL_SERVER", "IR_CODE_SERVER_ADDR"}) {
    sim.settings()[setting] = kLoopback;
  }
}

}  // namespace domovane::sim
