/*
 * Builds HTML pages as plain strings, with no state between calls. The small builders return
 * fragments, which a caller joins and passes to Document as the body; Document adds the style
 * sheet that gives their class names a meaning, so a fragment has its look only inside such a
 * page. Steps splits its text into lines, passes each through MarkSayings and wraps the rows in a
 * Card, whereas the result of Row still has to be put into one. Arguments go into the markup
 * unchanged, so a caller that wants a literal "<" or "&" must escape it first.
 */
#include "sim/cloud/routes/page_look.h"

#include <fmt/format.h>

namespace domovane::sim::page {
namespace {

// One unit, --u, is one unit of the stage: the view's width over 750.
constexpr char kStyle[] = R"(
:root { --u: calc(100vw / 750); }
* { box-sizing: border-box; }
html { -webkit-text-size-adjust: none; }
body {
  margin: 0; background: #f3f5f8; color: #161b22;
  font-family: 'Noto Sans CJK SC', sans-serif; font-size: calc(30 * var(--u)); line-height: 1.6;
}
main { padding: calc(32 * var(--u)) calc(32 * var(--u)) calc(48 * var(--u)); }
.card { background: #fff; border-radius: calc(28 * var(--u)); padding: calc(8 * var(--u)) calc(32 * var(--u));
        margin-bottom: calc(24 * var(--u)); }
.hero { display: flex; align-items: center; gap: calc(24 * var(--u)); padding: calc(32 * var(--u)); }
h1 { margin: 0; font-size: calc(34 * var(--u)); line-height: 1.4; }
.lead { color: #5c6673; font-size: calc(28 * var(--u)); }
.icon { font-family: 'Material Icons'; font-weight: normal; font-style: normal; line-height: 1;
        letter-spacing: normal; text-transform: none; white-space: nowrap; font-feature-settings: 'liga'; }
.disc { flex: none; display: flex; align-items: center; justify-content: center; border-radius: 50%;
        width: calc(88 * var(--u)); height: calc(88 * var(--u)); font-size: calc(48 * var(--u));
        background: rgba(22, 104, 220, 0.13); color: #1668dc; }
.row { display: flex; align-items: center; gap: calc(24 * var(--u)); min-height: calc(112 * var(--u));
       padding: calc(16 * var(--u)) 0; border-top: calc(2 * var(--u)) solid #e1e5eb; }
.card > .row:first-child, .card > a:first-child > .row { border-top: 0; }
.card > a { display: block; color: inherit; }
.row .grow { flex: 1; min-width: 0; }
.row .detail { color: #5c6673; font-size: calc(24 * var(--u)); }
.row .end { color: #1668dc; font-weight: bold; white-space: nowrap; }
.step { align-items: flex-start; padding: calc(24 * var(--u)) 0; }
.num { flex: none; display: flex; align-items: center; justify-content: center; border-radius: 50%;
       width: calc(48 * var(--u)); height: calc(48 * var(--u)); font-size: calc(24 * var(--u)); font-weight: bold;
       background: rgba(22, 104, 220, 0.13); color: #1668dc; }
.say { color: #1668dc; }
.foot { margin: calc(8 * var(--u)) calc(8 * var(--u)) 0; color: #5c6673; font-size: calc(24 * var(--u)); }
a { color: #1668dc; text-decoration: none; }
p { margin: calc(16 * var(--u)) 0; }
)";

// “words” as what to say to the speaker.
std::string MarkSayings(std::string_view line) {
  // Each of these quotes takes several bytes in UTF-8, so the code below steps over them by their
  // size and not by one.
  constexpr std::string_view kOpen = "“", kClose = "”";
  std::string marked;
  while (!line.empty()) {
    const std::size_t open = line.find(kOpen);
    // The search for the closing quote starts at the opening one, so a stray closing quote earlier
    // in the line is ignored. Without an opening quote this becomes npos too, and the single test
    // below covers both cases.
    const std::size_t close = open == std::string_view::npos ? open : line.find(kClose, open);
    if (close == std::string_view::npos) break;
    marked.append(line.substr(0, open)).append("<span class=\"say\">");
    // The length takes in both quotes, so they are coloured along with the words.
    marked.append(line.substr(open, close + kClose.size() - open)).append("</span>");
    line.remove_prefix(close + kClose.size());
  }
  // What follows the last full pair is added as it is, including an opening quote that is never
  // closed.
  return marked.append(line);
}

}  // namespace

// The style sheet goes in as an argument because its braces would be read as placeholders in the
// format string. The script stands after the main element, so it can find the body's elements when
// it runs.
std::string Document(std::string_view title, std::string_view body, std::string_view script) {
  return fmt::format(
      "<!DOCTYPE html><html lang=\"zh-CN\"><head><meta charset=\"utf-8\">"
      "<meta name=\"viewport\" content=\"width=device-width,initial-scale=1\"><title>{}</title>"
      "<style>{}</style></head><body><main>{}</main><script>{}</script></body></html>",
      title, kStyle, body, script);
}

std::string Hero(std::string_view icon, std::string_view title, std::string_view lead) {
  return fmt::format(
      "<div class=\"card hero\"><span class=\"disc icon\">{}</span><div><h1>{}</h1><div "
      "class=\"lead\">{}</div>"
      "</div></div>",
      icon, title, lead);
}

std::string Card(std::string_view html) {
  return fmt::format("<div class=\"card\">{}</div>", html);
}

// Numbers the lines from 1. An empty text gives an empty card, and a blank line between others
// still takes a number.
std::string Steps(std::string_view lines) {
  std::string rows;
  for (int number = 1; !lines.empty(); ++number) {
    // The last line may lack a line break; find then gives npos, which is cut to the length of the
    // text.
    const std::size_t end = std::min(lines.find('\n'), lines.size());
    rows +=
        fmt::format("<div class=\"row step\"><span class=\"num\">{}</span><div class=\"grow\">{}</div></div>",
                    number, MarkSayings(lines.substr(0, end)));
    // Drops the line and its break, but no more than is left. For "a\nb" the first round removes
    // two characters and the second one, which ends the loop; a break at the very end adds no
    // further row.
    lines.remove_prefix(std::min(end + 1, lines.size()));
  }
  return Card(rows);
}

// All four cells are written even when a text is empty, so the row keeps its structure.
std::string Row(std::string_view icon, std::string_view name, std::string_view detail, std::string_view end) {
  return fmt::format(
      "<div class=\"row\"><span class=\"disc icon\">{}</span><div class=\"grow\"><div>{}</div>"
      "<div class=\"detail\">{}</div></div><div class=\"end\">{}</div></div>",
      icon, name, detail, end);
}

std::string Foot(std::string_view text) {
  return fmt::format("<p class=\"foot\">{}</p>", text);
}

}  // namespace domovane::sim::page
