/*
 * Turns a list of pictures into GIF bytes in a string, with libimagequant choosing the colours and
 * giflib writing the format. encodeGif() opens a giflib writer whose output callback appends to a
 * local string, puts the screen descriptor and the loop extension, and then passes each frame
 * through fitInto() and writeFrame(). The first frame sets the size, and the later ones are
 * brought to it before they are written. A step that fails ends the whole encoding, and the bytes
 * are handed out only once the close has succeeded.
 */
#include "platform/desktop/gifEncoder.hpp"

#include <gif_lib.h>
#include <libimagequant.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/cHandle.hpp"

namespace vantoro {
namespace {

// The most colours a GIF palette can hold, and a power of two, as GifMakeMapObject() requires.
constexpr int paletteSize = 256;
/// Of libimagequant's 1 to 10: a little rougher than its default, at a third of the time.
constexpr int quantizingSpeed = 6;
constexpr std::array<unsigned char, 3> loopForever{1, 0, 0};
// Alpha is the top byte. On a little-endian machine the pixel then lies in memory as red, green,
// blue, alpha, the order that liq_image_create_rgba() reads.
constexpr std::uint32_t opaque = 0xff000000;

using Attributes = CHandle<liq_attr, liq_attr_destroy>;
using QuantizedImage = CHandle<liq_image, liq_image_destroy>;
using Quantization = CHandle<liq_result, liq_result_destroy>;
using ColorMap = CHandle<ColorMapObject, GifFreeMapObject>;

// Serves the paths that give up early, where the close's own error no longer matters. encodeGif()
// closes by hand when it needs the result.
void closeGif(GifFileType* gif) {
  int ignored = 0;
  EGifCloseFile(gif, &ignored);
}
using GifWriter = CHandle<GifFileType, closeGif>;

// UserData is the string given to EGifOpen(). Returning the full length tells giflib that
// everything was written.
int appendTo(GifFileType* gif, const GifByteType* bytes, int length) {
  static_cast<std::string*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), length);
  return length;
}

/// The average of the source pixels that one pixel of the result covers, and at least the nearest.
std::uint32_t sampleArea(const Pixels& source, double x0, double y0, double x1, double y1) {
  // Edges are rounded outwards, so a pixel covered in part counts whole. Halving a width of 4, x =
  // 1 covers 2.0 to 4.0 and averages columns 2 and 3; doubling, it covers 0.5 to 1.0 and takes
  // column 0 alone. The lower bounds left + 1 and top + 1 keep the count from being zero. The
  // source must not be empty, which fitInto() checks first.
  const int left = std::clamp(static_cast<int>(x0), 0, source.width - 1);
  const int top = std::clamp(static_cast<int>(y0), 0, source.height - 1);
  const int right = std::clamp(static_cast<int>(std::ceil(x1)), left + 1, source.width);
  const int bottom = std::clamp(static_cast<int>(std::ceil(y1)), top + 1, source.height);
  std::array<std::uint32_t, 4> sums{};
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      const std::uint32_t pixel = source.data[static_cast<std::size_t>(y) * source.width + x];
      for (int channel = 0; channel < 4; ++channel)
        sums[channel] += (pixel >> (8 * channel)) & 0xff;
    }
  }
  const auto count = static_cast<std::uint32_t>((right - left) * (bottom - top));
  std::uint32_t result = 0;
  for (int channel = 0; channel < 4; ++channel) result |= (sums[channel] / count) << (8 * channel);
  return result;
}

/// Premultiplied over black is the colour itself, made opaque.
std::vector<std::uint32_t> flatten(const Pixels& picture) {
  std::vector<std::uint32_t> flat(picture.data);
  for (std::uint32_t& pixel : flat) pixel |= opaque;
  return flat;
}

bool writeLoop(GifFileType* gif) {
  static constexpr char application[] = "NETSCAPE2.0";
  // sizeof counts the closing zero, so one less gives the 11 bytes that an application extension
  // starts with. The chain stops at the first call that fails.
  return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
         EGifPutExtensionBlock(gif, sizeof application - 1, application) == GIF_OK &&
         EGifPutExtensionBlock(gif, loopForever.size(), loopForever.data()) == GIF_OK &&
         EGifPutExtensionTrailer(gif) == GIF_OK;
}

bool writeFrame(GifFileType* gif, const Pixels& picture, Milliseconds time) {
  // libimagequant reads from this buffer instead of copying it, so it is declared before the image
  // and outlives it.
  std::vector<std::uint32_t> flat = flatten(picture);
  const Attributes attributes(liq_attr_create());
  if (!attributes || liq_set_speed(attributes.get(), quantizingSpeed) != LIQ_OK) return false;
  const QuantizedImage image(
      liq_image_create_rgba(attributes.get(), flat.data(), picture.width, picture.height, 0));
  liq_result* quantized = nullptr;
  if (!image || liq_image_quantize(image.get(), attributes.get(), &quantized) != LIQ_OK) {
    return false;
  }
  const Quantization result(quantized);
  liq_set_dithering_level(result.get(), 1);
  std::vector<GifByteType> indices(flat.size());
  if (liq_write_remapped_image(result.get(), image.get(), indices.data(), indices.size()) !=
      LIQ_OK) {
    return false;
  }
  // Read after the remapping, because that step may still refine the palette.
  const liq_palette* palette = liq_get_palette(result.get());
  // The map has its full size however few colours were found: with 37 of them, entries 37 to 255
  // stay black and no index points there.
  std::array<GifColorType, paletteSize> colors{};
  for (unsigned i = 0; i < palette->count && i < colors.size(); ++i) {
    colors[i] = {palette->entries[i].r, palette->entries[i].g, palette->entries[i].b};
  }
  const ColorMap map(GifMakeMapObject(paletteSize, colors.data()));

  // The division cuts: 125 ms becomes a delay of 12, and anything under 10 ms becomes 0. Nothing
  // needs disposing of between frames, as each one is opaque and covers the whole screen.
  const GraphicsControlBlock control{.DisposalMode = DISPOSE_DO_NOT,
                                     .UserInputFlag = false,
                                     .DelayTime = static_cast<int>(time.count() / 10),
                                     .TransparentColor = NO_TRANSPARENT_COLOR};
  std::array<GifByteType, 4> extension{};
  const auto length = static_cast<int>(EGifGCBToExtension(&control, extension.data()));
  // The control extension applies to the image that follows it, so it has to come before the
  // descriptor, and the rows after both.
  if (!map || EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, length, extension.data()) != GIF_OK ||
      EGifPutImageDesc(gif, 0, 0, picture.width, picture.height, false, map.get()) != GIF_OK) {
    return false;
  }
  for (int row = 0; row < picture.height; ++row) {
    if (EGifPutLine(gif, indices.data() + static_cast<std::size_t>(row) * picture.width,
                    picture.width) != GIF_OK) {
      return false;
    }
  }
  return true;
}

}  // namespace

Pixels fitInto(const Pixels& picture, int width, int height) {
  if (picture.width == width && picture.height == height) return picture;
  Pixels fitted = Pixels::transparent(width, height);
  std::ranges::fill(fitted.data, opaque);
  if (picture.empty()) return fitted;
  // The tighter side decides. A 400x200 picture in 100x100 gets scale 0.25, becomes 100x50 and
  // lies at left 0, top 25.
  const double scale = std::min(static_cast<double>(width) / picture.width,
                                static_cast<double>(height) / picture.height);
  // A very thin picture would round to nothing: 1000x2 in 100x100 has an inner height of 0.2,
  // which is raised to 1.
  const int innerWidth = std::max(1, static_cast<int>(std::lround(picture.width * scale)));
  const int innerHeight = std::max(1, static_cast<int>(std::lround(picture.height * scale)));
  const int left = (width - innerWidth) / 2;
  const int top = (height - innerHeight) / 2;
  for (int y = 0; y < innerHeight; ++y) {
    for (int x = 0; x < innerWidth; ++x) {
      fitted.data[static_cast<std::size_t>(top + y) * width + left + x] =
          sampleArea(picture, x / scale, y / scale, (x + 1) / scale, (y + 1) / scale);
    }
  }
  return fitted;
}

std::optional<std::string> encodeGif(const std::vector<GifFrame>& frames) {
  if (frames.empty() || !frames.front().picture || frames.front().picture->empty()) return {};
  const int width = frames.front().picture->width;
  const int height = frames.front().picture->height;

  // Declared before the writer, so that it is destroyed after it: closing on an early return still
  // appends here.
  std::string bytes;
  int error = 0;
  GifWriter gif(EGifOpen(&bytes, appendTo, &error));
  if (!gif) return {};
  // Extensions belong to GIF89a, and the version goes out with the screen descriptor, so it is set
  // before that.
  EGifSetGifVersion(gif.get(), true);
  if (EGifPutScreenDesc(gif.get(), width, height, 8, 0, nullptr) != GIF_OK ||
      !writeLoop(gif.get())) {
    return {};
  }
  const Pixels nothing;
  for (const GifFrame& frame : frames) {
    const Pixels fitted = fitInto(frame.picture ? *frame.picture : nothing, width, height);
    if (!writeFrame(gif.get(), fitted, frame.time)) return {};
  }
  // The trailer is written as the file closes.
  if (EGifCloseFile(gif.release(), &error) != GIF_OK) return {};
  return bytes;
}

}  // namespace vantoro
