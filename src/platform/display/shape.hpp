#pragma once

#include <vector>

#include "platform/display/displayObject.hpp"
#include "platform/display/paint.hpp"

namespace vantoro {

/// A display object that puts colour on the screen.
class Drawable : public DisplayObject {
public:
  /// The colour of a plain object, and the tint of a picture or a fill.
  Color color;
  BlendMode blendMode = BlendMode::normal;

  const Fill& fill() const;
  /// Cheap while the fill's files stay the same.
  void setFill(Fill fill);
  /// The pictures that the fill names; null for none, and for one that cannot be read.
  std::shared_ptr<Texture> fillTexture() const { return paint_ ? paint_->texture : nullptr; }
  std::shared_ptr<Texture> normalTexture() const { return paint_ ? paint_->normals : nullptr; }

protected:
  using DisplayObject::DisplayObject;

private:
  friend class Shape;

  // Few objects have a fill, so it lies apart and the others stay small.
  struct Paint {
    Fill fill;
    std::shared_ptr<Texture> texture;
    std::shared_ptr<Texture> normals;
  };
  std::unique_ptr<Paint> paint_;
};

/// A drawable with a size of its own, which may be changed or animated.
class Shape : public Drawable {
public:
  double width = 0;
  double height = 0;
  /// An outline centred on the edge.
  double strokeWidth = 0;
  Color strokeColor;

  void setSize(Vec2 size) {
    width = size.x;
    height = size.y;
  }

  const Filter& filter() const { return filter_; }
  void setFilter(Filter filter);
  /// Turns the light of a NormalMapFill; cheap enough for every frame.
  void setLightDirection(const std::array<double, 3>& direction);

  Bounds localBounds() const override { return Bounds::around({}, {width, height}); }

  /// Where a renderer keeps the shape's picture if that is too costly to draw for every frame. It
  /// is empty until then, and again whenever that picture is out of date.
  std::shared_ptr<Texture>& rendition() const { return rendition_; }

protected:
  using Drawable::Drawable;

  Vec2 pivot() const override { return anchorPoint(anchor, {width, height}); }

private:
  Filter filter_;
  mutable std::shared_ptr<Texture> rendition_;
};

class Rect : public Shape {
public:
  struct Options {
    Vec2 size;
    Vec2 position;
    Vec2 anchor{0.5, 0.5};
    Color color;
    double cornerRadius = 0;
    Fill fill;
  };
  Rect(Stage& stage, const Options& options);

  double cornerRadius = 0;

  void accept(DisplayVisitor& visitor) const override;
};

class Circle : public Shape {
public:
  struct Options {
    double radius = 0;
    Vec2 position;
    Color color;
    Fill fill;
  };
  Circle(Stage& stage, const Options& options);

  void accept(DisplayVisitor& visitor) const override;

protected:
  bool covers(Vec2 point) const override;
};

/// A filled outline that may be concave but must not cross itself. Its points are measured from its
/// position; it has no anchor.
class Polygon : public Shape {
public:
  struct Options {
    std::vector<Vec2> points;
    Vec2 position;
    Color color;
  };
  Polygon(Stage& stage, const Options& options);

  const std::vector<Vec2>& points() const { return points_; }
  void setPoints(std::vector<Vec2> points);

  Bounds localBounds() const override;
  void accept(DisplayVisitor& visitor) const override;

protected:
  Vec2 pivot() const override { return {}; }
  bool covers(Vec2 point) const override;

private:
  std::vector<Vec2> points_;
};

/// Straight strokes from point to point, measured from its position.
class Line : public Drawable {
public:
  struct Options {
    std::vector<Vec2> points;
    Vec2 position;
    Color color;
    double strokeWidth = 1;
  };
  Line(Stage& stage, const Options& options);

  double strokeWidth = 1;

  const std::vector<Vec2>& points() const { return points_; }

  Bounds localBounds() const override;
  void accept(DisplayVisitor& visitor) const override;

private:
  std::vector<Vec2> points_;
};

}  // namespace vantoro
