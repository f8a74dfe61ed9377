/*
 * Builds a row of token slots on a bar, and keeps the bar in step with the player's credits. The
 * constructor lays down the backing, the track, the covers over slots not yet owned, the two
 * moving bars and the tokens, in that order, since later objects lie over earlier ones. Afterwards
 * draw() changes only the two moving bars; covers and tokens stay as they were built.
 */
#include "questions/picture/tokenStrip.hpp"

#include "overlay/overlay.hpp"
#include "player/player.hpp"
#include "questions/modules/questionModules.hpp"
#include "questions/picture/pictureLayout.hpp"
#include "questions/view/questionLook.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

constexpr int slotCount = CreditData::maxPossibleCredits / CreditData::creditsToAnswer;
constexpr int slotsPerCover = 8;
constexpr Vec2 padlockSize{35, 47};

/// The slots stand a little above the bar, as the blind's do.
Vec2 slotCenter(const Rect& track, int slot) {
  // Slots count from 1, so the half step back puts slot 1 in the middle of the first square. With
  // squares of 20, slot 3 is centred 50 from the track's left end.
  constexpr double slotRise = 5;
  const double size = track.width / slotCount;
  return track.position() + Vec2((slot - 0.5) * size, size / 2 - slotRise);
}

}  // namespace

TokenStrip::TokenStrip(const QuestionModules& game, Group& parent, const PictureLayout& layout,
                       bool isForShow)
    : game_(game) {
  const Theme& theme = game.context.images;
  const Bounds& screen = layout.screen;
  const auto group = parent.add<Group>({.name = "tokenStrip"});

  // The backing runs on to the screen's edge, unless the timer lies there.
  const double right = layout.timer.yMin > screen.yMin ? screen.xMax : layout.timer.xMin;
  group->add<Rect>({.size = {right - screen.xMin, layout.tokenHeight},
                    .position = {screen.xMin, screen.yMin},
                    .anchor = {0, 0},
                    .color = theme.logoColor});

  // In the middle of the strip: the blind, whose energy bar it stands for, is built anew after a
  // turn only once the question has been, and until then its bar lies off the screen.
  const Vec2 size{layout.totalTokenWidth, layout.totalTokenWidth / 26};
  const double top = screen.yMin + (layout.tokenHeight - size.y) / 2;
  const auto addBar = [&](Color color) {
    return group->add<Rect>(
        {.size = size, .position = {screen.xMin, top}, .anchor = {0, 0}, .color = color});
  };
  // The track comes first because the covers, the slots and draw() all take their place and size
  // from it.
  track_ = addBar(theme.secondaryColor);
  if (!isForShow) addCapCovers(*group);
  fill_ = addBar(theme.accentColor);
  drain_ = addBar(timerGreen);

  const int credits = game.player.consumableData.playerCredits;
  // The whole-number division drops a part of a token: credits for two and a half answers show two
  // tokens.
  addTokens(*group, isForShow ? slotCount : credits / CreditData::creditsToAnswer, !isForShow);
  // With nothing at stake the drain bar starts hidden.
  draw(credits, 0);
}

void TokenStrip::addCapCovers(Group& group) const {
  const ImageSheet& sheet = game_.context.mainSheet;
  const int ownedSlots = game_.player.creditData.ownedCap() / CreditData::creditsToAnswer;
  // `last` is the slot at a cover's right end. With 24 slots of which 8 are owned, the covers end
  // at slots 16 and 24; with all of them owned there is none. A cover is drawn only where all its
  // 8 slots fit.
  for (int last = ownedSlots + slotsPerCover; last <= slotCount; last += slotsPerCover) {
    // The right edge is anchored at the end of slot `last`, so the cover reaches back over the 8
    // slots up to it. The cover at the very end of the bar is a little darker.
    group.add<Image>({.frame = sheet.frame("UI_Blind_v2_ZBbarLocked_New1"),
                      .size = Vec2(track_->width * slotsPerCover / slotCount, track_->height + 2),
                      .position = track_->position() + Vec2(track_->width * last / slotCount, 0),
                      .anchor = {1, 0},
                      .color = Color::grey(last == slotCount ? 0.8 : 1)});
    // The padlock sits on the last slot of its cover.
    group.add<Image>({.frame = sheet.frame("UI_Blind_MiniLock"),
                      .size = padlockSize,
                      .position = slotCenter(*track_, last),
                      .color = Color::black(0.4)});
  }
}

void TokenStrip::addTokens(Group& group, int count, bool withAdTokens) const {
  const Theme& theme = game_.context.images;
  const double side = track_->width / slotCount;
  const auto add = [&](std::string_view frame, int slot, Vec2 size, Color color) {
    return group.add<Image>({.frame = game_.context.mainSheet.frame(frame),
                             .size = size,
                             .position = slotCenter(*track_, slot),
                             .color = color});
  };
  // Every slot gets its background, and only the first `count` get a token. A count beyond the
  // last slot adds nothing more, so a balance over the maximum needs no check.
  for (int slot = 1; slot <= slotCount; ++slot) {
    add("slot", slot, {side + 1, side + 3}, theme.logoColor);
    if (slot > count) continue;
    add("UI_Blind_v2_ZBtoken", slot, {side, side + 1}, theme.accentColor)->name = "stripToken";
  }
  if (!withAdTokens) return;
  // Advert tokens go to their own positions, whatever the count, and are added last so that they
  // lie over the slots.
  for (const ShownAdToken& token : game_.overlay.headerItems.adTokens()) {
    if (token.isVisible) add("AdToken_05", token.pos, {side, side + 1}, Color::white());
  }
}

void TokenStrip::draw(int balance, double creditsAtStake) {
  constexpr double fullBar = CreditData::maxPossibleCredits;
  // Credits can exceed the maximum, as refunds are allowed to; the bar then stays at its full
  // length.
  const bool isOverfull = game_.player.consumableData.playerCredits > fullBar;
  fill_->xScale = isOverfull ? 1 : game_.overlay.headerItems.energyBarScale();
  // The drain bar begins where `balance` ends and is cut off at the end of the track. If a full
  // bar were 100, a balance of 90 with 20 at stake would start it at 0.9 with a length of 0.1. A
  // balance at or above the maximum leaves no room, and hides it.
  drain_->x = track_->x + balance / fullBar * track_->width;
  drain_->xScale = std::min(creditsAtStake, fullBar - balance) / fullBar;
  drain_->isVisible = drain_->xScale > 0;
}

double TokenStrip::bottom() const {
  // The track is anchored at its top, so its height is added.
  return track_->y + track_->height;
}

}  // namespace vantoro
