// Joins the home screen, and the screens that edit houses and rooms, to the app.
#pragma once

namespace domovane::home {

void Install();

}  // namespace domovane::home
