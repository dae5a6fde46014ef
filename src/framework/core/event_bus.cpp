#include "framework/core/event_bus.h"

namespace domovane {

void Broadcast(std::string_view type, std::any data) {
  CEventBus::o().DispatchEvent(type, std::move(data));
}

void Broadcast(std::string_view type, const char* text) {
  CEventBus::o().DispatchEvent(type, text);
}

}  // namespace domovane
