#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "platform/display/texture.hpp"

namespace vantoro {

class Font;

/// One texture with the glyphs in use, drawn in white when first needed.
///
/// A glyph is drawn at sizes half an octave apart, and text takes the next one up. So it is sharp
/// at every zoom, and a zoom draws the glyphs on the screen anew only a few times.
class GlyphAtlas {
public:
  struct Entry {
    Bounds box;     ///< Around the pen, in ems; without area for a glyph with no ink.
    Bounds source;  ///< As shares of the texture.
  };
  /// A font at one size, with one width of outline.
  struct Strike {
    Font* font;
    double emPixels;
    double outlinePixels;
    std::vector<std::optional<Entry>> entries;  ///< By glyph.
  };
  /// Pixels that the device's copy of the texture still lacks.
  struct Patch {
    int x;
    int y;
    Pixels pixels;
  };

  GlyphAtlas();

  Texture& texture() const { return *texture_; }

  /// Good until clear().
  Strike& strike(Font& font, double emPixels, double outlineEms);
  const Entry& glyph(Strike& strike, std::uint32_t id) {
    return id < strike.entries.size() && strike.entries[id] ? *strike.entries[id] : add(strike, id);
  }

  /// Whether a glyph was left out for want of room. Clear it then, and set the frame's text again.
  bool isFull() const { return isFull_; }
  void clear();

  std::vector<Patch> takePatches();

private:
  struct Shelf {
    int top;
    int height;
    int used = 0;
  };

  const Entry& add(Strike& strike, std::uint32_t id);
  Shelf* shelfFor(int width, int height);

  std::shared_ptr<Texture> texture_;
  std::map<std::tuple<Font*, int, long>, Strike> strikes_;
  std::vector<Shelf> shelves_;
  std::vector<Patch> patches_;
  bool isFull_ = false;
};

}  // namespace vantoro
