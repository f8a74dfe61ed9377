/*
 * Implements the drawable objects: their fills and filters, their bounds and their hit tests.
 * setFill() looks up a fill's pictures once and keeps them beside it, so that drawing needs no
 * lookup. Each concrete type passes itself to a visitor through accept(), and Circle and Polygon
 * narrow the hit area to their outline in covers().
 */
#include "platform/display/shape.hpp"

#include "platform/display/displayVisitor.hpp"
#include "platform/display/pictureLibrary.hpp"
#include "platform/display/stage.hpp"

namespace vantoro {

const Fill& Drawable::fill() const {
  static const Fill plain;
  return paint_ ? paint_->fill : plain;
}

void Drawable::setFill(Fill fill) {
  // A plain object gives up its whole Paint, and fill() then returns the shared empty one.
  if (std::holds_alternative<std::monostate>(fill)) return paint_.reset();
  auto paint = std::make_unique<Paint>();
  PictureLibrary& pictures = stage().pictures();
  if (const auto* image = std::get_if<ImageFill>(&fill)) {
    // A texture given directly wins over the file name, which is then not looked up.
    paint->texture =
        image->texture ? image->texture : pictures.require(image->file, image->directory);
  } else if (const auto* relief = std::get_if<NormalMapFill>(&fill)) {
    paint->normals = pictures.require(relief->normalFile, Directory::resources);
    paint->texture = pictures.require(relief->file, Directory::resources);
  }
  // Must follow the lookups, because image and relief point into this fill.
  paint->fill = std::move(fill);
  paint_ = std::move(paint);
}

void Shape::setFilter(Filter filter) {
  // Only a blur is part of the kept picture; the other filters are applied as it is shown.
  if (std::holds_alternative<BlurFilter>(filter) || std::holds_alternative<BlurFilter>(filter_)) {
    rendition_.reset();
  }
  filter_ = std::move(filter);
}

void Shape::setLightDirection(const std::array<double, 3>& direction) {
  // Changes the stored fill in place, which avoids the lookups of setFill(). With any other fill,
  // or none, the call does nothing.
  if (auto* relief = paint_ ? std::get_if<NormalMapFill>(&paint_->fill) : nullptr) {
    relief->lightDirection = direction;
  }
}

Rect::Rect(Stage& stage, const Options& options)
    : Shape(stage), cornerRadius(options.cornerRadius) {
  setSize(options.size);
  setPosition(options.position);
  anchor = options.anchor;
  color = options.color;
  setFill(options.fill);
}

void Rect::accept(DisplayVisitor& visitor) const {
  visitor.visit(*this);
}

Circle::Circle(Stage& stage, const Options& options) : Shape(stage) {
  width = height = 2 * options.radius;
  setPosition(options.position);
  color = options.color;
  setFill(options.fill);
}

bool Circle::covers(Vec2 point) const {
  // Scaling by each side makes this hold for an ellipse too. With width 200 and height 100, the
  // point (60, 30) becomes (0.3, 0.3), about 0.42 from the centre and so inside.
  return Vec2(point.x / width, point.y / height).length() <= 0.5;
}

void Circle::accept(DisplayVisitor& visitor) const {
  visitor.visit(*this);
}

Polygon::Polygon(Stage& stage, const Options& options) : Shape(stage) {
  setPoints(options.points);
  setPosition(options.position);
  color = options.color;
}

void Polygon::setPoints(std::vector<Vec2> points) {
  points_ = std::move(points);
  setSize(boundsOf(points_).size());
}

Bounds Polygon::localBounds() const {
  return boundsOf(points_);
}

bool Polygon::covers(Vec2 point) const {
  // A ray from a point inside crosses the outline an odd number of times.
  bool isInside = false;
  for (std::size_t index = 0; index < points_.size(); ++index) {
    const Vec2 from = points_[index];
    // The remainder joins the last point to the first, so the outline closes without repeating a
    // point.
    const Vec2 to = points_[(index + 1) % points_.size()];
    // Skips edges wholly above or below the ray, and level ones, which would divide by zero below.
    // As both ends are compared alike, a corner where the outline crosses the ray counts once, not
    // twice.
    if ((from.y > point.y) == (to.y > point.y)) continue;
    // The ray runs towards larger x. For an edge from (0, 0) to (20, 10) and the point (3, 5), the
    // crossing lies at x = 10, right of the point, so it counts.
    if (point.x < std::lerp(from.x, to.x, (point.y - from.y) / (to.y - from.y))) {
      isInside = !isInside;
    }
  }
  return isInside;
}

void Polygon::accept(DisplayVisitor& visitor) const {
  visitor.visit(*this);
}

Line::Line(Stage& stage, const Options& options)
    : Drawable(stage), strokeWidth(options.strokeWidth), points_(options.points) {
  setPosition(options.position);
  color = options.color;
}

Bounds Line::localBounds() const {
  // Strokes are centred on the points, so half their width lies outside the points' box.
  return grown(boundsOf(points_), strokeWidth / 2);
}

void Line::accept(DisplayVisitor& visitor) const {
  visitor.visit(*this);
}

}  // namespace vantoro
