// The estate services: the property company's pages for the user's community.
#pragma once

namespace domovane::estate {

void Install();

}  // namespace domovane::estate
