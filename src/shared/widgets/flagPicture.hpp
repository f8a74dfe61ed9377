#pragma once

#include <string>

#include "shared/kinds/language.hpp"

namespace vantoro {

/// The file of the flag that stands for a language.
inline std::string flagPicture(Language language) {
  constexpr auto countries = textList("en", "fr", "it", "ge", "sp", "br");
  return "images/flag_" + std::string(countries.at(static_cast<std::size_t>(language))) + ".png";
}

}  // namespace vantoro
