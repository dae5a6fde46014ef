// Joins the adding of devices to the app.
#pragma once

namespace domovane::adding {

void Install();

}  // namespace domovane::adding
