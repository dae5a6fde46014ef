// Joins the pickers that every automation editor shares to the app.
#pragma once

namespace domovane::editing {

void Install();

}  // namespace domovane::editing
