#pragma once

#include <string>
#include <vector>

#include "platform/display/ref.hpp"
#include "shared/kinds/challengeKind.hpp"
#include "shared/kinds/infoPopupKind.hpp"

namespace vantoro {

struct ChallengeProgress {
  int seatsLeft = 0;
  int seats = 0;
};

/// What the overlay needs of the game around it.
class OverlayHost {
public:
  virtual ~OverlayHost() = default;

  virtual bool isSplashShowing() const = 0;
  /// False while the host speaks, just after, and behind the splash.
  virtual bool canOpenHostPopup() const = 0;
  /// The mascot is on the screen.
  virtual bool isPemblePlaying() const = 0;
  /// Opens the first of the queued host pop-ups, if there is one and nothing stands in its way.
  virtual void releaseStoredPopup() = 0;
  /// Opens a host pop-up, or queues it.
  virtual void showHostPopup(InfoPopupKind kind, const std::string& text) = 0;
  /// A host pop-up lies over the question: its countdown stops. True when it was running.
  virtual bool pauseQuestionCountdown() = 0;
  /// The countdown that a host pop-up stopped runs again, if its question still shows.
  virtual void resumeQuestionCountdown() = 0;

  /// Of today's challenge of that kind.
  virtual ChallengeProgress challengeProgress(ChallengeKind kind) const = 0;
  virtual void showCertificate(int achievement) = 0;
  /// Leads to the shop page of an edition that the catalogue lists.
  virtual void openGame(const std::string& editionKey) = 0;

  // For the cursor.

  virtual bool isBlockPopupShowing() const = 0;
  /// The round buttons of the top bar, left to right.
  virtual std::vector<Ref<DisplayObject>> stripButtons() const = 0;
  /// As cans, at the middle of the screen.
  virtual void payReward(int credits) = 0;
  /// Deletes every save.
  virtual void removeData() = 0;
};

}  // namespace vantoro
