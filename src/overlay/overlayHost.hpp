#pragma once

#include <string>

#include "shared/kinds/challengeKind.hpp"
#include "shared/kinds/infoPopupKind.hpp"

namespace vantoro {

struct ChallengeProgress {
  int seatsLeft = 0;
  int seats = 0;
};

/// What the blind and the bubbles need of the game around them.
class OverlayHost {
public:
  virtual ~OverlayHost() = default;

  virtual bool isSplashShowing() const = 0;
  /// False while the host speaks, just after, and behind the splash.
  virtual bool canOpenHostPopup() const = 0;
  /// The mascot is on the screen.
  virtual bool isPemblePlaying() const = 0;
  /// Opens the first of the queued host pop-ups, if there is one.
  virtual void releaseStoredPopup() = 0;
  /// Opens a host pop-up, or queues it.
  virtual void showHostPopup(InfoPopupKind kind, const std::string& text) = 0;

  /// Of today's challenge of that kind.
  virtual ChallengeProgress challengeProgress(ChallengeKind kind) const = 0;
  virtual void showCertificate(int achievement) = 0;
  /// Leads to the shop page of an edition that the catalogue lists.
  virtual void openGame(const std::string& editionKey) = 0;
};

}  // namespace vantoro
