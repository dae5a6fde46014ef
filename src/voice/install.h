// Joins the voice assistant and its recorded commands to the app.
#pragma once

namespace domovane::voice {

void Install();

}  // namespace domovane::voice
