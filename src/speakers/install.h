// Joins the speakers feature to the app.
#pragma once

namespace domovane::speakers {

void Install();

}  // namespace domovane::speakers
