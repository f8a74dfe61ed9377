#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

namespace vantoro {

/// A JSON value, for reading and writing. Nothing here throws.
///
/// Reading is tolerant, as saved files and the server's replies need: whatever is absent reads as
/// null, so look-ups chain, and a number may come as text and text as a number.
///
///     const Json save = Json::parseOrNull(text);
///     const int credits = save["wallet"]["credits"].toInt(0, maxCredits).value_or(800);
///     for (const Json& friendRecord : save["friends"].items()) ...
///
///     Json reply = Json::object({{"seats", Json::arrayOf(seats)}, {"name", name}});
///     reply.set("time", now);
///
/// Members are kept in the order of their keys. Copies are deep.
class Json {
public:
  struct Member;
  struct NumberedItem {
    int number;
    const Json& value;
  };

  // NOLINTBEGIN(google-explicit-constructor): values are written as plain literals.
  Json();
  Json(std::nullptr_t);
  Json(std::string text);
  Json(std::string_view text);
  Json(const char* text);
  /// Not-a-number and the infinities become null.
  Json(double number);
  template <std::same_as<bool> Bool>
  Json(Bool flag) : Json(Kind::boolean, flag ? 1 : 0) {}
  template <std::integral Integer>
  requires(!std::same_as<Integer, bool>) Json(Integer number)
      : Json(Kind::integer, static_cast<std::int64_t>(number)) {}
  /// Null when there is no value.
  template <class T>
  Json(const std::optional<T>& value) : Json(value ? Json(*value) : Json()) {}
  // NOLINTEND(google-explicit-constructor)

  Json(const Json& other);
  Json(Json&& other) noexcept;
  Json& operator=(Json other) noexcept;
  ~Json();

  static Json object();
  static Json object(std::initializer_list<Member> members);
  /// An object of members in any order, as set() one by one would make it: of a key that comes
  /// twice the last value counts, and null leaves the key out. For a large record, which set()
  /// builds in time that grows with the square of its size.
  static Json objectOf(std::vector<Member> members);
  static Json array(std::initializer_list<Json> items = {});
  /// An array of the elements of a list, each passed through `convert` if one is given.
  template <class List, class Convert = std::identity>
  static Json arrayOf(const List& list, Convert convert = {}) {
    Json result = array();
    if constexpr (std::ranges::sized_range<const List>) {
      result.items_.reserve(std::ranges::size(list));
    }
    for (const auto& item : list) result.items_.emplace_back(std::invoke(convert, item));
    return result;
  }

  /// Nothing for text that is not JSON, or that nests deeper than any honest document.
  static std::optional<Json> parse(std::string_view text);
  static Json parseOrNull(std::string_view text);
  /// On one line. Whole numbers have no fraction; broken UTF-8 is replaced.
  std::string dump() const;

  // What it is, strictly.

  bool isNull() const { return kind_ == Kind::null; }
  bool isBool() const { return kind_ == Kind::boolean; }
  bool isNumber() const { return kind_ == Kind::integer || kind_ == Kind::real; }
  bool isString() const { return kind_ == Kind::string; }
  bool isArray() const { return kind_ == Kind::array; }
  bool isObject() const { return kind_ == Kind::object; }
  /// An array or an object. Some writers give `[]` for an empty object.
  bool isContainer() const { return isArray() || isObject(); }

  // What it can be read as.

  /// Also from "true" and "false", and from 1 and 0 as numbers or text.
  std::optional<bool> toBool() const;
  /// Anything but null and false, for a key whose presence is the message.
  bool isTruthy() const;
  /// Also from text that is wholly a finite number.
  std::optional<double> toNumber() const;
  /// Rounded down, and brought within the bounds.
  std::optional<int> toInt(int low = std::numeric_limits<int>::min(),
                           int high = std::numeric_limits<int>::max()) const;
  std::optional<std::int64_t> toInt64() const;
  /// Also from a number.
  std::optional<std::string> toString() const;

  bool boolOr(bool fallback) const { return toBool().value_or(fallback); }
  double numberOr(double fallback) const { return toNumber().value_or(fallback); }
  int intOr(int fallback) const { return toInt().value_or(fallback); }
  std::string stringOr(std::string_view fallback = {}) const;

  // What is in it. These references last until the value is changed.

  /// The number of items or members; 0 for anything else.
  int size() const;
  bool empty() const { return size() == 0; }

  /// Null when this is no object or lacks the key.
  const Json& operator[](std::string_view key) const;
  /// The key is there and not null.
  bool has(std::string_view key) const { return !(*this)[key].isNull(); }
  /// Counted from 1: that item of an array, or the member of an object with that number as its key.
  const Json& item(int number) const;

  /// The items of an array; none for anything else.
  const std::vector<Json>& items() const&;
  std::vector<Json> items() &&;
  /// The members of an object; none for anything else.
  const std::vector<Member>& members() const&;
  std::vector<Member> members() &&;
  /// A list that may be an array or an object keyed "1", "2", ..., in rising order and without its
  /// nulls. Numbers above `limit` are left out, so that a hostile key cannot size a table.
  std::vector<NumberedItem> numberedItems(int limit = std::numeric_limits<int>::max()) const&;
  void numberedItems(int limit = 0) && = delete;
  /// The values of an array or an object, without the nulls; numbered keys come first, in order.
  std::vector<Json> values() const;
  /// Those of values() that read as text, or as whole numbers.
  std::vector<std::string> strings() const;
  std::vector<int> ints() const;

  // Changing it. A value of another kind first becomes an empty object, or array.

  /// Null removes the member, so that an empty std::optional leaves its key out.
  Json& set(std::string_view key, Json value);
  void erase(std::string_view key);
  /// The member, to change in place; null if it is new.
  Json& edit(std::string_view key);
  /// Sets every member of `other`, and keeps the rest.
  Json& merge(const Json& other);
  Json& append(Json value);

  bool operator==(const Json& other) const;

private:
  enum class Kind { null, boolean, integer, real, string, array, object };
  struct Writer;
  struct Reader;

  Json(Kind kind, std::int64_t integer);
  /// As objectOf(), but a member whose value is null may also stay, as in a document read.
  static Json sortedObject(std::vector<Member> members, bool keepsNull);
  void become(Kind kind);

  Kind kind_ = Kind::null;
  std::int64_t integer_ = 0;
  double real_ = 0;
  std::string text_;
  std::vector<Json> items_;
  std::vector<Member> members_;
};

struct Json::Member {
  std::string key;
  Json value;

  bool operator==(const Member&) const = default;
};

/// Text that is wholly a finite decimal number, blanks around it aside.
std::optional<double> parseNumber(std::string_view text);

}  // namespace vantoro
