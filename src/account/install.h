// Joins the account feature to the app.
#pragma once

namespace domovane::account {

void Install();

}  // namespace domovane::account
