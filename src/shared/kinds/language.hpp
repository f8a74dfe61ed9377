#pragma once

#include "shared/kinds/enumText.hpp"

namespace vantoro {

/// The languages that have a phrase table.
enum class Language { en, fr, it, de, es, pt };

constexpr auto storedTexts(Language) {
  return textList("en", "fr", "it", "de", "es", "pt");
}

/// The language of a code in any case, with or without a region ("pt-BR"); English for any other.
Language languageOf(std::string_view code);

}  // namespace vantoro
