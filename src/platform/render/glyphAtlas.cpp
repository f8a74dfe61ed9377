/*
 * Draws glyphs on demand and packs them into one square texture. strike() picks the size and
 * outline to draw at, and glyph() calls add() for a glyph the strike lacks, which draws it, finds
 * it room on a shelf and queues its pixels as a patch. takePatches() hands over what was queued
 * since the last call. When no shelf has room the atlas reports itself full until clear(), which
 * ends every strike handed out.
 */
#include "platform/render/glyphAtlas.hpp"

#include <array>
#include <utility>

#include "platform/text/font.hpp"

namespace vantoro {
namespace {

constexpr int atlasSide = 2048;
constexpr int border = 1;  // Clear pixels around a glyph, for the filter to fade into.
constexpr int shelfHeightStep = 8;

constexpr std::array emSizes{8, 11, 16, 23, 32, 45, 64, 90, 128, 181, 256, 362};
/// Small glyphs seldom land on whole pixels, and stay crisp only if drawn somewhat larger.
constexpr double smallEmPixels = 48;
constexpr double smallOversampling = 1.2;
constexpr double outlineStepsPerPixel = 4;
constexpr double maxOutlineEms = 0.5;

}  // namespace

GlyphAtlas::GlyphAtlas() : texture_(std::make_shared<Texture>(Vec2(atlasSide, atlasSide))) {}

GlyphAtlas::Strike& GlyphAtlas::strike(Font& font, double emPixels, double outlineEms) {
  const double wanted = emPixels < smallEmPixels ? emPixels * smallOversampling : emPixels;
  // The search stops short of the last size, so anything above 256 gets 362. Text of 20 pixels
  // wants 24 and gets 32.
  const int size = *std::lower_bound(emSizes.begin(), emSizes.end() - 1, wanted);
  // Whole quarter pixels make an exact key and keep nearby widths in one strike: 0.1 em at size 32
  // is 12.8 steps, rounded to 13, or 3.25 pixels.
  const long steps = std::lround(std::min(outlineEms, maxOutlineEms) * size * outlineStepsPerPixel);
  const Strike blank{&font, static_cast<double>(size),
                     static_cast<double>(steps) / outlineStepsPerPixel};
  return strikes_.try_emplace({&font, size, steps}, blank).first->second;
}

const GlyphAtlas::Entry& GlyphAtlas::add(Strike& strike, std::uint32_t id) {
  // Growing may move the entries, so a reference from glyph() holds only until another glyph is
  // added to the strike.
  if (id >= strike.entries.size()) strike.entries.resize(id + 1);
  // Stored blank first, so a glyph with no ink or no room is not drawn again before clear().
  Entry& entry = strike.entries[id].emplace();
  const GlyphPicture picture = strike.font->draw(id, strike.emPixels, strike.outlinePixels);
  if (picture.coverage.empty()) return entry;

  Pixels pixels = Pixels::transparent(picture.width + 2 * border, picture.height + 2 * border);
  Shelf* shelf = shelfFor(pixels.width, pixels.height);
  if (!shelf) {
    isFull_ = true;
    return entry;
  }
  const std::uint8_t* coverage = picture.coverage.data();
  for (std::ptrdiff_t row = border; row < border + picture.height; ++row) {
    std::uint32_t* line = pixels.data.data() + row * pixels.width + border;
    // Copies the coverage into all four channels, which is premultiplied white: 0x80 becomes
    // 0x80808080.
    for (int column = 0; column < picture.width; ++column) line[column] = *coverage++ * 0x01010101U;
  }

  // The quad ends in the middle of the border, so the filter never reaches a neighbour.
  const Vec2 ink(picture.width, picture.height);
  // Ink of 10 by 12 takes 12 by 14 pixels, and its quad covers 11 by 13.
  const Vec2 size = ink + Vec2(border, border);
  const Vec2 middle = Vec2(shelf->used + border, shelf->top + border) + ink / 2;
  entry = {Bounds::around((picture.corner + ink / 2) / strike.emPixels, size / strike.emPixels),
           Bounds::around(middle / atlasSide, size / atlasSide)};
  const int left = std::exchange(shelf->used, shelf->used + pixels.width);
  patches_.push_back({left, shelf->top, std::move(pixels)});
  return entry;
}

GlyphAtlas::Shelf* GlyphAtlas::shelfFor(int width, int height) {
  height = (height + shelfHeightStep - 1) / shelfHeightStep * shelfHeightStep;
  for (Shelf& shelf : shelves_) {
    // A shelf may be up to a third too high: a glyph 21 high is rounded to 24 and fits shelves
    // from 24 to 32.
    const bool isSnug = shelf.height >= height && shelf.height <= height + height / 3;
    if (isSnug && shelf.used + width <= atlasSide) return &shelf;
  }
  const int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
  if (top + height > atlasSide || width > atlasSide) return nullptr;
  return &shelves_.emplace_back(Shelf{top, height});
}

// The texture's old pixels are not wiped; each new patch brings its own clear border and
// overwrites what lay there.
void GlyphAtlas::clear() {
  strikes_.clear();
  shelves_.clear();
  patches_.clear();
  isFull_ = false;
}

std::vector<GlyphAtlas::Patch> GlyphAtlas::takePatches() {
  return std::exchange(patches_, {});
}

}  // namespace vantoro
