/*
 * Lays copies of the bar's tokens over the stage, adds a large token to the bubble and points a
 * hand at one in the bar. The constructor makes the copies, pointOut() adds icon and hand, and
 * followBar() realigns copies and hand after the bar has moved. Tokens are looked up by number,
 * counted from 1.
 */
#include "overlay/host/tokenLesson.hpp"

#include "overlay/topbar/headerItems.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

constexpr int pointedToken = 4;

Ref<Image> addToken(const Context& context, Group& parent) {
  return parent.add<Image>({.frame = context.mainSheet.frame("UI_Blind_v2_ZBtoken"),
                            .color = context.images.accentColor});
}

}  // namespace

TokenLesson::TokenLesson(const Context& context, const HeaderItems& headerItems)
    : context_(context),
      headerItems_(headerItems),
      group_(context.stage.root().add<Group>({.name = "slowMoTopTokens"})) {
  // Starting at 1 leaves one out: five visible tokens give four copies, for numbers 1 to 4.
  for (int token = 1; token < headerItems.visibleTokenCount(); ++token) {
    copies_.push_back(addToken(context, *group_));
  }
  followBar();
}

void TokenLesson::pointOut(Group& bubble, Vec2 iconPosition) {
  const Numbered<Ref<Image>> tokens = headerItems_.tokens();
  const Ref<Image>* first = tokens.find(1);
  // Without a first token there is no width to measure by, so neither icon nor hand appears.
  if (first == nullptr) return;

  const double side = 2 * (*first)->width;
  icon_ = addToken(context_, bubble);
  icon_->name = "tokenIcon";
  icon_->setSize({side, side + 2});
  icon_->setPosition(iconPosition);
  // With fewer than four tokens the icon appears without a hand.
  if (const Ref<Image>* token = tokens.find(pointedToken)) {
    point((*token)->contentBounds().center());
  }
}

void TokenLesson::moveIcon(Vec2 iconPosition) {
  if (icon_) icon_->setPosition(iconPosition);
}

void TokenLesson::followBar() {
  const Numbered<Ref<Image>> tokens = headerItems_.tokens();
  int number = 0;
  for (const Ref<Image>& copy : copies_) {
    const Ref<Image>* token = tokens.find(++number);
    if (token == nullptr) return;
    const Bounds place = (*token)->contentBounds();
    copy->setPosition(place.center());
    copy->setSize(place.size());
  }
  // Before pointOut() there is no hand, and this must not create one.
  if (const Ref<Image>* token = tokens.find(pointedToken); token != nullptr && pointerHand_) {
    const Vec2 position = (*token)->contentBounds().center();
    // Shifts of up to one unit are ignored, since point() replaces the hand and would start it
    // afresh.
    if ((position - pointedAt_).length() > 1) point(position);
  }
}

void TokenLesson::point(Vec2 position) {
  pointedAt_ = position;
  pointerHand_.emplace(
      context_, *group_,
      Pointer::Options{
          .position = position, .offset = 20, .direction = Pointer::Direction::up, .time = 600ms});
}

}  // namespace vantoro
