#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/geometry.hpp"

namespace vantoro {

class Font;

enum class TextAlign { left, center, right };

struct TextStyle {
  Font* font = nullptr;  ///< Without one, a text has no glyphs and no size of its own.
  double fontSize = 0;
  double width = 0;   ///< 0 for no wrapping.
  double height = 0;  ///< 0 for as needed.
  TextAlign align = TextAlign::left;
};

/// A text broken into lines, with every glyph in its place.
struct GlyphLayout {
  struct Glyph {
    std::uint32_t id;
    Vec2 pen;  ///< On the baseline, from the top left corner of the box.
  };

  Font* font = nullptr;
  std::vector<Glyph> glyphs;  ///< Without spaces and the lines that the box cuts off.
  int lineCount = 0;
  Vec2 textSize;
  Vec2 boxSize;
};

/// Breaks at "\n", after spaces and hyphens, and inside a word that is wider than the box.
GlyphLayout layOutText(std::string_view text, const TextStyle& style);

}  // namespace vantoro
