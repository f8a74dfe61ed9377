// Json to and from text: the only file that includes the JSON library, whose header is slow to
// compile.

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

#include "platform/json/json.hpp"

namespace vantoro {
namespace {

using Document = nlohmann::json;

/// Values are copied and destroyed by recursion, so hostile nesting must not get in.
constexpr int deepestNesting = 100;

std::optional<Json> fromDocument(const Document& document, int depth) {
  if (depth > deepestNesting) return {};
  if (document.is_structured()) {
    Json result = document.is_array() ? Json::array() : Json::object();
    for (auto child = document.begin(); child != document.end(); ++child) {
      std::optional<Json> value = fromDocument(*child, depth + 1);
      if (!value) return {};
      if (document.is_array()) {
        result.append(std::move(*value));
      } else {
        result.edit(child.key()) = std::move(*value);
      }
    }
    return result;
  }
  if (document.is_string()) return Json(document.get<std::string>());
  if (document.is_boolean()) return Json(document.get<bool>());
  const bool isTooLarge = document.is_number_unsigned() && document.get<std::int64_t>() < 0;
  if (document.is_number_integer() && !isTooLarge) return Json(document.get<std::int64_t>());
  if (document.is_number()) return Json(document.get<double>());
  return Json();
}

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

std::optional<Json> Json::parse(std::string_view text) {
  const Document document = Document::parse(text, nullptr, /*allow_exceptions=*/false);
  if (document.is_discarded()) return {};
  return fromDocument(document, 0);
}

std::string Json::dump() const {
  std::string text;
  Writer::writeCompact(*this, text);
  return text;
}

}  // namespace vantoro
