/*
 * Walks a tree of display objects and hands what can be seen of them to a pass as boxes, outlines,
 * text and tiles. For each object, paintWithin works out view, opacity and clip, stores them in
 * `placement_` and lets the object call back the matching visit. That one member is overwritten by
 * every nested object, so a visit that goes on to others must first copy what it still needs.
 * Blurred images and snapshots are drawn on canvases of their own, which join the list before the
 * pass that shows them is drawn.
 */
#include "platform/render/painter.hpp"

#include "platform/display/skeleton.hpp"
#include "platform/display/snapshot.hpp"
#include "platform/display/stage.hpp"
#include "platform/render/shapeMeshes.hpp"
#include "platform/render/textMesh.hpp"
#include "platform/render/tileMesh.hpp"

namespace vantoro {
namespace {

/// A thinner box would flicker between pixels as it moves, unless its edges are smoothed.
constexpr double minHardEdgedPixels = 4;

/// The blur shader takes this many samples on each side of a pixel.
constexpr double blurSteps = 6;

Bounds boxOf(const Shape& shape) {
  return Bounds::around({}, {shape.width, shape.height});
}

/// Where the trimmed part of a picture lies when the whole of it is laid over `box`.
Bounds trimmed(const TextureRegion& region, const Bounds& box) {
  // `part` is in fractions of the whole picture: 0.25 to 0.75 of a box from -50 to 50 gives -25 to
  // 25.
  const Bounds& part = region.target;
  return {box.xMin + part.xMin * box.width(), box.yMin + part.yMin * box.height(),
          box.xMin + part.xMax * box.width(), box.yMin + part.yMax * box.height()};
}

void copyPicture(Pass& pass, const TextureRegion& region, const Bounds& box,
                 const Placement& placement) {
  // Plain white with normal blending copies the picture as it is. For a blurred image, the shape
  // itself is only handed to its brush when the finished canvas is shown.
  Brush brush = Brush::solid(Color::white(), BlendMode::normal, placement);
  const Bounds part = trimmed(region, box);
  brush.stretch(*region.texture, region.source, part, placement.view);
  fillBox(pass, brush, part, placement.view);
}

}  // namespace

void Painter::paint(const DisplayObject& object, const Affine& view) {
  paintWithin(object, {view});
}

void Painter::paintWithin(const DisplayObject& object, const Placement& outer) {
  // Written as a negation so that an alpha that is not a number hides the object as well.
  if (!object.isVisible || !(object.alpha > 0)) return;
  // Opacity above 1 is cut off at each level, so a child with alpha 2 cannot brighten a parent at
  // 0.5. clipTo reads this member, so it must be set before the mask is applied.
  placement_ = {outer.view * object.transform(), outer.alpha * std::min(object.alpha, 1.0),
                outer.clip};
  // Rejects an object squashed to a line or a point, as well as infinite and undefined transforms,
  // before anything needs the inverse.
  if (!std::isnormal(placement_.view.determinant())) return;
  if (const PlacedMask* mask = object.mask(); mask && !clipTo(mask->bounds, mask->texture.get())) {
    return;
  }
  object.accept(*this);
}

bool Painter::clipTo(const Bounds& box, Texture* mask) {
  const Bounds area = placement_.view(box);
  // A copy of the outer clip, so what is added here narrows it for this object and its children
  // but leaves it unchanged for siblings.
  ClipRegion clip = pass_.clip(placement_.clip);
  const Affine toPixels = placement_.view * Affine::onto(box);
  const auto fromPixels = toPixels.inverse();
  if (!area.overlaps(clip.box) || !fromPixels) return false;

  clip.box = intersection(clip.box, {std::round(area.xMin), std::round(area.yMin),
                                     std::round(area.xMax), std::round(area.yMax)});
  // An upright box is fully described by `clip.box`. A turned one is smaller than the upright area
  // around it, so it needs an entry among the masks even without a texture.
  if (mask || !toPixels.keepsUpright()) {
    // Of masks within masks, the outermost are left with their boxes only.
    if (clip.masks.size() == ClipRegion::maxMasks) clip.masks.erase(clip.masks.begin());
    clip.masks.push_back({mask ? Sampling::fit(*mask, 1, toPixels.determinant()) : Sampling(),
                          *fromPixels,
                          {toPixels.xAxis.length(), toPixels.yAxis.length()}});
  }
  placement_.clip = pass_.addClip(std::move(clip));
  return true;
}

bool Painter::shows(const Bounds& box, double margin) const {
  Bounds area = placement_.view(box);
  if (margin > 0) area = grown(area, margin * placement_.view.scale());
  return area.overlaps(pass_.clip(placement_.clip).box);
}

void Painter::visit(const Group& group) {
  // paintWithin overwrites `placement_`, so without this copy the second child would be placed
  // relative to the first.
  const Placement own = placement_;
  for (const auto& child : group.children()) paintWithin(*child, own);
}

void Painter::visit(const Container& container) {
  // clipTo changes `placement_.clip` before the group's visit copies it, which is how the children
  // inherit the cut. The cast selects that overload; without it this method would call itself
  // forever.
  if (clipTo(container.localBounds(), nullptr)) visit(static_cast<const Group&>(container));
}

void Painter::visit(const Rect& rect) {
  const Bounds box = boxOf(rect);
  if (!shows(box, rect.strokeWidth)) return;
  const Affine& view = placement_.view;
  // A corner takes at most half the shorter side: a 100 by 40 box with a radius of 30 gets 20.
  const double radius =
      std::clamp(rect.cornerRadius, 0.0, std::min(std::abs(rect.width), std::abs(rect.height)) / 2);
  const Bounds area = view(box);
  const bool hasHardEdges = radius == 0 && view.keepsUpright() &&
                            std::min(area.width(), area.height()) >= minHardEdgedPixels;
  // Turned, rounded or thin boxes go the way of outlines, and only the rest take the cheaper plain
  // box.
  if (!hasHardEdges) return paintOutline(rect, roundedOutline(box, {radius, radius}, view), box);

  const Brush brush = Brush::of(rect, box, nullptr, {}, placement_, pass_);
  if (!brush.tint.isClear()) fillBox(pass_, brush, box, view);
  paintBoxStroke(rect);
}

void Painter::visit(const Circle& circle) {
  const Bounds box = boxOf(circle);
  if (!shows(box, circle.strokeWidth)) return;
  // With radii of half the sides, no straight edge is left between the corners and the rounded box
  // becomes an ellipse.
  const Vec2 radius(std::abs(circle.width) / 2, std::abs(circle.height) / 2);
  paintOutline(circle, roundedOutline(box, radius, placement_.view), box);
}

void Painter::visit(const Polygon& polygon) {
  const Bounds box = polygon.localBounds();
  if (!shows(box, polygon.strokeWidth)) return;
  paintOutline(polygon, outlineThrough(polygon.points(), placement_.view, true), box);
}

void Painter::visit(const Line& line) {
  if (!shows(line.localBounds(), 0)) return;
  strokeOutline(pass_, Brush::solid(line.color, line.blendMode, placement_),
                outlineThrough(line.points(), placement_.view, false), false,
                line.strokeWidth * placement_.view.scale());
}

void Painter::visit(const Image& image) {
  const Bounds box = boxOf(image);
  if (!image.isLoaded() || !shows(box, image.strokeWidth)) return;
  const TextureRegion& region = *image.region();
  // The blur needs the picture on a canvas first. That canvas spans the whole box, including the
  // trimmed margins, whereas the direct way draws only the trimmed part.
  if (std::holds_alternative<BlurFilter>(image.filter())) {
    paintRendition(image, box.size(), box.size() / image.stage().metrics().contentScale,
                   [&](Pass& pass, const Affine& view) { copyPicture(pass, region, box, {view}); });
  } else {
    paintPicture(image, *region.texture, region.source, trimmed(region, box));
  }
  paintBoxStroke(image);
}

void Painter::visit(const Snapshot& snapshot) {
  if (!shows(boxOf(snapshot), snapshot.strokeWidth)) return;
  paintRendition(snapshot, snapshot.canvasSize(), snapshot.canvasPixels(),
                 [&](Pass& pass, const Affine& view) {
                   // A second Painter has its own `placement_`, so this one still holds the
                   // snapshot's place when paintRendition shows the canvas afterwards.
                   Painter(list_, pass, atlas_, maxTextureSize_).paint(snapshot.group(), view);
                 });
  paintBoxStroke(snapshot);
}

void Painter::visit(const Text& text) {
  drawText(pass_, atlas_, text, placement_);
}

void Painter::visit(const TileMap& map) {
  drawTileMap(pass_, map, placement_);
}

void Painter::visit(const Skeleton& skeleton) {
  // Each piece is placed relative to the skeleton, not to the piece before it, so the view is
  // saved before the loop replaces it.
  const Affine view = placement_.view;
  for (const auto& [frame, transform] : skeleton.pieces()) {
    placement_.view = view * transform;
    const Bounds box = Bounds::around({}, frame.size());
    if (frame && shows(box, 0)) copyPicture(pass_, *frame.region(), box, placement_);
  }
}

void Painter::paintOutline(const Shape& shape, const Outline& outline, const Bounds& box) {
  const Brush brush = Brush::of(shape, box, nullptr, {}, placement_, pass_);
  if (!brush.tint.isClear()) fillOutline(pass_, brush, outline, box, placement_.view);
  paintStroke(shape, outline);
}

void Painter::paintPicture(const Shape& shape, Texture& texture, const Bounds& source,
                           const Bounds& box) {
  if (box.width() == 0 || box.height() == 0) return;
  const Brush brush = Brush::of(shape, box, &texture, source, placement_, pass_);
  if (!brush.tint.isClear()) fillBox(pass_, brush, box, placement_.view);
}

void Painter::paintStroke(const Shape& shape, const Outline& outline) {
  if (shape.strokeWidth <= 0) return;
  // The outline is already in pixels, so the width has to be converted too. The root of the change
  // in area evens out unequal stretching: 4 by 1 doubles the stroke.
  const double scale = std::sqrt(std::abs(placement_.view.determinant()));
  strokeOutline(pass_, Brush::solid(shape.strokeColor, shape.blendMode, placement_), outline, true,
                shape.strokeWidth * scale);
}

void Painter::paintBoxStroke(const Shape& shape) {
  // A radius of zero leaves just the four corners of the box.
  if (shape.strokeWidth > 0) paintStroke(shape, roundedOutline(boxOf(shape), {}, placement_.view));
}

void Painter::paintRendition(const Shape& shape, Vec2 canvasSize, Vec2 pixels,
                             const std::function<void(Pass&, const Affine&)>& draw) {
  if (canvasSize.x == 0 || canvasSize.y == 0) return;
  // A reference to the shape's own pointer, so a new canvas stays with the shape and later calls
  // can reuse it once it is marked as drawn.
  std::shared_ptr<Texture>& canvas = shape.rendition();
  if (!canvas || !canvas->isDrawn) {
    const auto whole = [this](double side) {
      // Rounding could give 0 for a tiny shape, hence the lower limit of one pixel.
      return std::clamp<double>(std::round(std::abs(side)), 1, maxTextureSize_);
    };
    pixels = {whole(pixels.x), whole(pixels.y)};
    canvas = std::make_shared<Texture>(pixels);
    // It joins the list only now, after any canvases that it shows.
    Pass pass;
    pass.begin(canvas, pixels, Color::black(0));
    // Puts the origin in the middle of the canvas. The scale comes from the rounded and limited
    // size, so the drawing still fills a canvas that had to be made smaller than asked.
    draw(pass, Affine::place(pixels / 2, 0, {pixels.x / canvasSize.x, pixels.y / canvasSize.y}));
    list_.canvases.push_back(std::move(pass));
    // The sweeps read the canvas, so their passes must follow the one that draws it.
    if (const auto* filter = std::get_if<BlurFilter>(&shape.filter())) {
      blur(canvas, canvasSize, *filter);
    }
  }
  paintPicture(shape, *canvas, wholePicture, boxOf(shape));
}

void Painter::blur(const std::shared_ptr<Texture>& canvas, Vec2 canvasSize,
                   const BlurFilter& filter) {
  const Vec2 pixels = canvas->pixelSize();
  const double step = filter.blurSize / blurSteps;
  // The bell is cut off at blurSize, so a wide sigma would leave a box with visible edges.
  const double sigma = std::min(filter.sigma, filter.blurSize / 2);
  // Without a spread there is nothing to blur, and the exponent below would divide by zero.
  if (!(sigma > 0)) return;
  const auto sweep = [&](const std::shared_ptr<Texture>& from, std::shared_ptr<Texture> to,
                         Vec2 way) {
    Pass& pass = list_.canvases.emplace_back();
    pass.begin(std::move(to), pixels, Color::black(0));
    Brush brush = Brush::solid(Color::white(), BlendMode::normal, {});
    brush.material.picture = {from.get()};
    brush.material.shading = Shading::blur;
    // The first two numbers are the way from one sample to the next, as a fraction of the canvas.
    // The third is the exponent of the bell one step from its middle: a blurSize of 12 and a sigma
    // of 4 give a step of 2 and -4 / 32 = -0.125.
    brush.material.uniforms =
        pass.addUniforms({.first = {way.x, way.y, -step * step / (2 * sigma * sigma)}});
    fillBox(pass, brush, wholePicture, Affine::place({}, 0, pixels));
  };
  // One sweep blurs along x and the next along y, which takes far fewer samples than a square of
  // them. The second texture is needed because a pass cannot read the surface it draws on. The
  // passes share ownership of it, so it outlives this function.
  const auto halfway = std::make_shared<Texture>(pixels);
  sweep(canvas, halfway, {step / canvasSize.x, 0});
  sweep(halfway, canvas, {0, step / canvasSize.y});
}

}  // namespace vantoro
