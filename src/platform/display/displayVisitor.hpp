#pragma once

namespace vantoro {

class Circle;
class Container;
class Group;
class Image;
class Line;
class Polygon;
class Rect;
class Skeleton;
class Snapshot;
class Text;
class TileMap;

/// Is told by DisplayObject::accept what kind an object is. This is how drawing stays out of the
/// display list.
class DisplayVisitor {
public:
  virtual ~DisplayVisitor() = default;

  virtual void visit(const Group& group) = 0;
  virtual void visit(const Container& container) = 0;
  virtual void visit(const Rect& rect) = 0;
  virtual void visit(const Circle& circle) = 0;
  virtual void visit(const Polygon& polygon) = 0;
  virtual void visit(const Line& line) = 0;
  virtual void visit(const Image& image) = 0;
  virtual void visit(const Snapshot& snapshot) = 0;
  virtual void visit(const Text& text) = 0;
  virtual void visit(const TileMap& map) = 0;
  virtual void visit(const Skeleton& skeleton) = 0;
};

}  // namespace vantoro
