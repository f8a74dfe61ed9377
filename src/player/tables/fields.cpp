/*
 * Holds the readField and writeField overloads for basic types, chosen by the type of the member
 * that FieldReader or FieldWriter passes on. Readers take the field's present value as the
 * fallback, so a default set in a struct survives a missing key.
 */
#include "player/tables/fields.hpp"

#include "platform/core/clock.hpp"

namespace vantoro {

void readField(const Json& value, bool& field) {
  field = value.boolOr(field);
}

void readField(const Json& value, int& field) {
  field = value.toInt(0, largestSavedCount).value_or(field);
}

void readField(const Json& value, double& field) {
  field = value.numberOr(field);
}

void readField(const Json& value, std::string& field) {
  field = value.stringOr(field);
}

void readField(const Json& value, EpochTime& field) {
  if (const auto second = value.toNumber(); second && isSavedSecond(*second)) {
    // The range check comes first because converting a double too large for the integer is
    // undefined. The cast drops the fraction: 12.9 becomes second 12.
    field = fromEpochSeconds(static_cast<std::int64_t>(*second));
  }
}

// Takes negative numbers, unlike the plain int overload; a history item's `lives` of -1 needs
// that.
void readField(const Json& value, std::optional<int>& field) {
  if (const auto number = value.toInt(-largestSavedCount, largestSavedCount)) field = number;
}

void readField(const Json& value, std::optional<std::string>& field) {
  if (auto text = value.toString()) field = std::move(text);
}

Json writeField(EpochTime field) {
  return toEpochSeconds(field);
}

void readField(const Json& value, std::set<int>& field) {
  if (!value.isContainer()) return;
  // Cleared only once a container is known to be there, so a missing value keeps the old set.
  field.clear();
  for (const auto& [number, flag] : value.numberedItems(mostSavedSeats)) {
    if (flag.boolOr(false)) field.insert(number);
  }
}

Json writeField(const std::set<int>& field) {
  Json flags = Json::array();
  // The list ends at the highest number in the set: {2, 4} becomes false, true, false, true, and
  // an empty set an empty list.
  const int last = field.empty() ? 0 : *field.rbegin();
  for (int number = 1; number <= last; ++number) flags.append(field.contains(number));
  return flags;
}

}  // namespace vantoro
