/*
 * Works out how a shape is painted: its shading, its colour at a point and the map from the
 * shape's own frame to its picture. Brush::of() starts from a plain tint, lets the fill choose a
 * picture through tile(), light() or stretch(), and then lets a filter change the shading.
 * Settings that do not fit in a vertex go to the Pass as uniforms. The finished brush is read
 * through vertex(), which applies `toTexture` and the tint to a point, and through isOpaqueOver().
 */
#include "platform/render/brush.hpp"

#include "platform/core/log.hpp"
#include "platform/display/stage.hpp"

namespace vantoro {
namespace {

void tile(Brush& brush, Texture& picture, const ImageFill& fill, const Bounds& box,
          const Affine& view) {
  // Carries the unit square of one copy of the picture to where it lies in the box: it is centred
  // on the origin and shifted by the offset, then turned and scaled, and last moved to the middle
  // of the box.
  const Affine copy = Affine::onto(box) * Affine::place({0.5, 0.5}, fill.rotation, fill.scale) *
                      Affine::place(-fill.offset - Vec2(0.5, 0.5));
  const Bounds& source = fill.texture ? fill.source : wholePicture;
  brush.material.shading = Shading::picture;
  brush.material.picture =
      Sampling::fit(picture, source.width() * source.height(), (view * copy).determinant());
  // Repeating wraps round the whole picture, so a fill that shows only a part of one cannot
  // repeat. Set before stretch() is called, which depends on it.
  brush.material.picture.repeats = fill.repeats && !fill.texture;
  // A scale of zero has no inverse; the identity then stands in.
  brush.toTexture = copy.inverse().value_or(Affine());
  if (fill.texture) {
    brush.toTexture = Affine::place({}, 0, brush.material.picture.stretch()) *
                      Affine::onto(source) * brush.toTexture;
  }
}

void light(Brush& brush, const Shape& shape, const NormalMapFill& fill, const Bounds& box,
           const Affine& view, Pass& pass) {
  Texture* normals = shape.normalTexture().get();
  if (!normals) return;
  brush.stretch(*normals, wholePicture, box, view);
  const auto [x, y, z] = fill.lightDirection;
  // The floor keeps a direction of zero length from dividing by zero.
  const double length = std::max(std::hypot(x, y, z), 1e-9);
  const Color& color = fill.lightColor;
  // The normals are kept in the uniforms before `picture` is emptied below, which frees that place
  // for the shape's own picture.
  brush.material.uniforms = pass.addUniforms(
      {.first = {x / length, y / length, z / length},
       .second = {color.r * color.a, color.g * color.a, color.b * color.a, fill.ambient},
       .normals = brush.material.picture});
  brush.material.shading = Shading::lit;
  brush.material.picture = {};
  if (Texture* picture = shape.fillTexture().get()) {
    brush.stretch(*picture, wholePicture, box, view);
    // Set after stretch(), which writes Shading::picture.
    brush.material.shading = Shading::litPicture;
  }
}

void applyFilter(Brush& brush, const Shape& shape, Pass& pass) {
  Material& material = brush.material;
  if (const auto* custom = std::get_if<CustomFilter>(&shape.filter())) {
    const std::string* source = shape.stage().effectSource(custom->name);
    if (!source) return shape.stage().log().missingContent("effect", custom->name);
    material.shading = Shading::custom;
    material.uniforms = pass.addUniforms({.first = {custom->parameter}, .effect = source});
  } else if (const auto* hue = std::get_if<HueFilter>(&shape.filter())) {
    // A lit shape keeps its lighting, and the hue filter has no effect on it.
    if (material.shading != Shading::solid && material.shading != Shading::picture) return;
    material.shading = Shading::hue;
    brush.hue = static_cast<float>(radians(hue->angle));
  } else if (const auto* blocks = std::get_if<PixelateFilter>(&shape.filter())) {
    if (material.shading != Shading::picture || blocks->numPixels <= 1) return;
    const Vec2 size = material.picture.texture->pixelSize();
    material.shading = Shading::pixelate;
    // The block size as shares of the picture: blocks of 8 pixels in a picture of 256 by 128 give
    // 0.03125 and 0.0625.
    material.uniforms =
        pass.addUniforms({.first = {blocks->numPixels / size.x, blocks->numPixels / size.y}});
  }
}

}  // namespace

Tint::Tint(const Color& color, double alpha)
    : color_(color.withAlpha(color.a * alpha)), plain_(premultiplied(color, alpha)) {}

Tint::Tint(const Drawable& drawable, const Bounds& box, double alpha)
    : Tint(drawable.color, alpha) {
  // Points into the drawable's fill, so the tint must not be used after that fill is replaced or
  // the drawable is gone.
  gradient_ = std::get_if<Gradient>(&drawable.fill());
  box_ = box;
}

bool Tint::isOpaque() const {
  return color_.a >= 1 && (!gradient_ || (gradient_->from.a >= 1 && gradient_->to.a >= 1));
}

// Needs a gradient; at() calls it only when there is one.
std::uint32_t Tint::blended(Vec2 point) const {
  using enum Gradient::Direction;
  const auto direction = gradient_->direction;
  double share = direction == down || direction == up ? (point.y - box_.yMin) / box_.height()
                                                      : (point.x - box_.xMin) / box_.width();
  // Written so that the NaN of 0 / 0, from a box without height or width, also ends as 0.
  share = share > 0 ? std::min(share, 1.0) : 0;
  // The share is measured from the low edge, so these two run backwards: with `up`, a point a
  // quarter of the way from yMin gets 0.75 of the way to `to`.
  if (direction == up || direction == left) share = 1 - share;
  const Color here = mix(gradient_->from, gradient_->to, share);
  return premultiplied({here.r * color_.r, here.g * color_.g, here.b * color_.b, here.a}, color_.a);
}

Brush Brush::solid(const Color& color, BlendMode blendMode, const Placement& placement) {
  return {{.blendMode = blendMode, .clip = placement.clip}, Tint(color, placement.alpha)};
}

Brush Brush::of(const Shape& shape, const Bounds& box, Texture* picture, const Bounds& source,
                const Placement& placement, Pass& pass) {
  Brush brush{{.blendMode = shape.blendMode, .clip = placement.clip},
              Tint(shape, box, placement.alpha)};
  const Fill& fill = shape.fill();
  // An image fill whose texture is not there falls through to `picture`.
  if (const auto* image = std::get_if<ImageFill>(&fill); image && shape.fillTexture()) {
    tile(brush, *shape.fillTexture(), *image, box, placement.view);
  } else if (const auto* relief = std::get_if<NormalMapFill>(&fill)) {
    light(brush, shape, *relief, box, placement.view, pass);
  } else if (picture) {
    brush.stretch(*picture, source, box, placement.view);
  } else if (std::holds_alternative<CustomFilter>(shape.filter())) {
    // With no picture, a custom effect still gets coordinates, which run from 0 to 1 across the
    // box.
    brush.toTexture = Affine::onto(box).inverse().value_or(Affine());
  }
  // Comes last, because the hue and pixelate filters go by the shading that the fill has chosen.
  if (!std::holds_alternative<std::monostate>(shape.filter())) applyFilter(brush, shape, pass);
  return brush;
}

void Brush::stretch(Texture& picture, const Bounds& source, const Bounds& box, const Affine& view) {
  material.shading = Shading::picture;
  material.picture = Sampling::fit(picture, source.width() * source.height(),
                                   box.width() * box.height() * view.determinant());
  // Makes up for texels that a smaller level drops: a side of 101 at level 1 counts as 100, so its
  // coordinates grow by 1.01.
  const Vec2 extra = material.picture.stretch();
  const Vec2 scale(source.width() / box.width() * extra.x,
                   source.height() / box.height() * extra.y);
  // With no extra stretch, a source from 0.5 to 1 over a box from -50 to 50 has scale 0.005 and
  // offset 0.75, so -50 lands on 0.5 and 50 on 1.
  toTexture = {
      {scale.x, 0},
      {0, scale.y},
      {source.xMin * extra.x - box.xMin * scale.x, source.yMin * extra.y - box.yMin * scale.y}};
}

bool Brush::isOpaqueOver(const Bounds& box) const {
  if (!tint.isOpaque() || material.blendMode != BlendMode::normal) return false;
  // What an effect does to the alpha cannot be told from here.
  if (material.shading == Shading::custom) return false;
  const Sampling& picture = material.picture;
  // A repeating picture may show any of its parts, so the whole must be opaque; otherwise only the
  // part under the box counts. Without a picture the tint has already decided.
  return !picture.texture ||
         picture.texture->isOpaque(picture.repeats ? wholePicture : toTexture(box));
}

}  // namespace vantoro
