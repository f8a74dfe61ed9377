/*
 * Draws one staff figure from its placement and lets an editor change it. Edits alter the
 * placement first, then the display, and then report it. The group carries position, width and
 * mirroring while the two pictures inside carry the breathing, so neither overwrites the other.
 */
#include "venue/crowd/sceneryCharacter.hpp"

#include "platform/display/display.hpp"
#include "platform/json/json.hpp"
#include "shared/catalogue/theme.hpp"
#include "shared/state/context.hpp"
#include "venue/base/venueSheet.hpp"

namespace vantoro {
namespace {

constexpr Vec2 figureSize{166.4, 332.8};
constexpr Vec2 feet{0.5, 0.92};

}  // namespace

std::vector<SceneryPlacement> readScenery(const Json& document) {
  std::vector<SceneryPlacement> placements;
  for (const Json& entry : document.values()) {
    const auto x = entry["x"].toNumber();
    const auto y = entry["y"].toNumber();
    if (!x || !y) continue;
    placements.push_back({.frame = entry["frame"].intOr(1),
                          .position = {*x, *y},
                          .scale = entry["scale"].numberOr(1),
                          .index = entry["index"].intOr(0)});
  }
  return placements;
}

SceneryCharacter::SceneryCharacter(const Context& context, Group& parent,
                                   const SceneryPlacement& placement)
    : context_(context),
      placement_(placement),
      blink_(context.random),
      group_(parent.add<Group>({.name = "sceneryCharacter"})),
      person_(group_->add<Image>({.size = figureSize, .anchor = feet})),
      // The closed eyes are drawn in place over the whole figure: they need no offset.
      eyes_(group_->add<Image>({.size = figureSize, .anchor = feet})) {
  // A placement may name a kind that the theme lacks. `show` looks the kind up, so it is corrected
  // before that.
  if (!context.images.sceneryCharacters.has(placement_.frame)) placement_.frame = 1;
  eyes_->isVisible = false;
  show();
}

void SceneryCharacter::show() {
  const auto sheet = context_.stage.loadSheet(venueSheetFile);
  const std::string name = "scenery_" + context_.images.sceneryCharacters[placement_.frame];
  person_->setFrame(sheet->frame(name + "_01"));
  // The eyes picture stays even for a kind without closed eyes, with an empty frame, because a tap
  // may bring a kind that has them.
  eyes_->setFrame(sheet->has(name + "_02") ? sheet->frame(name + "_02") : SheetFrame());
  group_->setPosition(placement_.position);
  group_->xScale = placement_.scale;
}

void SceneryCharacter::animate(const Breathing& breathing, Milliseconds delta) {
  // There are breaths for 20 kinds, and `at` throws beyond them, so frame 23 uses the breath of
  // kind 20.
  const Vec2 swell = breathing.scaleOf(std::min(placement_.frame, maxKinds)) * Breathing::depth;
  person_->xScale = eyes_->xScale = 1 + swell.x;
  person_->yScale = eyes_->yScale = 1 + swell.y;
  eyes_->isVisible = blink_.advance(delta, context_.random);
}

void SceneryCharacter::makeEditable(std::function<EditKeys()> keys,
                                    std::function<void(const SceneryPlacement&)> onChange) {
  onChange_ = std::move(onChange);
  // `keys` is asked at each event, so a key pressed in mid-drag counts from the next move.
  group_->onTouch([this, keys](const TouchEvent& event) { return drag(event, keys()); });
  group_->onTap([this, keys](const TapEvent&) {
    changeLook(keys());
    return true;
  });
}

void SceneryCharacter::changeLook(const EditKeys& keys) {
  if (keys.fHeld) {
    placement_.scale = -placement_.scale;
  } else {
    const int kinds = context_.images.sceneryCharacters.size();
    // With 4 kinds, 4 is followed by 1.
    placement_.frame = placement_.frame >= kinds ? 1 : placement_.frame + 1;
  }
  show();
  onChange_(placement_);
}

bool SceneryCharacter::drag(const TouchEvent& event, const EditKeys& keys) {
  if (event.phase == TouchPhase::began) {
    context_.stage.setFocus(*group_, event.id);
    dragStart_ = placement_.position;
  } else if (event.phase == TouchPhase::moved) {
    // Measured from the start of the touch, not from the last move. At a parent scale of 0.5, 30
    // on the screen become 60 here. A held key puts its axis back where the drag began.
    const Vec2 way = (event.position - event.start) / group_->parent()->xScale;
    placement_.position = dragStart_ + Vec2(keys.xHeld ? 0 : way.x, keys.yHeld ? 0 : way.y);
    group_->setPosition(placement_.position);
  } else if (placement_.position != dragStart_) {
    // A touch that ends where it began reports nothing here.
    onChange_(placement_);
  }
  return true;
}

}  // namespace vantoro
