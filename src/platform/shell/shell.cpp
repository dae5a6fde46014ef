#include "platform/shell/shell.h"

#include <QDesktopServices>
#include <QUrl>

#include "base/singleton.h"
#include "platform/engine/timers.h"

namespace domovane::shell {
namespace {

struct Link : Singleton<Link> {
  Host* host = nullptr;
  Receiver receiver;
};

}  // namespace

Host::~Host() {
  if (Link* link = Link::existing(); link && link->host == this) link->host = nullptr;
}

void SetHost(Host* host) {
  Link::o().host = host;
}

Platform CurrentPlatform() {
  const Host* host = Link::o().host;
  return host ? host->platform() : Platform::Desktop;
}

void OpenUrl(const std::string& url) {
  if (Host* host = Link::o().host) {
    host->OpenUrl(url);
  } else {
    QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
  }
}

Value Object::Call(std::string_view method, const Arguments& arguments) const {
  if (CurrentPlatform() != Platform::Android) return {};
  return Link::o().host->Call(_className, method, arguments);
}

void SetReceiver(Receiver receiver) {
  Link::o().receiver = std::move(receiver);
}

void SendMessage(std::string method, std::string argument) {
  FrameQueue::o().Post(Unowned([method = std::move(method), argument = std::move(argument)] {
    Link::o().receiver(method, argument);
  }));
}

}  // namespace domovane::shell
