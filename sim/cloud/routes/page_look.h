// The look of the pages that the simulator serves to the app's web view: the app's own page, white cards and
// its text, measured in units of the stage (750 wide), so that a page scales with the view as a screen does.
#pragma once

#include <string>
#include <string_view>

namespace domovane::sim::page {

// A whole page. `body` is HTML; `script` runs once the body is there.
std::string Document(std::string_view title, std::string_view body, std::string_view script = {});

// The card at the top: a glyph of the icon font in a tinted disc, the title and a line beneath it.
std::string Hero(std::string_view icon, std::string_view title, std::string_view lead);
// A white card of HTML.
std::string Card(std::string_view html);
// A card of numbered rows, one for each line of `lines`; words in “quotes” stand out as what to say.
std::string Steps(std::string_view lines);
// A row of a card: a glyph, a name with a line beneath it, and something at its end.
std::string Row(std::string_view icon, std::string_view name, std::string_view detail, std::string_view end);
// Grey words beneath the cards.
std::string Foot(std::string_view text);

}  // namespace domovane::sim::page
