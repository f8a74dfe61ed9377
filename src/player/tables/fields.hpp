#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/time.hpp"
#include "platform/json/json.hpp"

// A saved record lists its fields once, in a function that hands each key and member to a
// FieldReader or a FieldWriter, so that reading and writing cannot drift apart.

namespace vantoro {

/// Counts are read within this, so that adding to one cannot overflow.
inline constexpr int largestSavedCount = 1'000'000'000;
/// Far beyond any venue; keeps a damaged key from sizing a table.
inline constexpr int mostSavedSeats = 10'000;

/// From 1970 to the year 9999, so that a saved time always has a date.
constexpr bool isSavedSecond(double second) {
  return second >= 0 && second < 253'402'300'800;
}

// Each leaves the field as it is when the value is absent or of the wrong type.
void readField(const Json& value, bool& field);
/// Never negative.
void readField(const Json& value, int& field);
void readField(const Json& value, double& field);
void readField(const Json& value, std::string& field);
void readField(const Json& value, EpochTime& field);
void readField(const Json& value, std::optional<int>& field);
void readField(const Json& value, std::optional<std::string>& field);

/// A set of numbers is saved as a list of flags.
void readField(const Json& value, std::set<int>& field);
Json writeField(const std::set<int>& field);

/// Skips the entries that leave a new element unchanged.
template <class T>
void readField(const Json& value, std::vector<T>& field) {
  if (!value.isContainer()) return;
  field.clear();
  for (const auto& item : value.numberedItems()) {
    T element{};
    readField(item.value, element);
    if (element != T{}) field.push_back(std::move(element));
  }
}

Json writeField(EpochTime field);

template <std::convertible_to<Json> T>
Json writeField(const T& field) {
  return field;
}

template <class T>
Json writeField(const std::vector<T>& field) {
  return Json::arrayOf(field, [](const T& element) { return writeField(element); });
}

struct FieldReader {
  const Json& document;

  void operator()(std::string_view key, auto& field) const { readField(document[key], field); }
};

struct FieldWriter {
  Json& document;

  void operator()(std::string_view key, const auto& field) const {
    document.set(key, writeField(field));
  }
};

}  // namespace vantoro
