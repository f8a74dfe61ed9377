/*
 * Encodes pictures in memory, through libpng's simplified interface and stb's JPEG writer. PNG
 * stores straight alpha, so its pixels are converted in a copy first; JPEG has no alpha, so the
 * multiplied colours go in unchanged.
 */
#include "pictures/pictureFiles.hpp"

#include <png.h>
#include <stb/stb_image_write.h>

#include <algorithm>

#include "support/contentError.hpp"

namespace vantoro::content {
namespace {

constexpr int jpegQuality = 92;

// Divides the alpha back out, rounding to nearest: a channel of 64 at alpha 128 gives (16320 + 64)
// / 128 = 128. Alpha 0 would divide by zero and 255 changes nothing, so both return early.
Pixel straightened(Pixel pixel) {
  if (pixel.alpha == 0 || pixel.alpha == 255) return pixel;
  const auto divide = [&](uint8_t channel) {
    return static_cast<uint8_t>(std::min(255, (channel * 255 + pixel.alpha / 2) / pixel.alpha));
  };
  return {divide(pixel.red), divide(pixel.green), divide(pixel.blue), pixel.alpha};
}

}  // namespace

std::string encodePng(const Bitmap& picture) {
  std::vector<Pixel> pixels(picture.pixels.size());
  std::ranges::transform(picture.pixels, pixels.begin(), straightened);

  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(picture.width),
                  .height = static_cast<png_uint_32>(picture.height),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
  // An upper bound for the encoded size. The write replaces it with the real length, to which the
  // string is then cut.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::string bytes(size, '\0');
  if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), 0, nullptr)) {
    throw ContentError(std::string("cannot encode PNG: ") + image.message);
  }
  bytes.resize(size);
  return bytes;
}

std::string encodeJpeg(const Bitmap& picture) {
  std::string bytes;
  // The writer hands over its output in pieces, so they are appended in turn.
  const auto append = [](void* target, void* data, int size) {
    static_cast<std::string*>(target)->append(static_cast<const char*>(data), size);
  };
  if (!stbi_write_jpg_to_func(append, &bytes, picture.width, picture.height, sizeof(Pixel),
                              picture.pixels.data(), jpegQuality)) {
    throw ContentError("cannot encode JPEG");
  }
  return bytes;
}

}  // namespace vantoro::content
