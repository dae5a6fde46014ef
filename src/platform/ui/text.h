// Texts that are shown and texts that are typed.
#pragma once

#include "platform/ui/object.h"

namespace domovane::ui {

// Carries the link's address as a std::string.
inline constexpr char kLinkClick[] = "linkClick";
inline constexpr char kFocusIn[] = "focusIn";
inline constexpr char kFocusOut[] = "focusOut";
// The enter key, in a one-line input.
inline constexpr char kSubmit[] = "submit";

// Makes outside text safe to join markup.
std::string EscapeMarkup(std::string_view text);

class Text : public Object {
 public:
  static constexpr std::string_view kPrimitive = "text";

  Text() : Object("Label") {}

  // Knows [color=#rrggbb]…[/color] (or a colour of the theme),
  // [url=address]…[/url] and [b]…[/b].
  void SetMarkup(std::string_view markup);
  void SetFontSize(int size);
  // The size of the text as laid out; right as soon as the text is set.
  double textWidth() const;
  double textHeight() const;

 protected:
  explicit Text(std::string_view type) : Object(type) {}
};

// Raises kChanged for the user's edits only.
class Input : public Text {
 public:
  static constexpr std::string_view kPrimitive = "input";

  Input();

  void SetPrompt(std::string_view prompt) { Set("prompt", Json(prompt)); }
  void SetPassword(bool password) { Set("password", password); }
  void SetNumeric(bool numeric) { Set("numeric", numeric); }
  void SetMaxLength(int characters) { Set("maximumLength", characters); }
  void SetEditable(bool editable) { Set("readOnly", !editable); }
  bool password() const;

  bool focused() const;
  void Focus();
  void Unfocus();
};

}  // namespace domovane::ui
