#include "platform/text/pattern.h"

#include <QRegularExpression>

namespace domovane {

Pattern::Pattern(std::string_view expression)
    : _expression(std::make_unique<QRegularExpression>(QString::fromUtf8(expression))) {
  if (!_expression->isValid()) _expression->setPattern(QRegularExpression::escape(_expression->pattern()));
}

Pattern::~Pattern() = default;

bool Pattern::FoundIn(std::string_view text) const {
  return _expression->match(QString::fromUtf8(text)).hasMatch();
}

}  // namespace domovane
