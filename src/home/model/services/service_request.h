// The usual shapes of a service's request: the busy indicator shows, and a failure becomes a toast.
#pragma once

#include <string_view>

#include "framework/core/event_collection.h"
#include "net/net_return.h"

namespace domovane {

// What follows a success. Either may be left out; both must be literals or constants.
struct OnSuccess {
  std::string_view toast;
  std::string_view event;
};

void RequestThen(std::string_view route, JsonObject body, OnSuccess success = {});

// Raises `event` with the reply's data, which is a T.
template <class T>
void RequestAndRaise(std::string_view route, JsonObject body, std::string_view event,
                     Busy busy = Busy::Shown) {
  const auto onReply = [event](const ResponseData<T>& reply) {
    if (CNetReturn::SucceededOrToast(reply)) Broadcast(event, reply.data);
  };
  EventCollection::Request<T>(route, std::move(body), Unowned(onReply), busy);
}

}  // namespace domovane
