// The one dispatcher through which modules and views talk to each other.
#pragma once

#include "base/events.h"
#include "base/singleton.h"

namespace domovane {

class CEventBus : public EventDispatcher, public Singleton<CEventBus> {
 public:
  // In debug builds, shows which events still have listeners that a logout should have removed.
  void CheckNotUnregisterEvent() const;
  // How the report is shown. The toast lies a layer above, and the engine's start sets it; unset, the
  // report goes to the log.
  static void SetReportShow(void (*show)(std::string_view text));
};

// Short for CEventBus::o().DispatchEvent(...).
void Broadcast(std::string_view type, std::any data = {});
void Broadcast(std::string_view type, const char* text);

}  // namespace domovane
