/*
 * Draws a quad and four dots for a block and turns touches on them into new corners in the layout.
 * shapes_ runs beside the layout's blocks, number for number, so add, remove and reorder have to
 * follow the same change there. The began phase fills drag_ with the starting corners, the scale
 * and the locked axes, and later phases work from it; quads and dots share this one record. A
 * dragged quad writes the layout once, at the end, while a dragged dot writes it on each move that
 * changes a corner.
 */
#include "venue/editor/blockShapes.hpp"

#include <algorithm>

#include "platform/display/stage.hpp"

namespace vantoro {
namespace {

constexpr double dotRadius = 20;
constexpr Color dotColor{0, 1, 0, 1};

constexpr Color byteColor(int red, int green, int blue, int alpha) {
  return {red / 255.0, green / 255.0, blue / 255.0, alpha / 255.0};
}

constexpr Color difficultyColors[] = {byteColor(122, 0, 0, 200), byteColor(163, 38, 25, 200),
                                      byteColor(173, 60, 25, 200), byteColor(196, 93, 10, 200),
                                      byteColor(209, 127, 7, 200)};

bool isOver(const TouchEvent& event) {
  return event.phase == TouchPhase::ended || event.phase == TouchPhase::cancelled;
}

std::vector<Vec2> outline(const Corners& corners) {
  return {corners.begin(), corners.end()};
}

}  // namespace

Color difficultyColor(int difficulty) {
  // Values outside 1 to 5 take the nearest colour: 0 gets the first and 9 the fifth.
  return difficultyColors[std::clamp(difficulty, 1, 5) - 1];
}

BlockShapes::BlockShapes(Stage& stage, EditedLayout& layout, const EditorKeys& keys, Group& layer,
                         Actions actions)
    : stage_(stage), layout_(layout), keys_(keys), layer_(layer), actions_(std::move(actions)) {}

void BlockShapes::add(std::optional<Color> color) {
  // The layout must hold the block already: with three shapes so far, this reads block 4.
  const int number = shapes_.size() + 1;
  const BlockLayout& block = layout_.block(number);
  Shape& shape = shapes_.append({.color = color.value_or(difficultyColor(block.difficulty))});
  build(shape, block.corners);
}

void BlockShapes::build(Shape& shape, const Corners& corners) {
  shape.group = layer_.add<Group>({.name = "block"});
  Group& group = *shape.group;
  shape.quad = group.add<Polygon>({.points = outline(corners), .color = shape.color});
  shape.quad->name = "blockQuad";
  // The handlers keep the group and not the block's number, because deleting and sorting change
  // numbers. numberOf finds the current one at each event.
  shape.quad->onTouch([this, &group](const TouchEvent& event) { return dragQuad(group, event); });
  shape.quad->onTap([this, &group](const TapEvent&) {
    actions_.tapped(numberOf(group));
    return true;
  });
  for (int corner = 1; corner <= 4; ++corner) {
    auto dot = group.add<Circle>(
        {.radius = dotRadius, .position = corners[corner - 1], .color = dotColor});
    dot->name = "cornerDot";
    dot->onTouch(
        [this, &group, corner](const TouchEvent& event) { return dragDot(group, corner, event); });
    shape.dots[corner - 1] = dot;
  }
}

void BlockShapes::remove(int block) {
  if (shapes_.has(block)) shapes_.erase(block);
}

void BlockShapes::reorder(const std::vector<int>& previous) {
  Numbered<Shape> ordered;
  // With `previous` as {3, 1, 2}, the shape that was number 3 becomes number 1. The shapes are
  // moved out, so a number must not occur twice. Their groups are not made anew, and the handlers
  // still find them.
  for (const int number : previous) ordered.append(std::move(shapes_[number]));
  shapes_ = std::move(ordered);
}

int BlockShapes::numberOf(const Group& group) const {
  for (const int number : shapes_.numbers()) {
    if (shapes_[number].group.ref().get() == &group) return number;
  }
  // Zero means that no block has this group; the drag handlers then take the event and do nothing.
  return 0;
}

BlockShapes::Drag BlockShapes::beginDrag(const Group& group, const TouchEvent& event) {
  const int number = numberOf(group);
  // How many screen units a level unit is, whatever groups lie between.
  const double scale = (layer_.localToContent({1, 0}) - layer_.localToContent({})).x;
  // Holding "y" locks x, and holding "x" locks y. The two keys are read once here, so pressing or
  // letting go of one during the drag changes nothing. At a scale of 0.5, a drag of 30 screen
  // units is 60 in the level.
  return {.scale = scale > 0 ? scale : 1,
          .isXFree = !keys_.yHeld,
          .isYFree = !keys_.xHeld,
          .last = event.position,
          .startCorners = number ? layout_.block(number).corners : Corners()};
}

bool BlockShapes::dragQuad(const Group& group, const TouchEvent& event) {
  const int number = numberOf(group);
  if (!number) return true;
  Shape& shape = shapes_[number];
  if (event.phase == TouchPhase::began) {
    stage_.setFocus(*shape.quad, event.id);
    drag_ = beginDrag(group, event);
    return true;
  }
  const auto free = [&](Vec2 step) {
    return Vec2(drag_.isXFree ? step.x : 0, drag_.isYFree ? step.y : 0);
  };
  if (event.phase == TouchPhase::moved) {
    // Until the drag ends just the group shifts, step by step from the last position; the layout
    // and the quad's points keep their old values.
    shape.group->setPosition(shape.group->position() +
                             free((event.position - drag_.last) / drag_.scale));
    drag_.last = event.position;
    return true;
  }
  if (!isOver(event)) return true;
  stage_.releaseFocus(event.id);
  const Vec2 moved = free((event.position - event.start) / drag_.scale);
  // The group goes back to zero because the corners now take up the whole move. Left in place, the
  // shift would show twice.
  shape.group->setPosition({});
  // A touch that did not move the block needs no redraw.
  if (moved == Vec2()) return true;
  Corners corners = drag_.startCorners;
  for (Vec2& corner : corners) corner += moved;
  layout_.setCorners(number, corners);
  shape.quad->setPoints(outline(corners));
  for (int corner = 1; corner <= 4; ++corner)
    shape.dots[corner - 1]->setPosition(corners[corner - 1]);
  actions_.redraw();
  return true;
}

void BlockShapes::moveDot(Corners& corners, int corner, Vec2 moved) const {
  const Vec2 start = drag_.startCorners[corner - 1];
  // Gives both corners of an edge the same value, the dragged dot's start plus the move, which
  // makes the edge straight along one axis. If dot 1 starts at y 100 and moves by 20 with "t"
  // held, corners 1 and 4 both get y 120, wherever 4 was. A dot that is not on the edge moves
  // nothing.
  const auto edge = [&](int first, int second, bool isAcross) {
    if (corner != first && corner != second) return;
    for (const int k : {first, second}) {
      (isAcross ? corners[k - 1].x : corners[k - 1].y) =
          isAcross ? start.x + moved.x : start.y + moved.y;
    }
  };
  // The first held key in the order t, b, l, r decides, and the axis locks count only when none of
  // them is held.
  if (keys_.tHeld) {
    edge(1, 4, false);
  } else if (keys_.bHeld) {
    edge(2, 3, false);
  } else if (keys_.lHeld) {
    edge(1, 2, true);
  } else if (keys_.rHeld) {
    edge(3, 4, true);
  } else {
    corners[corner - 1] = start + Vec2(drag_.isXFree ? moved.x : 0, drag_.isYFree ? moved.y : 0);
  }
}

bool BlockShapes::dragDot(const Group& group, int corner, const TouchEvent& event) {
  const int number = numberOf(group);
  if (!number) return true;
  Shape& shape = shapes_[number];
  if (event.phase == TouchPhase::began) {
    stage_.setFocus(*shape.dots[corner - 1], event.id);
    drag_ = beginDrag(group, event);
    return true;
  }
  if (event.phase == TouchPhase::moved) {
    // Worked out from the starting corners and the whole move each time, so steps do not add up
    // rounding errors, and an edge key let go during the drag leaves no trace in the other corner.
    Corners corners = drag_.startCorners;
    moveDot(corners, corner, (event.position - event.start) / drag_.scale);
    // Spares a redraw of the seats when a lock or an edge key keeps the corners as they are.
    if (corners == layout_.block(number).corners) return true;
    drag_.hasMoved = true;
    layout_.setCorners(number, corners);
    shape.quad->setPoints(outline(corners));
    for (int k = 1; k <= 4; ++k) shape.dots[k - 1]->setPosition(corners[k - 1]);
    actions_.redraw();
    return true;
  }
  // Nothing is left to write, as the last move has already set the corners.
  if (isOver(event)) stage_.releaseFocus(event.id);
  return true;
}

}  // namespace vantoro
