// Joins the media panels to the app.
#pragma once

namespace domovane::media {

void Install();

}  // namespace domovane::media
