#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/geometry.hpp"

namespace vantoro {

/// A glyph as the font places it. Lengths are in ems.
struct ShapedGlyph {
  std::uint32_t id;
  std::uint32_t textIndex;  ///< The first byte of the text that it stands for.
  double advance;
  Vec2 offset;
};

/// How much of each pixel a glyph covers, from 0 to 255.
struct GlyphPicture {
  int width = 0;
  int height = 0;
  Vec2 corner;  ///< The top left corner, from the pen's place on the baseline.
  std::vector<std::uint8_t> coverage;
};

/// One font file: HarfBuzz shapes its text and FreeType draws its glyphs.
class Font {
public:
  /// Null when the file is not a font.
  static std::unique_ptr<Font> open(const std::filesystem::path& file);
  ~Font();

  /// From the top of a line to its baseline, and to the top of the next line, in ems.
  double ascent() const { return ascent_; }
  double lineHeight() const { return lineHeight_; }

  /// Bytes that are not UTF-8 show as the replacement character.
  std::vector<ShapedGlyph> shape(std::string_view line);
  /// Unhinted, at `emPixels` to the em, and fattened by `outlinePixels` all round.
  GlyphPicture draw(std::uint32_t glyph, double emPixels, double outlinePixels);

private:
  struct Handles;
  explicit Font(std::unique_ptr<Handles> handles);

  std::unique_ptr<Handles> handles_;
  double unitsPerEm_;
  double ascent_;
  double lineHeight_;
};

}  // namespace vantoro
