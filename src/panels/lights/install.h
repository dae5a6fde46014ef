// Joins the light panels to the app.
#pragma once

namespace domovane::lights {

void Install();

}  // namespace domovane::lights
