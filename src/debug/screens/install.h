// Joins the debug tools to the app.
#pragma once

namespace domovane::debug {

void Install();

}  // namespace domovane::debug
