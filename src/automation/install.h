// Joins the timers and the pickers of limits and delays to the app.
#pragma once

namespace domovane::automation {

void Install();

}  // namespace domovane::automation
