/*
 * Translates the app's bracket markup into the small HTML that Qt's styled text reads, and turns
 * the Qt signals of a typed input into scene events. Markup is cut into tokens; what lies between
 * them is escaped as plain text, so HTML in the input is shown and not interpreted.
 */
#include "platform/ui/text.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QRegularExpression>

#include "platform/ui/internal/items.h"
#include "platform/ui/internal/scene.h"

namespace domovane::ui {
namespace {

// Qt's Text.StyledText.
constexpr int kStyledText = 4;

// Escaping comes first, or the tags and entities added after it would be escaped too. A pair of
// spaces becomes a space and a non-breaking one, because styled text would otherwise collapse
// them.
QString Literal(const QString& text) {
  return text.toHtmlEscaped().replace('\n', "<br>").replace("  ", " &nbsp;");
}

QString ToTag(const QRegularExpressionMatch& match) {
  if (match.hasCaptured("escaped")) return Literal(match.captured("escaped"));
  if (match.hasCaptured("color")) {
    return "<font color=\"" + Scene::Get().library().Color(match.captured("color")).name() + "\">";
  }
  if (match.hasCaptured("url")) return "<a href=\"" + match.captured("url") + "\">";
  // The bracket names are swapped for HTML ones: "/color" gives a closing font tag, "/url" a
  // closing anchor, and "b" passes unchanged.
  return "<" + match.captured("plain").replace("color", "font").replace("url", "a") + ">";
}

QString ToStyledText(const QString& markup) {
  // A bracket that fits none of these forms is no token and stays as literal text: "[i]" is shown
  // as typed.
  static const QRegularExpression kToken(
      R"(\\(?<escaped>[\\\[])|\[(?:color=(?<color>#?\w+)|url=(?<url>[^\]"<>]+)|(?<plain>b|/b|/color|/url))\])");
  QString styled;
  qsizetype done = 0;
  for (const QRegularExpressionMatch& match : kToken.globalMatch(markup)) {
    styled += Literal(markup.mid(done, match.capturedStart() - done)) + ToTag(match);
    done = match.capturedEnd();
  }
  return styled + Literal(markup.mid(done));
}

}  // namespace

std::string EscapeMarkup(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    // "[b]" becomes "\[b]", which ToStyledText() turns back into the visible text "[b]". The
    // backslash is escaped too, so that one in the text cannot join a following bracket.
    if (c == '[' || c == '\\') escaped += '\\';
    escaped += c;
  }
  return escaped;
}

void Text::SetMarkup(std::string_view markup) {
  if (!liveItem()) return;
  SetText({});
  node()->markup = markup;
  Write(item(), "textFormat", kStyledText);
  Write(item(), "text", ToStyledText(ToQt(markup)));
}

void Text::SetFontSize(int size) {
  Write(liveItem(), "font.pixelSize", size);
}

double Text::textWidth() const {
  LayOut(item());
  return ReadNumber(item(), "contentWidth");
}

double Text::textHeight() const {
  LayOut(item());
  return ReadNumber(item(), "contentHeight");
}

Input::Input() : Text("Input") {
  if (!node()) return;
  QObject* context = &node()->connections;
  // Qt also signals while an input method is still composing, when the text is as it was.
  Watch(item(), "textChanged()", context, Bind([this, last = text()]() mutable {
          // The exchange runs before the settingText test, so text set by the program becomes the
          // new baseline without an event, and the user's next edit is compared with it.
          if (std::exchange(last, text()) != text() && !node()->settingText)
            Scene::Get().Emit(item(), kChanged);
        }));
  Watch(item(), "activeFocusChanged(bool)", context,
        Bind([this] { Scene::Get().Emit(item(), focused() ? kFocusIn : kFocusOut); }));
  Watch(item(), "accepted()", context, Bind([this] { Scene::Get().Emit(item(), kSubmit); }));
}

bool Input::password() const {
  return ReadFlag(item(), "password");
}

bool Input::focused() const {
  return liveItem() && item()->hasActiveFocus();
}

void Input::Focus() {
  if (!liveItem()) return;
  item()->forceActiveFocus();
  QGuiApplication::inputMethod()->show();
}

void Input::Unfocus() {
  if (liveItem()) item()->setFocus(false);
}

}  // namespace domovane::ui
