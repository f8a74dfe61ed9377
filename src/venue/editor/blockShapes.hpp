#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/core/color.hpp"
#include "platform/display/group.hpp"
#include "platform/display/shape.hpp"
#include "venue/editor/editedLayout.hpp"
#include "venue/editor/editorKeys.hpp"

namespace vantoro {

class Stage;

/// The quad of a block in the colour of its difficulty, as the layout is read, copied or mirrored.
Color difficultyColor(int difficulty);
/// The quad of a block made from nothing.
inline constexpr Color newBlockColor{0.5, 0, 0, 0.5};

/// The block shapes of the editor: each block's quad, with a dot on every corner. A drag on a quad
/// moves the block, a drag on a dot reshapes it, and a tap opens or closes the block panel. A
/// quad keeps its colour while its block changes.
class BlockShapes {
public:
  struct Actions {
    std::function<void()> redraw;  ///< Draws every block's seats again.
    std::function<void(int block)> tapped;
  };

  BlockShapes(Stage& stage, EditedLayout& layout, const EditorKeys& keys, Group& layer,
              Actions actions);

  /// For a block that has just been added to the layout, as the last.
  void add(std::optional<Color> color = {});
  /// After a delete, with the block's number.
  void remove(int block);
  /// After the layout was put in a new order: `previous[k]` was the number of block k before.
  void reorder(const std::vector<int>& previous);

  Ref<Polygon> quad(int block) const { return shapes_[block].quad; }
  Ref<Circle> dot(int block, int corner) const { return shapes_[block].dots[corner - 1]; }

private:
  struct Shape {
    Owned<Group> group;
    Ref<Polygon> quad;
    std::array<Ref<Circle>, 4> dots;
    Color color;
  };
  struct Drag {
    double scale = 1;  ///< Of the level, as the drag began.
    bool isXFree = true;
    bool isYFree = true;
    Vec2 last;
    Corners startCorners;
    bool hasMoved = false;
  };

  void build(Shape& shape, const Corners& corners);
  int numberOf(const Group& group) const;
  bool dragQuad(const Group& group, const TouchEvent& event);
  bool dragDot(const Group& group, int corner, const TouchEvent& event);
  Drag beginDrag(const Group& group, const TouchEvent& event);
  void moveDot(Corners& corners, int corner, Vec2 moved) const;

  Stage& stage_;
  EditedLayout& layout_;
  const EditorKeys& keys_;
  Group& layer_;
  Actions actions_;
  Numbered<Shape> shapes_;
  Drag drag_;
};

}  // namespace vantoro
