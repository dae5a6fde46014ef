#include "base/record_text.h"

#include <boost/json/basic_parser_impl.hpp>
#include <boost/json/value_stack.hpp>
#include <string>

namespace domovane::text_reading {
namespace {

using boost::json::error_code;

// The parser's events, handed to the frame where the text stands. A value that no frame opens is built as
// JSON, the way the parser builds a whole document, and handed over once it has ended.
class Handler {
 public:
  static constexpr std::size_t max_object_size = std::size_t(-1);
  static constexpr std::size_t max_array_size = std::size_t(-1);
  static constexpr std::size_t max_key_size = std::size_t(-1);
  static constexpr std::size_t max_string_size = std::size_t(-1);

  explicit Handler(Frame& root) : _frames{&root} {}

  bool on_document_begin(error_code&) { return true; }
  bool on_document_end(error_code&) { return true; }

  bool on_object_begin(error_code&) { return Begin(true); }
  bool on_object_end(std::size_t size, error_code&) {
    if (_depth == 0) return Close();
    _built.push_object(size);
    return Built();
  }
  bool on_array_begin(error_code&) { return Begin(false); }
  bool on_array_end(std::size_t size, error_code&) {
    if (_depth == 0) return Close();
    _built.push_array(size);
    return Built();
  }

  bool on_key_part(std::string_view part, std::size_t, error_code&) { return Part(part); }
  bool on_key(std::string_view key, std::size_t, error_code&) {
    if (_depth > 0) return _built.push_key(key), true;
    _frames.back()->Key(Whole(key));
    _part.clear();
    return true;
  }
  bool on_string_part(std::string_view part, std::size_t, error_code&) { return Part(part); }
  bool on_string(std::string_view text, std::size_t, error_code&) {
    if (_depth > 0) return _built.push_string(text), true;
    _frames.back()->TakeText(Whole(text));
    _part.clear();
    return true;
  }

  bool on_number_part(std::string_view, error_code&) { return true; }
  bool on_int64(std::int64_t number, std::string_view, error_code&) {
    return _depth > 0 ? (_built.push_int64(number), true) : Scalar(number);
  }
  bool on_uint64(std::uint64_t number, std::string_view, error_code&) {
    return _depth > 0 ? (_built.push_uint64(number), true) : Scalar(number);
  }
  bool on_double(double number, std::string_view, error_code&) {
    return _depth > 0 ? (_built.push_double(number), true) : Scalar(number);
  }
  bool on_bool(bool flag, error_code&) { return _depth > 0 ? (_built.push_bool(flag), true) : Scalar(flag); }
  bool on_null(error_code&) { return _depth > 0 ? (_built.push_null(), true) : Scalar(nullptr); }
  bool on_comment_part(std::string_view, error_code&) { return true; }
  bool on_comment(std::string_view, error_code&) { return true; }

 private:
  bool Begin(bool object) {
    if (_depth == 0) {
      if (std::unique_ptr<Frame> frame = _frames.back()->Open(object)) {
        _frames.push_back(frame.get());
        _owned.push_back(std::move(frame));
        return true;
      }
      _built.reset();
    }
    ++_depth;
    return true;
  }

  bool Close() {
    _frames.back()->End();
    _frames.pop_back();
    _owned.pop_back();
    return true;
  }

  // A value that was being built has ended: at the outermost, it goes to its frame.
  bool Built() {
    if (--_depth == 0) _frames.back()->Take(_built.release());
    return true;
  }

  template <class T>
  bool Scalar(T value) {
    _frames.back()->Take(Json(value));
    return true;
  }

  bool Part(std::string_view part) {
    if (_depth > 0) {
      _built.push_chars(part);
    } else {
      _part.append(part);
    }
    return true;
  }

  // A key or text that came in parts, or whole.
  std::string_view Whole(std::string_view last) {
    if (_part.empty()) return last;
    _part.append(last);
    return _part;
  }

  std::vector<Frame*> _frames;
  std::vector<std::unique_ptr<Frame>> _owned;  // Those above the root.
  int _depth = 0;                              // Of the value being built, when one is.
  boost::json::value_stack _built;
  std::string _part;
};

}  // namespace

bool Read(std::string_view text, Frame& root) {
  boost::json::parse_options options;
  options.max_depth = 64;  // As json::Parse() allows.
  boost::json::basic_parser<Handler> parser(options, root);
  error_code error;
  const std::size_t used = parser.write_some(false, text.data(), text.size(), error);
  return !error && used == text.size();
}

}  // namespace domovane::text_reading
