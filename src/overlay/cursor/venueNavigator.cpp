/*
 * Ties the venue focus to the display: arrows move the focus in level coordinates, and the hand
 * follows its place on the screen. Pictures are turned into level points when they are handed
 * over, so their focus holds while the venue scrolls or zooms. step() changes the focus, follow()
 * brings the hand there and scrolls the venue under it, and pressPicture() acts on the picture in
 * focus.
 */
#include "overlay/cursor/venueNavigator.hpp"

#include "overlay/cursor/cursorHand.hpp"
#include "player/player.hpp"
#include "seating/unlockLimits.hpp"
#include "shared/state/gameGroups.hpp"
#include "shared/state/venueState.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

/// An arrow held this long repeats at the quick pace.
constexpr Milliseconds timeToQuicken = 2 * RemoteKeys::repeatInterval;
constexpr double scrollShare = 0.1;

}  // namespace

VenueNavigator::VenueNavigator(const Context& context, const Player& player, int seat)
    : focus(player.seating, seat), context_(context), player_(player) {}

std::vector<Vec2> VenueNavigator::levelPoints(const std::vector<Ref<Image>>& pictures) const {
  std::vector<Vec2> points;
  if (const auto venue = context_.gameGroups.getGameGroup()) {
    for (const auto& picture : pictures)
      points.push_back(venue->contentToLocal(picture->localToContent()));
  }
  return points;
}

void VenueNavigator::setBillBoards(const std::vector<Ref<Image>>& panels) {
  // Kept in the order of the points given to the focus, as its index is used on this list in
  // pressPicture(). The same goes for the signs.
  panels_.assign(panels.begin(), panels.end());
  focus.setBillboards(levelPoints(panels));
}

void VenueNavigator::setGallerySigns(const std::vector<Ref<Image>>& signs) {
  signs_.assign(signs.begin(), signs.end());
  focus.setSigns(levelPoints(signs));
}

Vec2 VenueNavigator::point() const {
  const auto venue = context_.gameGroups.getGameGroup();
  // Without a venue there is nothing to convert from, and the hand goes to the middle of the
  // screen.
  return venue ? venue->localToContent(focus.point()) : context_.screen.center();
}

double VenueNavigator::scale() const {
  const auto venue = context_.gameGroups.getGameGroup();
  return venue ? venue->xScale : 1;
}

std::optional<int> VenueNavigator::framedSeat() const {
  const bool isOnSeat = !focus.sign() && !focus.billboard();
  return isOnSeat && scale() > VenueFocus::closeUpScale ? std::optional(focus.seat())
                                                        : std::nullopt;
}

void VenueNavigator::step(RemoteKeys& keys, Milliseconds dt) {
  // Counted in every frame, also those without a move, and back to 0 once no arrow is down. A held
  // arrow moves at 0, 400 and 800 ms, and from then on every 200 ms.
  heldTime_ = keys.isArrowDown() ? heldTime_ + dt : 0ms;
  const int rows = keys.vertical();
  const int cols = keys.horizontal();
  if (!keys.mayMove() || (rows == 0 && cols == 0)) return;
  // In the starter phase the focus cannot leave its block, nor go to a sign or billboard.
  const bool mayLeaveBlock = !isStarterPhase(player_.progress().scores.seatsFilled);
  if (rows != 0) focus.move({.rows = rows}, scale(), mayLeaveBlock);
  // With two arrows held, this move starts from where the one above has ended.
  if (cols != 0) focus.move({.cols = cols}, scale(), mayLeaveBlock);
  keys.moved(heldTime_ >= timeToQuicken ? RemoteKeys::quickInterval : RemoteKeys::repeatInterval);
}

void VenueNavigator::follow(CursorHand& hand) const {
  hand.target = point();
  context_.venue.camera.forcedMousePosition ? hand.jumpTo(hand.target) : hand.glide();
  scrollTowards(hand, /*isSteering=*/true);
}

void VenueNavigator::scrollTowards(CursorHand& hand, bool isSteering) const {
  // Close up on a seat, the venue is not scrolled from here.
  if (framedSeat()) return;
  const CameraMotion& camera = context_.venue.camera;
  const auto venue = context_.gameGroups.getGameGroup();
  Image& image = *hand.image();
  const Vec2 offCentre = context_.screen.center() - image.position();
  const bool isCentred = std::abs(offCentre.x) < 1 && std::abs(offCentre.y) < 1;
  if (!venue || (isSteering && isCentred)) return;
  // A hand 200 to the right of the centre gives a scroll of -20. Venue and hand both go 20 to the
  // left, so the hand stays over its place, and 180 are left for the next call.
  const Vec2 scroll = offCentre * scrollShare;
  venue->setPosition(venue->position() + scroll);
  image.setPosition(image.position() + scroll - Vec2(camera.xOverMove, camera.yOverMove));
}

bool VenueNavigator::pressPicture() const {
  if (!focus.sign() && !focus.billboard()) return false;
  const auto picture = (focus.sign() ? signs_[*focus.sign()] : panels_[*focus.billboard()]).lock();
  if (picture) picture->firePress();
  // True means that a picture has the focus, even if it is gone by now and nothing was pressed.
  return true;
}

}  // namespace vantoro
