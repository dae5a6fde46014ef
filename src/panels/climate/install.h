// Joins the climate panels to the app.
#pragma once

namespace domovane::climate {

void Install();

}  // namespace domovane::climate
