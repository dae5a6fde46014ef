// Joins the provisioning feature to the app.
#pragma once

namespace domovane::provisioning {

void Install();

}  // namespace domovane::provisioning
