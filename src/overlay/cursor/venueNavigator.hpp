#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "overlay/cursor/remoteKeys.hpp"
#include "overlay/cursor/venueFocus.hpp"
#include "platform/display/ref.hpp"

namespace vantoro {

class CursorHand;
class Player;
struct Context;

/// The cursor in the venue: steers the focus and, while the venue is zoomed out or a picture has
/// the focus, scrolls the venue to keep the focus in the middle. Zoomed in on a seat, the venue
/// keeps the seat's block in its close-up itself.
class VenueNavigator {
public:
  VenueNavigator(const Context& context, const Player& player, int seat);

  VenueFocus focus;

  void setBillBoards(const std::vector<Ref<Image>>& panels);
  void setGallerySigns(const std::vector<Ref<Image>>& signs);

  /// On the screen.
  Vec2 point() const;
  double scale() const;
  /// The focused seat, while the venue is zoomed in and frames its block.
  std::optional<int> framedSeat() const;

  void step(RemoteKeys& keys, Milliseconds dt);
  /// One frame of the hand's way to the focus, and of the way of both to the middle of the screen.
  void follow(CursorHand& hand) const;
  /// Only the way of both to the middle. While the remote is not steering the venue, even the
  /// last unit of the way.
  void scrollTowards(CursorHand& hand, bool isSteering) const;
  /// Presses the sign or billboard that has the focus. False on a seat.
  bool pressPicture() const;

private:
  std::vector<Vec2> levelPoints(const std::vector<Ref<Image>>& pictures) const;

  const Context& context_;
  const Player& player_;
  std::vector<std::weak_ptr<Image>> panels_;
  std::vector<std::weak_ptr<Image>> signs_;
  Milliseconds heldTime_{};  // Of the arrows, without a break.
};

}  // namespace vantoro
