// A regular expression that a user typed.
#pragma once

#include <memory>
#include <string_view>

class QRegularExpression;

namespace domovane {

// It works on characters, not bytes. A text that is no valid expression stands for itself.
class Pattern {
 public:
  explicit Pattern(std::string_view expression);
  ~Pattern();

  bool FoundIn(std::string_view text) const;

 private:
  std::unique_ptr<QRegularExpression> _expression;
};

}  // namespace domovane
