/*
 * Turns a stage into frames in two steps that share the Device's state. Building paints the layers
 * into a draw list, which is a set of canvases and the window's picture; submitting uploads new
 * glyphs, draws the canvases and then the picture. Captures take the same two steps with a list
 * and a texture of their own. A frame that is to be copied is split after the root's batches, so
 * that the copy lacks the layers above. Build before submitting, and submit before reading back.
 */
#include "platform/render/renderer.hpp"

#include "platform/display/graphicsDevice.hpp"
#include "platform/display/stage.hpp"
#include "platform/render/frameCopies.hpp"
#include "platform/render/glyphAtlas.hpp"
#include "platform/render/painter.hpp"
#include "platform/render/passDrawer.hpp"

namespace vantoro {
namespace {

/// Beyond this a sprite covers too much for the seam between two triangles to matter.
constexpr double largestWorthwhileSprite = 256;

// A driver that allows points of 1024 gives 256 here, one that allows 64 gives 64. Should the
// query fill in nothing, the result is 0 and no picture becomes a sprite. It needs a current
// context.
double largestSprite() {
  std::array<GLfloat, 2> range{};
  glGetFloatv(GL_ALIASED_POINT_SIZE_RANGE, range.data());
  return std::min<double>(range[1], largestWorthwhileSprite);
}

/// From content units to the pixels of a picture of `area`.
Affine viewOf(const Bounds& area, Vec2 pixels) {
  // The factor on the right applies first: the area's corner moves to the origin, then the rest is
  // scaled. With an area from 100 to 500 across and 800 pixels, x = 300 becomes 200 and then 400.
  return Affine::place({}, 0, {pixels.x / area.width(), pixels.y / area.height()}) *
         Affine::place({-area.xMin, -area.yMin});
}

/// A pixel in `color` with each of the shadings that nearly every frame draws, blended and not:
/// drawing them makes the driver prepare its code for them, which it would otherwise do in the
/// first frames. A batch of one colour alone shows whether it may be drawn untinted. Within a mask
/// only pictures are common.
void addEveryCommonKind(Pass& pass, Texture& picture, std::uint32_t color, int clip) {
  const Bounds pixel{0, 0, 1, 1};
  const std::vector<Shading> common{Shading::solid, Shading::picture, Shading::hue,
                                    Shading::sprite};
  for (const Shading shading : clip == 0 ? common : std::vector{Shading::picture}) {
    for (const bool isOpaque : {false, true}) {
      Material material{.shading = shading, .isOpaque = isOpaque, .clip = clip};
      if (shading != Shading::solid) material.picture = {.texture = &picture};
      Batch& batch = pass.batchFor(material, pixel);
      if (shading == Shading::sprite) {
        // A sprite is one vertex at the middle of its square, with the side in pixels, here 1, in
        // the place of the hue.
        batch.vertices.emplace_back(Vec2(0.5, 0.5), Vec2(), color, 1.0F);
        continue;
      }
      batch.addQuad({Vertex({0, 0}, {0, 0}, color), Vertex({1, 0}, {1, 0}, color),
                     Vertex({1, 1}, {1, 1}, color), Vertex({0, 1}, {0, 1}, color)});
    }
  }
}

// Adds to `stats`, so that one call for each pass sums up a frame. It counts batches as built,
// including those that drawPass() may then leave out because their picture is put off.
void count(FrameStats& stats, const Pass& pass) {
  for (const Batch& batch : pass.batches()) {
    ++stats.drawCalls;
    stats.triangles += static_cast<int>(batch.triangleCount());
    if (batch.material.shading == Shading::sprite) {
      stats.sprites += static_cast<int>(batch.vertices.size());
    }
  }
}

}  // namespace

// Serves both the Renderer and, as its GraphicsDevice, the stage, to which it stays attached from
// the end of its constructor to its destructor.
class Renderer::Device final : public GraphicsDevice {
public:
  Device(Stage& stage, Undecoded undecoded)
      : stage_(stage), undecoded_(undecoded), shaders_(stage.log()) {
    // The order matters: drawing needs the members above to be ready, and the stage may call back
    // only once all is set up.
    prepareDrawing();
    frame_.picture.begin(nullptr, {}, Color::black());
    stage_.attach(this);
  }
  ~Device() override { stage_.attach(nullptr); }

  FrameStats buildFrame(Milliseconds time) {
    time_ = time;
    const DisplayMetrics& metrics = stage_.metrics();
    // Asked once for each frame, outside the function below, because build() may run that function
    // twice.
    const bool isCopied = copies_.takeForFrame();
    build(frame_, nullptr, metrics.pixelSize, Color::black(), [&](Painter& painter) {
      const Affine view = viewOf(metrics.visibleBounds(), metrics.pixelSize);
      painter.paint(stage_.root(), view);
      // The number of batches that make up the root, where submit() will stop to copy. A second
      // attempt sets it again, since its batches may differ.
      rootBatches_ = isCopied ? frame_.picture.seal() : noCopy;
      painter.paint(stage_.nativeLayer(), view);
      painter.paint(stage_.systemLayer(), view);
    });
    FrameStats stats;
    for (const Pass& pass : frame_.canvases) count(stats, pass);
    count(stats, frame_.picture);
    return stats;
  }

  void submitFrame() {
    copies_.readBack(textures_);
    // A copied frame waits for all its pictures, since one left out would be missing from the copy
    // for good.
    submit(frame_, rootBatches_, undecoded_ == Undecoded::drawNextFrame && rootBatches_ == noCopy);
    textures_.dropUnused();
    isPresenting_ = true;
  }

  bool copyNextFrame(std::shared_ptr<Texture> canvas) override {
    // Someone who only builds, as for a screenshot, never presents the copy's frame.
    if (!isPresenting_ || !copies_.isAvailable()) return false;
    copies_.ask(std::move(canvas));
    return true;
  }

  void prepareFrameCopies() override { copies_.prepare(); }

  // Without an object this takes the whole root over opaque black; with one, that object alone
  // over transparency. The native and system layers are not in it.
  Pixels photograph(const DisplayObject* object, const Bounds& area, int width,
                    int height) override {
    const Vec2 size(width, height);
    Affine view = viewOf(area, size);
    // Painting starts at the object itself, so what its ancestors do to its place has to be in the
    // view already.
    if (object && object->parent()) view = view * object->parent()->contentTransform();
    DrawList list;
    build(list, std::make_shared<Texture>(size), size, Color::black(object ? 0 : 1),
          [&](Painter& painter) { painter.paint(object ? *object : stage_.root(), view); });
    submit(list);
    Pixels pixels = Pixels::transparent(width, height);
    // The target is the last pass drawn, so it is still bound. Its first row is the top one, so a
    // single read gives the rows in order, unlike in Renderer::readBack().
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The list holds the target's texture, and has to let go of it before dropUnused() looks for
    // what is no longer in use.
    list = {};
    textures_.dropUnused();
    return pixels;
  }

  int maxTextureSize() const override { return textures_.maxSide(); }

  bool hasHighPrecisionShaders() const override {
    std::array<GLint, 2> range{};
    GLint precision = 0;
    glGetShaderPrecisionFormat(GL_FRAGMENT_SHADER, GL_HIGH_FLOAT, range.data(), &precision);
    // OpenGL ES reports a precision of 0 for a format that fragment shaders do not support.
    return precision > 0;
  }

  Vec2 frameSize() const { return frame_.picture.pixelSize(); }
  std::size_t textureBytes() const { return textures_.bytes(); }
  std::size_t sparedTextureBytes() const { return textures_.sparedBytes(); }

private:
  /// Draws what addEveryCommonKind() gives on the window, tinted and white, with and without a
  /// mask; the first frame clears it.
  void prepareDrawing() {
    const auto picture = std::make_shared<Texture>(Pixels::transparent(3, 3), Vec2(3, 3));
    const Vec2 size = stage_.metrics().pixelSize;
    // White lets cheapestShading() choose the untinted programs, grey keeps it on the tinted ones;
    // masked pictures stay tinted in both cases.
    for (const std::uint32_t color : {premultiplied(Color::grey(0.5), 1), opaqueWhite}) {
      for (const bool isMasked : {false, true}) {
        Pass pass;
        pass.begin(nullptr, size, Color::black());
        const ClipRegion::Mask mask{.picture = {.texture = picture.get()}, .pixelSize = size};
        const int clip =
            isMasked ? pass.addClip({.box = {0, 0, size.x, size.y}, .masks = {mask}}) : 0;
        addEveryCommonKind(pass, *picture, color, clip);
        drawPass(pass, {}, shaders_, textures_);
      }
    }
    // Waits for the driver here, so that its work does not run on into the first frame.
    glFinish();
  }

  // Paints at most twice. When the glyphs overflow the atlas, it is emptied, which makes the
  // places already handed out worthless, so the whole list is painted afresh. `paint` must
  // therefore bear being called again.
  void build(DrawList& list, const std::shared_ptr<Texture>& target, Vec2 pixels, Color background,
             const std::function<void(Painter&)>& paint) {
    const auto attempt = [&] {
      list.canvases.clear();
      list.picture.begin(target, pixels, background);
      // Only the window takes sprites. gl_PointCoord counts down from the top of the window, so on
      // a canvas, which is drawn upside down, a sprite's picture would be flipped.
      if (!target) list.picture.allowSprites(largestSprite_);
      Painter painter(list, list.picture, atlas_, maxTextureSize());
      paint(painter);
    };
    attempt();
    if (!atlas_.isFull()) return;
    atlas_.clear();
    attempt();
  }

  /// With `copyAfter`, the frame is copied once that many of its batches are drawn. With
  /// `mayLeaveOut`, the list's picture, not its canvases, may leave pictures for a later frame.
  void submit(const DrawList& list, std::size_t copyAfter = noCopy, bool mayLeaveOut = false) {
    // Glyphs go up before any drawing, since canvases and picture alike may show them.
    for (const auto& patch : atlas_.takePatches()) {
      textures_.patch(atlas_.texture(), patch.x, patch.y, patch.pixels);
    }
    const EffectInputs inputs{time_, stage_.metrics().contentScale};
    // Canvases come first, so that they are finished when the picture shows them.
    for (const Pass& pass : list.canvases) drawPass(pass, inputs, shaders_, textures_);
    if (copyAfter == noCopy) {
      // Set around this one call only, so that neither the canvases above nor a later capture
      // leaves a picture out.
      textures_.mayPutOff = mayLeaveOut;
      drawPass(list.picture, inputs, shaders_, textures_);
      textures_.mayPutOff = false;
      return;
    }
    // With 12 batches of which 9 are the root's, this clears and draws 0 to 8, and the call after
    // the copy draws 9 to 11 on top without clearing.
    drawPass(list.picture, inputs, shaders_, textures_, 0, copyAfter);
    copies_.copyWindow(textures_, list.picture.pixelSize());
    drawPass(list.picture, inputs, shaders_, textures_, copyAfter);
  }

  static constexpr std::size_t noCopy = std::numeric_limits<std::size_t>::max();

  Stage& stage_;
  Undecoded undecoded_;
  Shaders shaders_;
  TextureStore textures_;
  GlyphAtlas atlas_;
  double largestSprite_ = largestSprite();
  DrawList frame_;
  // Set by buildFrame() and read by submit(), so a capture shows custom effects at the time of the
  // frame built last.
  Milliseconds time_{};
  FrameCopies copies_;
  std::size_t rootBatches_ = noCopy;  ///< Of the frame built last, when it is to be copied.
  bool isPresenting_ = false;
};

Renderer::Renderer(Stage& stage, Undecoded undecoded)
    : device_(std::make_unique<Device>(stage, undecoded)) {}

// Defined here because unique_ptr can only destroy a Device whose definition is known.
Renderer::~Renderer() = default;

FrameStats Renderer::build(Milliseconds time) {
  return device_->buildFrame(time);
}

void Renderer::submit() {
  device_->submitFrame();
}

void Renderer::finish() {
  glFinish();
}

std::size_t Renderer::textureBytes() const {
  return device_->textureBytes();
}

std::size_t Renderer::sparedTextureBytes() const {
  return device_->sparedTextureBytes();
}

// Reads whatever framebuffer is bound, at the size of the frame built last. OpenGL's rows start at
// the bottom, so each is fetched by itself: of 600 rows, row 0 of the result is OpenGL's row 599.
Pixels Renderer::readBack() {
  const Vec2 pixelSize = device_->frameSize();
  Pixels pixels = Pixels::transparent(static_cast<int>(pixelSize.x), static_cast<int>(pixelSize.y));
  for (std::ptrdiff_t row = 0; row < pixels.height; ++row) {
    glReadPixels(0, pixels.height - 1 - static_cast<GLint>(row), pixels.width, 1, GL_RGBA,
                 GL_UNSIGNED_BYTE, pixels.data.data() + row * pixels.width);
  }
  return pixels;
}

}  // namespace vantoro
