#pragma once

#include <deque>

#include "platform/display/displayVisitor.hpp"
#include "platform/display/image.hpp"
#include "platform/render/brush.hpp"
#include "platform/render/outline.hpp"

namespace vantoro {

class GlyphAtlas;

/// Everything that a frame draws.
struct DrawList {
  std::deque<Pass> canvases;  ///< Drawn first, in this order.
  Pass picture;
};

/// Walks display objects and turns what shows of them into the triangles of a pass.
class Painter final : private DisplayVisitor {
public:
  /// Canvases that are out of date get passes of their own in `list`.
  Painter(DrawList& list, Pass& pass, GlyphAtlas& atlas, int maxTextureSize)
      : list_(list), pass_(pass), atlas_(atlas), maxTextureSize_(maxTextureSize) {}

  /// `view` leads from the frame of the object's parent to the pass's pixels.
  void paint(const DisplayObject& object, const Affine& view);

private:
  void visit(const Group& group) override;
  void visit(const Container& container) override;
  void visit(const Rect& rect) override;
  void visit(const Circle& circle) override;
  void visit(const Polygon& polygon) override;
  void visit(const Line& line) override;
  void visit(const Image& image) override;
  void visit(const Snapshot& snapshot) override;
  void visit(const Text& text) override;
  void visit(const TileMap& map) override;
  void visit(const Skeleton& skeleton) override;

  void paintWithin(const DisplayObject& object, const Placement& outer);
  /// Cuts what follows to a box, and to a mask over it if there is one. False if nothing is left.
  bool clipTo(const Bounds& box, Texture* mask);
  bool shows(const Bounds& box, double margin) const;

  void paintOutline(const Shape& shape, const Outline& outline, const Bounds& box);
  void paintPicture(const Shape& shape, Texture& texture, const Bounds& source, const Bounds& box);
  void paintStroke(const Shape& shape, const Outline& outline);
  void paintBoxStroke(const Shape& shape);

  /// Shows a shape's rendition, which `draw` first puts on a pass if it is out of date.
  void paintRendition(const Shape& shape, Vec2 canvasSize, Vec2 pixels,
                      const std::function<void(Pass&, const Affine&)>& draw);
  void blur(const std::shared_ptr<Texture>& canvas, Vec2 canvasSize, const BlurFilter& filter);

  DrawList& list_;
  Pass& pass_;
  GlyphAtlas& atlas_;
  int maxTextureSize_;
  Placement placement_;  // Of the object being visited.
};

}  // namespace vantoro
