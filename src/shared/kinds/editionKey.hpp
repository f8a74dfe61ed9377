/*
 * Lists the editions with their stored names, which are capitalised, unlike the enumerators;
 * fromText() compares exactly, so "ondrela" finds nothing.
 */
#pragma once

#include "shared/kinds/enumText.hpp"

namespace vantoro {

/// The editions of the game family.
enum class EditionKey {
  ondrela,
  fenwarra,
  talbrisk,
  corrandel,
  mirrowen,
  tollabray,
  harnvale,
  zimra,
  kestova,
  plovant
};

constexpr auto storedTexts(EditionKey) {
  return textList("Ondrela", "Fenwarra", "Talbrisk", "Corrandel", "Mirrowen", "Tollabray",
                  "Harnvale", "Zimra", "Kestova", "Plovant");
}

}  // namespace vantoro
