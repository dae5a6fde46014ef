// Smart locks: their service, panel and password pages.
#pragma once

namespace domovane::locks {

void Install();

}  // namespace domovane::locks
