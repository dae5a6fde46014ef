// The check that callers run on a reply before they use it.
#pragma once

#include "framework/core/response.h"

namespace domovane {

// Both say whether the reply is a success, and show a failure that comes with a text. The defaults are
// what nearly every caller wants.
struct CNetReturn {
  // A reply without a code is a failure; `showSuccTip` has no effect.
  static bool CheckReturn(const Json& data, bool showSuccTip = false, bool showErrorTip = true,
                          bool showErrorDialog = false);

  // A typed reply without a code is a success.
  static bool CheckReturn(const ResponseStatus& data, bool showSuccTip = false, bool showErrorTip = true,
                          bool showErrorDialog = false);
};

}  // namespace domovane
