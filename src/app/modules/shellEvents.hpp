#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/signal.hpp"
#include "platform/display/ref.hpp"

namespace vantoro {

struct FrameState;

/// What the shell tells and asks the screens. The wiring connects each to the folders concerned,
/// which hear it in their order: overlay, progression, screens, questions, venue.
struct ShellEvents {
  // Starting.

  /// The tips that the splash may show, in the language in use.
  std::function<std::vector<std::string>()> getTips = [] { return std::vector<std::string>(); };
  /// A television offers the language flags, which the cursor must reach.
  Signal<const std::vector<Ref<DisplayObject>>&> flagsOffered;
  Signal<> flagsWithdrawn;
  /// The profile is that of a player who has logged in.
  Signal<> loginRestored;
  /// The saves come from a version that kept the venue's camera in another scale.
  Signal<> contentScalingFixDue;
  /// Everything saved has been read, and the venue is entered in the next frame.
  Signal<> loaded;
  /// Once a run, after the venue has appeared: the time for downloads.
  Signal<> postLoad;

  // Running.

  /// Every frame from the end of the venue's first build, after the recharge.
  Signal<const FrameState&> frameAdvanced;
  /// The game is back in front; touches that it held are over.
  Signal<> resumed;
  /// The game goes to the background or leaves with a question open, which counts as a wrong
  /// answer: its countdown stops, and the venue's next entry ends it.
  Signal<> questionInterrupted;
  /// The picture edition's open question must end as if the player had left it.
  Signal<> questionForceQuit;
  /// The screen's size is about to change by more than a turn, and has changed.
  Signal<> screenResizing;
  Signal<> screenResized;
  /// Answers true while a pop-up shows that a reload of the venue would disturb.
  Chain<> isPopupShowing;
  /// The back key in the venue, with no pop-up open. Unhandled, it asks whether to leave.
  Chain<> backKeyInVenue;
  Signal<> menuKey;

  // Rebuilding the venue from scratch.

  Signal<> progressReset;
  /// The venue's scene has been removed, to be built again from scratch as after a merge.
  Signal<> venueRemoved;
  /// The venue is to be built again for data that came from the server.
  Signal<> serverSceneReload;
  /// Answers true while the venue deals with a seat that was just tapped.
  Chain<> hasJustTappedSeat;
  /// The blind goes, with its page and everything that hangs on it.
  Signal<> blindClosing;

  // Outside services.

  /// For status lights, which the present top bar does without.
  Signal<bool> syncingStatus;
  Signal<bool> networkStatus;
  /// The reconnect button appears and spins, and stops; true when it is to be shown after that.
  Signal<> checkInStarted;
  Signal<bool> checkInGivenUp;
  Signal<> signedInToGoogle;
  /// The player accepted a push message's offer of the edition with this key.
  Signal<const std::string&> editionOffered;
  /// Reward cans worth these credits are due at the middle of the screen.
  Signal<int> rewardDue;
};

}  // namespace vantoro
