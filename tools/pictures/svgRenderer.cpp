/*
 * Draws SVG text into a Bitmap with librsvg and Cairo. The size comes from the document itself and
 * is checked before the pixels are allocated. Cairo draws straight into the Bitmap's memory in its
 * own channel order, so a final pass rearranges every pixel. Both layouts hold colour multiplied
 * by alpha, which leaves nothing but the order to change.
 */
#include "pictures/svgRenderer.hpp"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <bit>
#include <cmath>

#include "support/contentError.hpp"
#include "support/handle.hpp"

namespace vantoro::content {
namespace {

constexpr double dotsPerInch = 96;

// Takes ownership of the error, which may be null. Trailing spaces and line breaks are cut, so
// that the reason fits into a longer message.
[[noreturn]] void fail(GError* raw) {
  const Handle<GError, g_error_free> error(raw);
  std::string reason = error ? error->message : "cannot be drawn";
  reason.erase(reason.find_last_not_of(" \n") + 1);
  throw ContentError(reason);
}

/// Cairo keeps a pixel as one word: alpha, red, green and blue from the top byte down.
Pixel fromCairo(Pixel stored) {
  // Shifting the whole word works for either byte order: 0x80402010 gives red 0x40, green 0x20,
  // blue 0x10 and alpha 0x80.
  const auto word = std::bit_cast<uint32_t>(stored);
  return {static_cast<uint8_t>(word >> 16), static_cast<uint8_t>(word >> 8),
          static_cast<uint8_t>(word), static_cast<uint8_t>(word >> 24)};
}

void draw(RsvgHandle* drawing, Bitmap& picture) {
  // The surface borrows the pixels without owning them, so the picture must not be resized while
  // it exists. Its rows are width * 4 bytes, without padding.
  const Handle<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(picture.pixels.data()), CAIRO_FORMAT_ARGB32, picture.width,
      picture.height, picture.width * static_cast<int>(sizeof(Pixel))));
  const Handle<cairo_t, cairo_destroy> canvas(cairo_create(surface.get()));
  const RsvgRectangle viewport{0, 0, static_cast<double>(picture.width),
                               static_cast<double>(picture.height)};
  GError* error = nullptr;
  if (!rsvg_handle_render_document(drawing, canvas.get(), &viewport, &error)) fail(error);
  // Cairo may hold drawing back; the flush makes sure that it has reached the pixels before they
  // are read directly.
  cairo_surface_flush(surface.get());
}

}  // namespace

Bitmap renderSvg(std::string_view svg) {
  GError* error = nullptr;
  const Handle<RsvgHandle, g_object_unref> drawing(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
  if (!drawing) fail(error);
  // Must precede the size query, which uses it to convert physical units: a width of 1in gives 96
  // pixels.
  rsvg_handle_set_dpi(drawing.get(), dotsPerInch);

  double width = 0;
  double height = 0;
  if (!rsvg_handle_get_intrinsic_size_in_pixels(drawing.get(), &width, &height)) {
    throw ContentError("the <svg> element needs a width and a height in pixels");
  }
  // Checked before rounding: 0.6 is refused although it would round to 1. Within these limits
  // rounding cannot leave the range.
  if (std::min(width, height) < 1 || std::max(width, height) > maxTextureSide) {
    throw ContentError(fmt::format("it is {} x {} pixels, but a side must be 1 to {}", width,
                                   height, maxTextureSide));
  }
  Bitmap picture(static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height)));
  draw(drawing.get(), picture);
  for (Pixel& pixel : picture.pixels) pixel = fromCairo(pixel);
  return picture;
}

}  // namespace vantoro::content
