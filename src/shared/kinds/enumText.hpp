#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace vantoro {

/// An enum that files and servers know by name. Beside it stands `storedTexts(Enum)`, which lists
/// the names in the order of the enumerators.
template <class Enum>
concept StoredEnum = requires(Enum value) {
  storedTexts(value);
};

template <class... Texts>
constexpr std::array<std::string_view, sizeof...(Texts)> textList(Texts... texts) {
  return {texts...};
}

template <StoredEnum Enum>
constexpr std::string_view toText(Enum value) {
  return storedTexts(value)[static_cast<std::size_t>(value)];
}

/// Every enumerator, in order.
template <StoredEnum Enum>
constexpr auto allOf() {
  std::array<Enum, storedTexts(Enum{}).size()> values{};
  for (std::size_t index = 0; index < values.size(); ++index) {
    values[index] = static_cast<Enum>(index);
  }
  return values;
}

template <StoredEnum Enum>
constexpr std::optional<Enum> fromText(std::string_view text) {
  for (const Enum value : allOf<Enum>()) {
    if (toText(value) == text) return value;
  }
  return std::nullopt;
}

}  // namespace vantoro
