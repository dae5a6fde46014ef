// What the set-up's step pages share beyond the mechanism: the way home, a failure's reason, the password
// check.
#pragma once

#include <string>

#include "framework/scene/guide_page.h"

namespace domovane {

// A key's action: closes every page of the set-up.
void GoHome();

// A failure page's `fill`. Without a reason the page keeps its own text.
void ShowFailure(ui::Component& page, const std::string& reason);

// Makes "checkPassword" reveal the text "password", which names the network and the password that were typed.
void OfferPasswordCheck(ui::Component& page);

}  // namespace domovane
