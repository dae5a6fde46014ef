// Joins the code-learning pages to the app.
#pragma once

namespace domovane::learning {

void Install();

}  // namespace domovane::learning
