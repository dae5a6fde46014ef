// The one check that callers run on a reply before they use it. Its three names are three rules for
// what counts as a success; each shows a failure as the caller asks.
#pragma once

#include "framework/core/response.h"

namespace domovane {

// What a check shows. The defaults are what nearly every caller wants.
struct ReplyTips {
  bool success = false;  // NotFailed only: the text of a success that came without a code
  bool error = true;     // the text of a failure, as a tip
  bool dialog = false;   // the text of a failure in a dialog that waits for the user, in place of the tip
  bool reason = false;   // Succeeded only: a time-out shows its own reason rather than a word on the network
};

struct CNetReturn {
  // Only code 200 succeeds: a reply without a code is a failure. A failure without a text shows nothing.
  static bool Succeeded(const Json& reply, ReplyTips tips = {});

  // A failure needs a code other than 200: a typed reply without a code is a success.
  static bool NotFailed(const ResponseStatus& reply, ReplyTips tips = {});

  // Only code 200 succeeds, and a failure always says why in a tip: in words of its own when the reply
  // has none.
  static bool SucceededOrToast(const ResponseStatus& reply);

  // The handler of a request whose reply matters only when it fails.
  static void ToastFailure(const Json& reply) { Succeeded(reply); }
};

}  // namespace domovane
