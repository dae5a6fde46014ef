/*
 * Sends a request and, once it succeeds, shows the toast and then raises the event, skipping
 * whichever is empty.
 */
#include "home/model/services/service_request.h"

#include "framework/dialogs/tips.h"
#include "net/net_return.h"

namespace domovane {

void RequestThen(std::string_view route, JsonObject body, OnSuccess success) {
  // The copied views still point at the caller's text when the reply comes.
  const auto onReply = [success](const Json& reply) {
    if (!CNetReturn::SucceededOrToast(ResponseStatus(reply))) return;
    if (!success.toast.empty()) Tips::Show(success.toast);
    if (!success.event.empty()) Broadcast(success.event);
  };
  EventCollection::Request(route, std::move(body), Unowned(onReply), Busy::Shown);
}

}  // namespace domovane
