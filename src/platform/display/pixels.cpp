#include "platform/display/pixels.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <bit>
#include <cstring>
#include <memory>

namespace vantoro {
namespace {

static_assert(std::endian::native == std::endian::little, "opacity is taken to be the top byte");

constexpr double maxSide = 16384;
constexpr double maxArea = 32e6;
constexpr int jpegQuality = 90;
constexpr int pixelBytes = 4;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// SDL_image sets its codecs up on first use, which must not happen on two threads at once.
void prepareCodecs() {
  [[maybe_unused]] static const int codecs = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

std::uint32_t bigEndian(std::string_view bytes) {
  std::uint32_t value = 0;
  for (const char byte : bytes) value = value << 8 | static_cast<unsigned char>(byte);
  return value;
}

std::optional<Vec2> pngSize(std::string_view file) {
  if (file.size() < 24 || !file.starts_with("\x89PNG\r\n\x1a\n")) return std::nullopt;
  return Vec2(bigEndian(file.substr(16, 4)), bigEndian(file.substr(20, 4)));
}

/// Whether no chunk of a PNG claims more bytes than the file holds, which would keep the decoder
/// reading for seconds before it gave up.
bool hasNoOverlongChunk(std::string_view file) {
  for (std::size_t at = 8; at + 12 <= file.size();) {
    const std::size_t length = bigEndian(file.substr(at, 4));
    if (length > file.size() - at - 12) return false;
    if (file.substr(at + 4, 4) == "IEND") break;
    at += 12 + length;
  }
  return true;
}

std::optional<Vec2> jpegSize(std::string_view file) {
  if (!file.starts_with("\xff\xd8")) return std::nullopt;
  // The size is in the start-of-frame segment; C4, C8 and CC are tables with markers among theirs.
  for (std::size_t at = 2; at + 9 <= file.size() && file[at] == '\xff';) {
    const std::uint32_t marker = bigEndian(file.substr(at + 1, 1));
    if ((marker & 0xf0) == 0xc0 && marker != 0xc4 && marker != 0xc8 && marker != 0xcc) {
      return Vec2(bigEndian(file.substr(at + 7, 2)), bigEndian(file.substr(at + 5, 2)));
    }
    const bool isPadding = marker == 0xff;
    at += isPadding ? 1 : 2 + bigEndian(file.substr(at + 2, 2));
  }
  return std::nullopt;
}

std::uint32_t unpremultiplied(std::uint32_t pixel) {
  const std::uint32_t opacity = pixel >> 24;
  if (opacity == 0 || opacity == 255) return pixel;
  std::uint32_t result = opacity << 24;
  for (const int shift : {0, 8, 16}) {
    result |= std::min(((pixel >> shift & 0xff) * 255 + opacity / 2) / opacity, 255U) << shift;
  }
  return result;
}

/// A stream that appends what is written to a string.
SDL_RWops streamInto(std::string& bytes) {
  SDL_RWops stream{};
  stream.hidden.unknown.data1 = &bytes;
  stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)
        ->append(static_cast<const char*>(data), size * count);
    return count;
  };
  stream.seek = [](SDL_RWops* self, Sint64, int) {
    return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
  };
  return stream;
}

/// SDL keeps the message of a failure in a store of the thread's own, which it frees only for the
/// threads that it started, and pictures are decoded on threads of ours. The thread that draws
/// keeps its store, for its graphics context is kept there too.
void forgetFailure() {
  if (SDL_GL_GetCurrentContext() == nullptr) SDL_TLSCleanup();
}

}  // namespace

Pixels Pixels::transparent(int width, int height) {
  return {width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
}

Pixels Pixels::fromBgra(const std::uint8_t* rows, int width, int height, int stride,
                        bool hasAlpha) {
  Pixels result = transparent(width, height);
  const std::uint32_t opaque = hasAlpha ? 0 : 0xff000000;
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* line = rows + static_cast<std::ptrdiff_t>(y) * stride;
    std::uint32_t* target = result.data.data() + static_cast<std::ptrdiff_t>(y) * width;
    for (int x = 0; x < width; ++x) {
      std::uint32_t pixel = 0;
      std::memcpy(&pixel, line + 4 * x, sizeof pixel);
      // The middle two bytes stay; the outer red and blue change places.
      target[x] = (pixel & 0xff00ff00) | (pixel >> 16 & 0xff) | (pixel & 0xff) << 16 | opaque;
    }
  }
  return result;
}

std::optional<Vec2> Pixels::measure(std::string_view file) {
  auto size = pngSize(file);
  if (!size) size = jpegSize(file);
  if (!size) return std::nullopt;
  const double area = size->x * size->y;
  if (area == 0 || area > maxArea || std::max(size->x, size->y) > maxSide) return std::nullopt;
  return size;
}

Pixels Pixels::decode(std::string_view file) {
  if (!measure(file) || (pngSize(file) && !hasNoOverlongChunk(file))) return {};
  prepareCodecs();
  Surface surface(IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1),
                  SDL_FreeSurface);
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) {
    forgetFailure();
    return {};
  }
  Pixels pixels = transparent(surface->w, surface->h);
  // The one format that SDL premultiplies differs from ours only in the order of the colours.
  SDL_PremultiplyAlpha(pixels.width, pixels.height, SDL_PIXELFORMAT_ARGB8888, surface->pixels,
                       surface->pitch, SDL_PIXELFORMAT_ARGB8888, pixels.data.data(),
                       pixels.width * pixelBytes);
  return pixels;
}

std::optional<std::string> Pixels::encode(Format format) const {
  if (empty()) return std::nullopt;
  prepareCodecs();
  std::vector<std::uint32_t> plain = data;
  if (format == Format::png) {
    for (std::uint32_t& pixel : plain) pixel = unpremultiplied(pixel);
  }
  const Surface surface(
      SDL_CreateRGBSurfaceWithFormatFrom(plain.data(), width, height, 8 * pixelBytes,
                                         width * pixelBytes, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  if (!surface) return std::nullopt;
  std::string bytes;
  SDL_RWops stream = streamInto(bytes);
  const int status = format == Format::png ? IMG_SavePNG_RW(surface.get(), &stream, 0)
                                           : IMG_SaveJPG_RW(surface.get(), &stream, 0, jpegQuality);
  if (status != 0) return std::nullopt;
  return bytes;
}

Color Pixels::at(int x, int y) const {
  const std::uint32_t pixel = data.at(static_cast<std::size_t>(y) * width + x);
  return Color::bytes(pixel & 0xff, pixel >> 8 & 0xff, pixel >> 16 & 0xff, (pixel >> 24) / 255.0);
}

Pixels Pixels::halved() const {
  Pixels half = transparent(std::max(width / 2, 1), std::max(height / 2, 1));
  const int right = width > 1 ? 1 : 0;
  const int down = height > 1 ? width : 0;
  std::uint32_t* out = half.data.data();
  for (int y = 0; y < half.height; ++y) {
    const std::uint32_t* row = data.data() + static_cast<std::size_t>(2 * y) * width;
    for (int x = 0; x < half.width; ++x) {
      const std::uint32_t* in = row + 2 * x;
      const std::uint32_t a = in[0], b = in[right], c = in[down], d = in[down + right];
      // Two channels are summed at a time, each with eight spare bits above it.
      constexpr std::uint32_t lanes = 0x00ff00ff;
      constexpr std::uint32_t rounding = 0x00020002;
      const std::uint32_t even = (a & lanes) + (b & lanes) + (c & lanes) + (d & lanes) + rounding;
      const std::uint32_t odd =
          (a >> 8 & lanes) + (b >> 8 & lanes) + (c >> 8 & lanes) + (d >> 8 & lanes) + rounding;
      *out++ = (even >> 2 & lanes) | (odd >> 2 & lanes) << 8;
    }
  }
  return half;
}

}  // namespace vantoro
