#include "sim/devices/serial_bridge.h"

namespace domovane::sim {

// Its four custom properties in the order that the app reads them: baud rate, data bits, stop bits, parity.
// The bridge keeps what it is told to set, as any device without a reaction does, and reports it back.
bool DescribeSerialBridge(Call& call) {
  if (call.Text("e_model") != "wifi485dev") return false;
  const auto custom = [](const char* name, JsonArray values) {
    return JsonObject{{"enName", name}, {"enum", std::move(values)}};
  };
  JsonArray customs{custom("Baudrate", {"2400", "4800", "9600", "19200", "38400", "57600", "115200"}),
                    custom("datalength", {"7", "8"}), custom("stopmark", {"1", "2"}),
                    custom("datacheck", {"0", "1", "2"})};
  call.Reply(JsonObject{{"properties", JsonObject{{"customs", std::move(customs)}}}});
  return true;
}

}  // namespace domovane::sim
