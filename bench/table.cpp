/*
 * Turns figures into tab-separated lines and back, and gathers them in a table that prints as
 * aligned columns. Line and FromLine must agree on the order of the fields.
 */
#include <fmt/core.h>

#include <algorithm>

#include "base/text.h"
#include "bench/figures.h"

namespace domovane::bench {

std::string Figure::Line() const {
  return fmt::format("figure\t{}\t{}\t{}\t{}\t{}", name, measured, target,
                     !holds   ? "?"
                     : *holds ? "1"
                              : "0",
                     note);
}

std::optional<Figure> Figure::FromLine(const std::string& line) {
  const std::vector<std::string> fields = text::Split(line, "\t");
  // Exactly six fields are accepted, so a tab inside a name or note makes the line unreadable
  // here.
  if (fields.size() != 6 || fields[0] != "figure") return std::nullopt;
  Figure figure{fields[1], fields[2], fields[3], std::nullopt, fields[5]};
  // A "?" leaves the verdict unset, which is not the same as false.
  if (fields[4] != "?") figure.holds = fields[4] == "1";
  return figure;
}

void Table::Add(Figure figure) {
  _figures.push_back(std::move(figure));
}

// Gives a copy of the earliest added figure when several share the name.
std::optional<Figure> Table::Find(const std::string& name) const {
  const auto found = std::ranges::find(_figures, name, &Figure::name);
  return found == _figures.end() ? std::nullopt : std::optional(*found);
}

void Table::Print() const {
  constexpr int kWidest = 84;
  // Starting from 10 leaves room for the nine letters of "not taken"; a longest value of 30 bytes
  // gives a column of 32.
  std::size_t measuredWidth = 10;
  for (const Figure& figure : _figures) measuredWidth = std::max(measuredWidth, figure.measured.size() + 2);
  // Byte counts overstate the width of "×" and "≤": enough that no column runs into the next.
  fmt::print("\n{:<6}{:<{}}  {:<{}}{}\n", "", "figure", kWidest, "measured", measuredWidth, "target");
  for (const Figure& figure : _figures) {
    const char* verdict = !figure.holds ? "?" : *figure.holds ? "ok" : "SHORT";
    fmt::print("{:<6}{:<{}}  {:<{}}{}\n", verdict, figure.name, kWidest,
               figure.measured.empty() ? "not taken" : figure.measured, measuredWidth, figure.target);
    if (!figure.note.empty()) fmt::print("{:<6}{:<{}}  ({})\n", "", "", kWidest, figure.note);
  }
}

}  // namespace domovane::bench
