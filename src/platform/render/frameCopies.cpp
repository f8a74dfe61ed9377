/*
 * Scales presented frames into canvases and fetches their pixels later. A canvas moves through
 * three lists: ask() puts it in `asked_`, takeForFrame() moves it to `thisFrame_` as a frame is
 * built, and copyWindow() moves it to `copied_` once its copy is issued. readBack() empties that
 * last list, oldest first, and hands each canvas its pixels. The methods that copy or read leave
 * the window's framebuffer bound.
 */
#include "platform/render/frameCopies.hpp"

#include <GLES3/gl3.h>

#include <cstdio>
#include <utility>

#include "platform/display/texture.hpp"
#include "platform/render/textureStore.hpp"

namespace vantoro {
namespace {

/// A recorder asks for a frame every few at most; this keeps a backlog from piling into one frame.
constexpr int mostReadBacksAFrame = 2;

// Needs a current context. A version string that does not start with "OpenGL ES", as on desktop
// OpenGL, counts as no.
bool hasOpenGlEs3() {
  const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  int major = 0;
  return version && std::sscanf(version, "OpenGL ES %d", &major) == 1 && major >= 3;
}

// Leaves framebuffer 0 bound for reading and drawing, so callers bind their own after it.
FrameCopies::Surface makeSurface(int width, int height) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return {GlTexture(texture), GlFramebuffer(framebuffer), width, height};
}

void copyOnce() {
  const FrameCopies::Surface target = makeSurface(1, 1);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.framebuffer.name());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  // Both shrinks and flips, as the last copy in copyWindow() does.
  glBlitFramebuffer(0, 0, 2, 2, 0, 1, 1, 0, GL_COLOR_BUFFER_BIT, GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glFinish();
}

}  // namespace

FrameCopies::FrameCopies() : isAvailable_(hasOpenGlEs3()) {}

void FrameCopies::prepare() {
  if (isAvailable_ && !std::exchange(isPrepared_, true)) copyOnce();
}

void FrameCopies::ask(std::shared_ptr<Texture> canvas) {
  asked_.push_back(std::move(canvas));
}

bool FrameCopies::takeForFrame() {
  // A frame built twice before it is drawn keeps what it took the first time.
  for (auto& canvas : asked_) thisFrame_.push_back(std::move(canvas));
  // The pointers left here were moved from and are null.
  asked_.clear();
  return !thisFrame_.empty();
}

void FrameCopies::copyWindow(TextureStore& textures, Vec2 windowPixels) {
  // The scissor test would clip the copies too.
  glDisable(GL_SCISSOR_TEST);
  for (auto& canvas : thisFrame_) {
    const Vec2 size = canvas->pixelSize();
    const auto width = static_cast<GLint>(size.x);
    const auto height = static_cast<GLint>(size.y);
    // A linear copy averages two pixels each way: to make the frame smaller than half, which would
    // skip pixels, it is halved first.
    GLuint from = 0;
    auto fromWidth = static_cast<GLint>(windowPixels.x);
    auto fromHeight = static_cast<GLint>(windowPixels.y);
    // From 1920 by 1080 to 320 by 180 the frame becomes 960 by 540, then 480 by 270, which is less
    // than twice the target, and the last copy does the rest.
    for (std::size_t step = 0; fromWidth > 2 * width || fromHeight > 2 * height; ++step) {
      // Rounds up, and stops at the target on a side that gets there before the other.
      const GLint halfWidth = std::max(width, (fromWidth + 1) / 2);
      const GLint halfHeight = std::max(height, (fromHeight + 1) / 2);
      // Fetched before the two bindings below, since making a new surface resets both.
      const GLuint half = halfway(step, halfWidth, halfHeight);
      glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
      glBindFramebuffer(GL_DRAW_FRAMEBUFFER, half);
      glBlitFramebuffer(0, 0, fromWidth, fromHeight, 0, 0, halfWidth, halfHeight,
                        GL_COLOR_BUFFER_BIT, GL_LINEAR);
      from = half;
      fromWidth = halfWidth;
      fromHeight = halfHeight;
    }
    textures.drawOn(*canvas);
    // Bound after drawOn(), which also sets the framebuffer that is read, as readBack() relies on.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    // The window's rows run up, a canvas's down.
    glBlitFramebuffer(0, 0, fromWidth, fromHeight, 0, height, width, 0, GL_COLOR_BUFFER_BIT,
                      GL_LINEAR);
    copied_.push_back(std::move(canvas));
  }
  thisFrame_.clear();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Surfaces are kept for each step and reused from frame to frame; one is made anew only when its
// size changes, and the assignment then frees the old one.
GLuint FrameCopies::halfway(std::size_t step, int width, int height) {
  if (step >= halves_.size()) halves_.resize(step + 1);
  Surface& surface = halves_[step];
  if (surface.width != width || surface.height != height) surface = makeSurface(width, height);
  return surface.framebuffer.name();
}

void FrameCopies::readBack(TextureStore& textures) {
  if (copied_.empty()) return;
  // With five copies waiting, three calls read two, two and one.
  for (int count = 0; count < mostReadBacksAFrame && !copied_.empty(); ++count) {
    const std::shared_ptr<Texture> canvas = std::move(copied_.front());
    copied_.pop_front();
    const Vec2 size = canvas->pixelSize();
    auto pixels = std::make_shared<Pixels>(
        Pixels::transparent(static_cast<int>(size.x), static_cast<int>(size.y)));
    textures.drawOn(*canvas);
    // Four bytes a pixel keep the rows free of padding at the default pack alignment, so they fill
    // the buffer exactly.
    glReadPixels(0, 0, pixels->width, pixels->height, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels->data.data());
    canvas->setReadBack(std::move(pixels));
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace vantoro
