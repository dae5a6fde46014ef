#include "home/model/services/service_request.h"

#include "framework/dialogs/tips.h"

namespace domovane {

bool SucceededOrToast(const ResponseStatus& reply) {
  if (!reply.ok()) Tips::Show(reply.errorText());
  return reply.ok();
}

void RequestThen(std::string_view route, JsonObject body, OnSuccess success) {
  const auto onReply = [success](const Json& reply) {
    if (!SucceededOrToast(ResponseStatus(reply))) return;
    if (!success.toast.empty()) Tips::Show(success.toast);
    if (!success.event.empty()) Broadcast(success.event);
  };
  EventCollection::Request(route, std::move(body), Unowned(onReply), true);
}

}  // namespace domovane
