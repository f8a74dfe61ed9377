/*
 * Opens a font file for two libraries at once and turns text into placed glyphs and glyphs into
 * coverage pictures. Opening reads the file into memory, and both FreeType and HarfBuzz then work
 * on those same bytes. Shaping answers in ems, so its result serves every size; drawing takes the
 * size in pixels. Both reuse state kept in the handles, so calls on one font must not overlap.
 */
#include "platform/text/font.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include <hb.h>

#include "platform/core/cHandle.hpp"
#include "platform/files/diskFile.hpp"

namespace vantoro {
namespace {

/// FreeType counts in 64ths of a pixel.
FT_F26Dot6 fixedPoint(double pixels) {
  // Rounds to the nearest step: 10.3 pixels are 659.2 steps and become 659.
  return std::lround(pixels * 64);
}

}  // namespace

// Members are destroyed from last to first, so the stroker and the face go before their library,
// and the bytes that the face and the shaper read go last. Keep this order.
struct Font::Handles {
  std::string bytes;  ///< Of the file, read whole, so that no descriptor stays open for the font.
  CHandle<FT_LibraryRec_, FT_Done_FreeType> library;
  CHandle<FT_FaceRec, FT_Done_Face> face;
  CHandle<FT_StrokerRec_, FT_Stroker_Done> stroker;
  CHandle<hb_font_t, hb_font_destroy> shaper;
  CHandle<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};
};

std::unique_ptr<Font> Font::open(const std::filesystem::path& file) {
  auto handles = std::make_unique<Handles>();
  auto bytes = readDiskFile(file);
  if (!bytes) return nullptr;
  // The bytes must reach their final place before either library gets a pointer to them, since
  // neither makes a copy.
  handles->bytes = std::move(*bytes);
  const std::string& font = handles->bytes;
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) return nullptr;
  handles->library.reset(library);
  FT_Face face = nullptr;
  if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(font.data()),
                         static_cast<FT_Long>(font.size()), 0, &face) != 0) {
    return nullptr;
  }
  handles->face.reset(face);
  FT_Stroker stroker = nullptr;
  // Drawing and stroking need outlines, so a font of bitmaps only is refused.
  if (!FT_IS_SCALABLE(face) || FT_Stroker_New(library, &stroker) != 0) return nullptr;
  handles->stroker.reset(stroker);

  const CHandle<hb_blob_t, hb_blob_destroy> blob(hb_blob_create(
      font.data(), static_cast<unsigned>(font.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
  // The shaper keeps its own reference to this face, and the face to the blob, so both local
  // handles may let go on return.
  const CHandle<hb_face_t, hb_face_destroy> shaperFace(hb_face_create(blob.get(), 0));
  handles->shaper.reset(hb_font_create(shaperFace.get()));
  return std::unique_ptr<Font>(new Font(std::move(handles)));
}

// The later initialisers read `handles_` and `unitsPerEm_`, which must stay declared first. With
// 1000 units to the em, an ascender of 800 gives 0.8.
Font::Font(std::unique_ptr<Handles> handles)
    : handles_(std::move(handles)),
      unitsPerEm_(handles_->face->units_per_EM),
      ascent_(handles_->face->ascender / unitsPerEm_),
      lineHeight_(handles_->face->height / unitsPerEm_) {}

// Defined here, where Handles is a complete type.
Font::~Font() = default;

std::vector<ShapedGlyph> Font::shape(std::string_view line) {
  hb_buffer_t* buffer = handles_->buffer.get();
  hb_buffer_clear_contents(buffer);
  const auto length = static_cast<int>(line.size());
  hb_buffer_add_utf8(buffer, line.data(), length, 0, length);
  // Set before the guess, which fills in only what is still unset; right-to-left scripts therefore
  // run from left to right too.
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  hb_buffer_guess_segment_properties(buffer);
  hb_shape(handles_->shaper.get(), buffer, nullptr, 0);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
  std::vector<ShapedGlyph> glyphs;
  glyphs.reserve(count);
  for (unsigned index = 0; index < count; ++index) {
    const hb_glyph_position_t& place = places[index];
    // The shaper's scale was left at its default of font units, hence the division. HarfBuzz
    // counts y upwards and the layout downwards, hence the minus.
    glyphs.push_back({infos[index].codepoint, infos[index].cluster, place.x_advance / unitsPerEm_,
                      Vec2(place.x_offset, -place.y_offset) / unitsPerEm_});
  }
  return glyphs;
}

GlyphPicture Font::draw(std::uint32_t glyph, double emPixels, double outlinePixels) {
  FT_Face face = handles_->face.get();
  FT_Glyph image = nullptr;
  constexpr FT_UInt pixelsPerInch = 72;  // Makes a point a pixel.
  if (FT_Set_Char_Size(face, 0, fixedPoint(emPixels), pixelsPerInch, pixelsPerInch) != 0 ||
      FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
      FT_Get_Glyph(face->glyph, &image) != 0) {
    return {};
  }
  // Each of these steps swaps the glyph for a new one, or fails and leaves it.
  if (outlinePixels > 0) {
    FT_Stroker_Set(handles_->stroker.get(), fixedPoint(outlinePixels), FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    // Keeps the outer border alone, which renders as a solid, fatter glyph: an outline of 2 pixels
    // adds about 4 to the width.
    FT_Glyph_StrokeBorder(&image, handles_->stroker.get(), /*inside=*/0, /*destroy=*/1);
  }
  const FT_Error error = FT_Glyph_To_Bitmap(&image, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/1);
  // Takes ownership only now, because the steps above may have replaced the glyph; it is released
  // on failure too.
  const CHandle<FT_GlyphRec, FT_Done_Glyph> owner(image);
  if (error != 0) return {};

  const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(image);
  GlyphPicture picture{static_cast<int>(drawn.bitmap.width), static_cast<int>(drawn.bitmap.rows),
                       Vec2(drawn.left, -drawn.top)};
  for (std::ptrdiff_t row = 0; row < picture.height; ++row) {
    // Rows in FreeType's buffer lie `pitch` bytes apart, which may exceed the width; the copy is
    // packed without the gap.
    const unsigned char* line = drawn.bitmap.buffer + row * drawn.bitmap.pitch;
    picture.coverage.insert(picture.coverage.end(), line, line + picture.width);
  }
  return picture;
}

}  // namespace vantoro
