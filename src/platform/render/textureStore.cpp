/*
 * Keeps GL copies of textures, keyed by the Texture's address, and binds them for drawing.
 * Binding, drawing on a canvas and patching one all go through entryOf, which uploads on first use
 * and stamps the entry with the frame. An entry shares ownership of its texture, so a use count of
 * 1 means that the store alone still holds it; dropUnused goes by that, and starts the frame's
 * upload count afresh. The GL context has to be current throughout.
 */
#include "platform/render/textureStore.hpp"

namespace vantoro {
namespace {

constexpr std::size_t mostSparedBytes = 24 << 20;
/// About what a software renderer takes 4 ms to copy in: a frame that shows many new pictures
/// sends the rest in the frames after it, but always one.
constexpr std::size_t mostUploadedInAFrame = 8 << 20;
constexpr std::size_t pixelBytes = sizeof(std::uint32_t);
constexpr std::uint32_t transparentPixel = 0;

/// What a picture takes on the device, with its mipmaps, near enough.
std::size_t bytesOf(const Texture& texture) {
  const Vec2 size = texture.pixelSize();
  // Each mipmap has a quarter of the pixels of the one before, and 1 + 1/4 + 1/16 + ... tends to
  // 4/3. A picture of 1024 by 1024 counts as 5592405 bytes instead of 4194304.
  return static_cast<std::size_t>(size.x * size.y * pixelBytes * 4 / 3);
}

void setWrap(GLint mode) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mode);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mode);
}

GlTexture upload(int width, int height, const std::uint32_t* pixels) {
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  // GL's default filter expects mipmaps within the texture. Here each level is a texture of its
  // own, which would count as incomplete without this.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  // Matches Level::repeats, which starts as false; bind() relies on the two agreeing.
  setWrap(GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  return GlTexture(name);
}

}  // namespace

TextureStore::TextureStore() {
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide_);
  white_ = upload(1, 1, &opaqueWhite);
  transparent_ = upload(1, 1, &transparentPixel);
}

TextureStore::~TextureStore() {
  for (auto& [key, entry] : entries_) entry.texture->isDrawn = false;
}

std::size_t TextureStore::bytes() const {
  std::size_t total = 0;
  for (const auto& [key, entry] : entries_) total += entry.bytes;
  return total;
}

std::size_t TextureStore::sparedBytes() const {
  std::size_t total = 0;
  for (const auto& [key, entry] : entries_) {
    if (entry.texture.use_count() == 1 && entry.texture->isResource()) total += entry.bytes;
  }
  return total;
}

TextureStore::Entry& TextureStore::entryOf(Texture& texture) {
  // Makes an empty entry for a new texture; until `entry.texture` is set, the entry counts as not
  // filled.
  Entry& entry = entries_[&texture];
  entry.lastFrame = frame_;
  if (texture.isStreamed()) {
    refreshStream(entry, texture);
    return entry;
  }
  if (entry.texture) return entry;

  // Holding the texture also keeps its address, the entry's key, from being reused by another one.
  entry.texture = texture.shared_from_this();
  const auto addLevel = [&](int width, int height, const std::uint32_t* pixels) {
    entry.levels.push_back({upload(width, height, pixels)});
    entry.bytes += pixelBytes * width * height;
    uploadedThisFrame_ += pixelBytes * width * height;
  };
  if (texture.isCanvas()) {
    const Vec2 size = texture.pixelSize();
    addLevel(static_cast<int>(size.x), static_cast<int>(size.y), nullptr);
    return entry;
  }
  for (const Pixels& level : texture.takeLevels()) {
    if (std::max(level.width, level.height) > maxSide_) {
      // Skipped levels are counted so that bind() can still turn a sampling level into an index.
      ++entry.firstLevel;
    } else {
      addLevel(level.width, level.height, level.data.data());
    }
  }
  return entry;
}

void TextureStore::refreshStream(Entry& entry, Texture& texture) {
  if (entry.texture && entry.version == texture.version()) return;
  entry.texture = texture.shared_from_this();
  entry.version = texture.version();
  const Pixels& pixels = texture.pixels();
  // Nothing to show, or too much for the device: one transparent pixel stands in. The version is
  // already noted, so this is not repeated until the next update.
  if (pixels.empty() || std::max(pixels.width, pixels.height) > maxSide_) {
    entry.levels.clear();
    entry.levels.push_back({upload(1, 1, &transparentPixel)});
    entry.pixelSize = {1, 1};
    entry.bytes = pixelBytes;
    return;
  }
  const Vec2 size(pixels.width, pixels.height);
  // At an unchanged size the pixels go into the existing storage, and the texture keeps its wrap
  // mode. Another size needs a new texture.
  if (entry.pixelSize == size && !entry.levels.empty()) {
    glBindTexture(GL_TEXTURE_2D, entry.levels.front().texture.name());
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.data.data());
    return;
  }
  entry.levels.clear();
  entry.levels.push_back({upload(pixels.width, pixels.height, pixels.data.data())});
  entry.pixelSize = size;
  entry.bytes = pixelBytes * pixels.data.size();
}

void TextureStore::bind(const Sampling& sampling, int unit) {
  glActiveTexture(GL_TEXTURE0 + unit);
  if (!sampling.texture) return glBindTexture(GL_TEXTURE_2D, white_.name());
  if (isPutOff(sampling)) return glBindTexture(GL_TEXTURE_2D, transparent_.name());
  Entry& entry = entryOf(*sampling.texture);
  const int last = static_cast<int>(entry.levels.size()) - 1;
  // With firstLevel 1 and three levels stored, level 0 gives -1 and so index 0, level 2 gives
  // index 1, and level 5 gives 4 and so index 2.
  Level& level = entry.levels[std::clamp(sampling.level - entry.firstLevel, 0, last)];
  glBindTexture(GL_TEXTURE_2D, level.texture.name());
  // The wrap mode belongs to the texture, so it is set just when it changes, and after the bind
  // above, as glTexParameteri acts on the bound texture.
  if (std::exchange(level.repeats, sampling.repeats) != sampling.repeats) {
    setWrap(sampling.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
}

// Canvases and streams never wait. With 6 MiB sent this frame, a new picture of 3 MiB waits, as 9
// is over 8; with nothing sent yet, one of 10 MiB goes through.
bool TextureStore::isPutOff(const Sampling& sampling) const {
  return mayPutOff && sampling.texture && !sampling.texture->isCanvas() &&
         !sampling.texture->isStreamed() && !entries_.contains(sampling.texture) &&
         (sampling.texture->isDecoding() ||
          (uploadedThisFrame_ > 0 &&
           uploadedThisFrame_ + bytesOf(*sampling.texture) > mostUploadedInAFrame));
}

void TextureStore::drawOn(Texture& canvas) {
  Entry& entry = entryOf(canvas);
  if (entry.framebuffer.name() == 0) {
    GLuint name = 0;
    glGenFramebuffers(1, &name);
    entry.framebuffer = GlFramebuffer(name);
  }
  // The framebuffer stays bound on return, so later drawing lands on the canvas until another is
  // bound.
  glBindFramebuffer(GL_FRAMEBUFFER, entry.framebuffer.name());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                         entry.levels.front().texture.name(), 0);
  canvas.isDrawn = true;
}

void TextureStore::patch(Texture& canvas, int x, int y, const Pixels& pixels) {
  // isPutOff() exempts canvases; otherwise the pixels below could land in the shared transparent
  // texture.
  bind({&canvas}, 0);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE,
                  pixels.data.data());
}

void TextureStore::dropUnused() {
  ++frame_;
  uploadedThisFrame_ = 0;
  // Collected first because erasing would upset the loop over the map. Erasing one entry leaves
  // pointers to the others valid.
  std::vector<const Entry*> unused;
  for (const auto& [key, entry] : entries_) {
    if (entry.texture.use_count() == 1) unused.push_back(&entry);
  }
  // The latest drawn come first and get the room. Resources of 10, 16 and 8 MiB, in that order: 10
  // stays, 16 would make 26 and goes, 8 makes 18 and stays.
  std::ranges::sort(unused, std::greater(), &Entry::lastFrame);
  std::size_t spared = 0;
  for (const Entry* entry : unused) {
    if (entry->texture->isResource() && spared + entry->bytes <= mostSparedBytes) {
      spared += entry->bytes;
    } else {
      entries_.erase(entry->texture.get());
    }
  }
}

}  // namespace vantoro
