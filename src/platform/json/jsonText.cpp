// Json to and from text: the only file that includes the JSON library, whose header is slow to
// compile.

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

#include "platform/json/json.hpp"

namespace vantoro {
namespace {

using Document = nlohmann::json;

/// Values are copied and destroyed by recursion, so hostile nesting must not get in: a value may
/// lie inside this many others at most.
constexpr int deepestNesting = 100;

}  // namespace

/// Reads the members directly, to tell whole numbers from the others.
struct Json::Writer {
  static Document toDocument(const Json& value) {
    switch (value.kind_) {
      case Kind::null: break;
      case Kind::boolean: return value.integer_ != 0;
      case Kind::integer: return value.integer_;
      case Kind::real: return value.real_;
      case Kind::string: return value.text_;
      case Kind::array: {
        Document list = Document::array();
        for (const Json& item : value.items_) list.push_back(toDocument(item));
        return list;
      }
      case Kind::object: {
        Document record = Document::object();
        for (const auto& [key, member] : value.members_) record[key] = toDocument(member);
        return record;
      }
    }
    return nullptr;
  }

  static std::string toText(const Document& document, int indent = -1) {
    return document.dump(indent, ' ', false, Document::error_handler_t::replace);
  }

  /// The same text as the library's, without a copy of the whole document in its form. Numbers
  /// with a fraction, and strings with anything to escape or to check, are still the library's.
  static void writeCompact(const Json& value, std::string& text) {
    switch (value.kind_) {
      case Kind::null: text += "null"; return;
      case Kind::boolean: text += value.integer_ != 0 ? "true" : "false"; return;
      case Kind::integer: text += std::to_string(value.integer_); return;
      case Kind::real: text += toText(value.real_); return;
      case Kind::string: writeString(value.text_, text); return;
      case Kind::array: {
        text += '[';
        for (const Json& item : value.items_) {
          if (&item != value.items_.data()) text += ',';
          writeCompact(item, text);
        }
        text += ']';
        return;
      }
      case Kind::object: {
        text += '{';
        for (const auto& [key, member] : value.members_) {
          if (&key != &value.members_.front().key) text += ',';
          writeString(key, text);
          text += ':';
          writeCompact(member, text);
        }
        text += '}';
        return;
      }
    }
  }

  /// Text that is all ASCII, such as a record written as text, is escaped here, as the library
  /// escapes it; anything else goes to the library, which checks and mends its UTF-8.
  static void writeString(const std::string& string, std::string& text) {
    constexpr std::string_view digits = "0123456789abcdef";
    const bool isAscii = std::ranges::all_of(
        string, [](char letter) { return static_cast<unsigned char>(letter) < 0x80; });
    if (!isAscii) {
      text += toText(string);
      return;
    }
    text += '"';
    for (const char letter : string) {
      switch (letter) {
        case '"': text += "\\\""; break;
        case '\\': text += "\\\\"; break;
        case '\b': text += "\\b"; break;
        case '\f': text += "\\f"; break;
        case '\n': text += "\\n"; break;
        case '\r': text += "\\r"; break;
        case '\t': text += "\\t"; break;
        default:
          if (static_cast<unsigned char>(letter) < 0x20) {
            text += "\\u00";
            text += digits[letter / 16];
            text += digits[letter % 16];
          } else {
            text += letter;
          }
      }
    }
    text += '"';
  }
};

/// Builds the value as the library reads the text, without a tree of the library's own. Each record
/// is sorted once, when it closes.
struct Json::Reader {
  struct Level {
    bool isObject = false;
    std::vector<Json> items;
    std::vector<Member> members;
    std::string key;
  };

  std::vector<Level> open;
  std::optional<Json> result;

  bool put(Json value) {
    if (std::ssize(open) > deepestNesting) return false;
    if (open.empty()) {
      result = std::move(value);
    } else if (Level& level = open.back(); level.isObject) {
      level.members.push_back({std::move(level.key), std::move(value)});
    } else {
      level.items.push_back(std::move(value));
    }
    return true;
  }
  bool start(bool isObject) {
    if (std::ssize(open) > deepestNesting) return false;
    open.push_back({.isObject = isObject});
    return true;
  }
  Level finish() {
    Level level = std::move(open.back());
    open.pop_back();
    return level;
  }

  // What the library calls, by its names.
  // NOLINTBEGIN(readability-identifier-naming)
  bool null() { return put(Json()); }
  bool boolean(bool flag) { return put(Json(flag)); }
  bool number_integer(std::int64_t number) { return put(Json(number)); }
  bool number_unsigned(std::uint64_t number) {
    const bool isTooLarge = number > static_cast<std::uint64_t>(INT64_MAX);
    return put(isTooLarge ? Json(static_cast<double>(number))
                          : Json(static_cast<std::int64_t>(number)));
  }
  bool number_float(double number, const std::string&) { return put(Json(number)); }
  bool string(std::string& text) { return put(Json(std::move(text))); }
  bool binary(Document::binary_t&) { return false; }
  bool start_object(std::size_t) { return start(true); }
  bool key(std::string& name) {
    open.back().key = std::move(name);
    return true;
  }
  bool end_object() { return put(sortedObject(finish().members, /*keepsNull=*/true)); }
  bool start_array(std::size_t) { return start(false); }
  bool end_array() {
    Json list = array();
    list.items_ = finish().items;
    return put(std::move(list));
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) {
    return false;
  }
  // NOLINTEND(readability-identifier-naming)
};

std::optional<Json> Json::parse(std::string_view text) {
  Reader reader;
  if (!Document::sax_parse(text, &reader)) return {};
  return std::move(reader.result);
}

std::string Json::dump() const {
  std::string text;
  Writer::writeCompact(*this, text);
  return text;
}

}  // namespace vantoro
