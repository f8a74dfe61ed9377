#pragma once

#include <functional>
#include <optional>
#include <string>

#include "shared/effects/pointer.hpp"
#include "shared/kinds/infoPopupKind.hpp"

namespace vantoro {

class Overlay;
class Player;
class Progression;
class Questions;
class Screens;
class Shell;
struct Ads;
struct Context;
struct Server;

/// The theatre: the scene "game", and what outlasts its rebuilds. Every call is harmless while
/// there is no scene.
class Venue {
public:
  /// Registers the scene.
  Venue(Context& context, Player& player, Server& server, Ads& ads, Shell& shell, Overlay& overlay,
        Progression& progression, Screens& screens, Questions& questions);
  ~Venue();

  /// Has the host say something now, or as soon as he can. When the pop-up closes, `callback` runs
  /// or, without one, a hand points as `pointer` says.
  void callInfoPopUp(InfoPopupKind kind, std::string text = {},
                     std::optional<Pointer::Options> pointer = {},
                     std::function<void()> callback = {});
  /// Opens the first waiting host pop-up if it can; the blind asks while it rests raised.
  void releaseStoredPopup();
  /// Takes away the hand that a host pop-up left.
  void removeTutorialPointer();
  /// The player has pulled or let go of the blind, as its tutorial asks.
  void waitForBlindDown();

  /// Flies to the first block that waits to be taken, and opens its pop-up.
  void replayStoredUnlock();
  /// The zoom from the whole venue into block 1 that ends the first start.
  void startTransition();
  void endWinConfetti();
  void fadeOutSpotlight();
  /// Draws the seat again after its entry in `askedSeats` has gone.
  void removeSeatBadge(const std::string& seatName);
  void removeFriendBubbles();
};

}  // namespace vantoro
