/*
 * Implements the value itself: making it, reading it leniently and changing it in place. The kind
 * says which field holds the content and the other fields stay at their defaults, so readers may
 * look into the text, items or members without testing the kind, and equality can compare field by
 * field. Members stay sorted by key with no key twice, because look-ups are binary searches;
 * sortedObject() sets up that order, and edit() and erase() keep it.
 */
#include "platform/json/json.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>

namespace vantoro {
namespace {

/// Up to here a double holds every whole number.
constexpr double largestExactWhole = 0x1p53;

// One shared null stands for whatever is absent. Looking up a key in it finds no members and gives
// it back, so chained look-ups end here.
const Json& null() {
  static const Json value;
  return value;
}

template <class Number>
std::optional<Number> parseWhole(std::string_view text) {
  Number number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // A partial match is refused: "12abc" stops at the a, short of the end. Empty text is an error
  // already.
  if (error != std::errc() || stop != end) return {};
  return number;
}

// Gives the first member whose key is not less than the one sought. That may be the end or another
// key, so callers compare before using it; it is also where a new key belongs.
auto placeOf(auto& members, std::string_view key) {
  return std::ranges::lower_bound(members, key, std::less<>(), &Json::Member::key);
}

/// Only the plain spelling counts, so that no two keys give one number.
std::optional<int> keyNumber(std::string_view key) {
  const auto number = parseWhole<int>(key);
  // An empty optional compares less than 1, so front() is not reached for an empty key. "7" gives
  // 7, while "07" and "0" give nothing.
  return number >= 1 && key.front() != '0' ? number : std::nullopt;
}

}  // namespace

std::optional<double> parseNumber(std::string_view text) {
  constexpr std::string_view blanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  const auto number =
      parseWhole<double>(text.substr(first, text.find_last_not_of(blanks) - first + 1));
  // Needed because from_chars also reads words such as "inf" and "nan".
  return number && std::isfinite(*number) ? number : std::nullopt;
}

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(std::string text) : kind_(Kind::string), text_(std::move(text)) {}
Json::Json(std::string_view text) : Json(std::string(text)) {}
Json::Json(const char* text) : Json(std::string(text)) {}
Json::Json(Kind kind, std::int64_t integer) : kind_(kind), integer_(integer) {}

Json::Json(double number) {
  if (!std::isfinite(number)) return;
  // 3.0 is stored as the integer 3 and so equals Json(3), while 2.5 and 1e300 stay real. The limit
  // also keeps the cast within range.
  if (number == std::floor(number) && std::abs(number) <= largestExactWhole) {
    kind_ = Kind::integer;
    integer_ = static_cast<std::int64_t>(number);
  } else {
    kind_ = Kind::real;
    real_ = number;
  }
}

Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

// Taken by value, so that a value may be given one of its own parts.
Json& Json::operator=(Json other) noexcept {
  kind_ = other.kind_;
  integer_ = other.integer_;
  real_ = other.real_;
  text_.swap(other.text_);
  items_.swap(other.items_);
  members_.swap(other.members_);
  return *this;
}

Json Json::object() {
  return {Kind::object, 0};
}

Json Json::object(std::initializer_list<Member> members) {
  Json result = object();
  for (const auto& [key, value] : members) result.set(key, value);
  return result;
}

Json Json::objectOf(std::vector<Member> members) {
  return sortedObject(std::move(members), /*keepsNull=*/false);
}

Json Json::sortedObject(std::vector<Member> members, bool keepsNull) {
  // The order is found on the places alone, for a member is large to move.
  std::vector<std::size_t> order(members.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // Stable, so that members with the same key keep their given order and the last one wins below.
  std::ranges::stable_sort(order, std::less<>(), [&](std::size_t place) -> const std::string& {
    return members[place].key;
  });
  Json result = object();
  result.members_.reserve(members.size());
  for (const std::size_t place : order) {
    Member& member = members[place];
    // The earlier value goes before null is tested, so a key given as 1 and then as null ends up
    // absent, or null if nulls are kept.
    if (!result.members_.empty() && result.members_.back().key == member.key) {
      result.members_.pop_back();
    }
    if (keepsNull || !member.value.isNull()) result.members_.push_back(std::move(member));
  }
  return result;
}

Json Json::array(std::initializer_list<Json> items) {
  Json result(Kind::array, 0);
  result.items_ = items;
  return result;
}

Json Json::parseOrNull(std::string_view text) {
  return parse(text).value_or(Json());
}

std::optional<bool> Json::toBool() const {
  if (isBool()) return integer_ != 0;
  // Any value but a string has empty text, which matches neither word, so its number decides. 1
  // and "1.0" give true; 2 gives nothing.
  if (text_ == "true" || toNumber() == 1.0) return true;
  if (text_ == "false" || toNumber() == 0.0) return false;
  return {};
}

bool Json::isTruthy() const {
  return isBool() ? integer_ != 0 : !isNull();
}

std::optional<double> Json::toNumber() const {
  switch (kind_) {
    case Kind::integer: return static_cast<double>(integer_);
    case Kind::real: return real_;
    case Kind::string: return parseNumber(text_);
    default: return {};
  }
}

std::optional<int> Json::toInt(int low, int high) const {
  const auto number = toInt64();
  if (!number) return {};
  // If low is above high, low wins: toInt(1, 0) on 5 takes 0, then 1. std::clamp would be
  // undefined there.
  return static_cast<int>(std::max<std::int64_t>(low, std::min<std::int64_t>(*number, high)));
}

std::optional<std::int64_t> Json::toInt64() const {
  if (kind_ == Kind::integer) return integer_;
  // Tried before the double, which would round "9007199254740993" to an even number. Other text is
  // rounded down below: "2.7" gives 2 and "-2.5" gives -3.
  if (const auto whole = parseWhole<std::int64_t>(text_)) return whole;
  const auto number = toNumber();
  if (!number) return {};
  return static_cast<std::int64_t>(
      std::clamp(std::floor(*number), -largestExactWhole, largestExactWhole));
}

std::optional<std::string> Json::toString() const {
  switch (kind_) {
    case Kind::integer: return std::to_string(integer_);
    case Kind::real: return fmt::format("{}", real_);
    case Kind::string: return text_;
    default: return {};
  }
}

std::string Json::stringOr(std::string_view fallback) const {
  return toString().value_or(std::string(fallback));
}

int Json::size() const {
  return static_cast<int>(items_.size() + members_.size());
}

const Json& Json::operator[](std::string_view key) const {
  const auto place = placeOf(members_, key);
  return place != members_.end() && place->key == key ? place->value : null();
}

const Json& Json::item(int number) const {
  if (isObject()) return (*this)[std::to_string(number)];
  return number >= 1 && number <= size() ? items_[number - 1] : null();
}

const std::vector<Json>& Json::items() const& {
  return items_;
}
std::vector<Json> Json::items() && {
  return std::move(items_);
}
const std::vector<Json::Member>& Json::members() const& {
  return members_;
}
std::vector<Json::Member> Json::members() && {
  return std::move(members_);
}

std::vector<Json::NumberedItem> Json::numberedItems(int limit) const& {
  std::vector<std::pair<int, const Json*>> found;
  found.reserve(size());
  for (const Json& value : items_) found.emplace_back(found.size() + 1, &value);
  for (const auto& [key, value] : members_) {
    if (const auto number = keyNumber(key)) found.emplace_back(*number, &value);
  }
  // Members lie in text order, "10" before "2", so they are sorted again by number. No two keys
  // give one number, so the pointers are never compared.
  if (isObject()) std::ranges::sort(found);

  std::vector<NumberedItem> result;
  for (const auto& [number, value] : found) {
    // A skipped null still uses up its number: [5, null, 7] gives items 1 and 3.
    if (number <= limit && !value->isNull()) result.push_back({number, *value});
  }
  return result;
}

std::vector<Json> Json::values() const {
  std::vector<Json> result;
  for (const NumberedItem& entry : numberedItems()) result.push_back(entry.value);
  for (const auto& [key, value] : members_) {
    if (!keyNumber(key) && !value.isNull()) result.push_back(value);
  }
  return result;
}

std::vector<std::string> Json::strings() const {
  std::vector<std::string> result;
  for (const Json& value : values()) {
    if (auto text = value.toString()) result.push_back(std::move(*text));
  }
  return result;
}

std::vector<int> Json::ints() const {
  std::vector<int> result;
  for (const Json& value : values()) {
    if (const auto number = value.toInt()) result.push_back(*number);
  }
  return result;
}

Json& Json::set(std::string_view key, Json value) {
  // Comes before the test for null, so even setting null turns a text into an empty object.
  become(Kind::object);
  if (value.isNull()) {
    erase(key);
  } else {
    edit(key) = std::move(value);
  }
  return *this;
}

void Json::erase(std::string_view key) {
  const auto place = placeOf(members_, key);
  if (place != members_.end() && place->key == key) members_.erase(place);
}

Json& Json::edit(std::string_view key) {
  become(Kind::object);
  auto place = placeOf(members_, key);
  if (place == members_.end() || place->key != key) {
    // Inserting here keeps the order but shifts later members, so a reference from an earlier
    // edit() may no longer hold.
    place = members_.insert(place, {std::string(key), Json()});
  }
  return place->value;
}

Json& Json::merge(const Json& other) {
  std::vector<Member> members = other.members_;  // `other` may be a part of this value.
  become(Kind::object);
  // A null in `other` removes the member with that key here.
  for (auto& [key, value] : members) set(key, std::move(value));
  return *this;
}

Json& Json::append(Json value) {
  become(Kind::array);
  items_.push_back(std::move(value));
  return *this;
}

// The kinds must match too, so 1 differs from both true and "1".
bool Json::operator==(const Json& other) const = default;

void Json::become(Kind kind) {
  if (kind_ != kind) *this = Json(kind, 0);
}

}  // namespace vantoro
