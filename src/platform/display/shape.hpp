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
  void setFill(Fill fill);

protected:
  using DisplayObject::DisplayObject;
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

  const Filter& filter() const;
  void setFilter(Filter filter);
  /// Turns the light of a NormalMapFill; cheap enough for every frame.
  void setLightDirection(const std::array<double, 3>& direction);

  Bounds localBounds() const override { return Bounds::around({}, {width, height}); }

protected:
  using Drawable::Drawable;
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

  void setPoints(std::vector<Vec2> points);
  Bounds localBounds() const override;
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

  Bounds localBounds() const override;
};

}  // namespace vantoro
