#include "framework/core/server_link.h"

#include "base/singleton.h"

namespace domovane {
namespace {

class NoServer : public ServerLink, public Singleton<NoServer> {
 public:
  void Request(std::string_view, JsonObject, JsonCallback callback, Busy) override {
    callback(JsonObject{{"code", ResponseStatus::kNotConnected}});
  }
  void SendMessage(std::string_view, JsonObject) override {}
  void AddEventListener(std::string_view, JsonCallback) override {}
  void RemoveEventListener(std::string_view, const JsonCallback&) override {}
};

struct LinkProvider : Singleton<LinkProvider> {
  ServerLink& (*provide)() = []() -> ServerLink& { return NoServer::o(); };
};

}  // namespace

ServerLink& ServerLink::Current() {
  return LinkProvider::o().provide();
}

void ServerLink::Provide(ServerLink& (*provider)()) {
  LinkProvider::o().provide = provider;
}

}  // namespace domovane
