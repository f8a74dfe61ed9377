#pragma once

#include <optional>

#include "platform/display/group.hpp"
#include "platform/display/shape.hpp"

namespace vantoro {

/// A canvas: a group drawn off screen and shown as one picture, which can be tinted, filtered and
/// stretched like any other. The picture is kept, filter and all, until invalidate() is called.
class Snapshot : public Shape {
public:
  struct Options {
    Vec2 size;  ///< Of the canvas, and at first of the picture.
    Vec2 position;
    Color color;
    std::optional<Vec2> pixels;  ///< By default as many as the size covers on the screen.
  };
  Snapshot(Stage& stage, const Options& options);

  /// What is drawn, around the middle of the canvas. It takes no touches.
  Group& group() const { return *group_; }
  void invalidate() { rendition().reset(); }

  Vec2 canvasSize() const { return canvasSize_; }
  Vec2 canvasPixels() const;

  void accept(DisplayVisitor& visitor) const override;

protected:
  void retire() override;

private:
  Owned<Group> group_;
  Vec2 canvasSize_;
  std::optional<Vec2> pixels_;
};

}  // namespace vantoro
