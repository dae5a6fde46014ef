// The figures, and the table that the benchmark prints them in.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace domovane::bench {

struct Figure {
  std::string name;
  std::string measured;  // empty when it could not be taken
  std::string target;
  std::optional<bool> holds;
  std::string note = {};  // how it was taken, or why it could not be

  // One line of text, and back.
  std::string Line() const;
  static std::optional<Figure> FromLine(const std::string& line);
};

class Table {
 public:
  void Add(Figure figure);
  bool Has(const std::string& name) const { return Find(name).has_value(); }
  std::optional<Figure> Find(const std::string& name) const;
  void Print() const;

 private:
  std::vector<Figure> _figures;
};

// The figures that the app in this process gives: "demo" and "growth" on the demo home ("panels" is the
// tap to each panel alone, with every panel's times), "large" on a home of 10,000 devices, "small" on one of
// 50, "web" the first web page. Each is reported as soon as it is taken.
int RunPhase(const std::string& phase);
// "panels" for the screens of these names alone, to profile a few panels' openings; all of them when empty.
int RunPanels(const std::vector<std::string>& only);

}  // namespace domovane::bench
