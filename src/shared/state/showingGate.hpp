#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/task.hpp"
#include "platform/core/time.hpp"
#include "shared/kinds/infoPopupKind.hpp"

namespace vantoro {

class Scope;

/// What may lie over the venue. Each is claimed by whatever shows it.
enum class Cover {
  hostPopup,      ///< The host's pop-up, from its opening to the end of its slide-out.
  blindHost,      ///< The host standing in the lowered blind, over the scores.
  unlockPopup,    ///< The unlock, out-of-energy, achievement and community pop-ups.
  wheel,          ///< The prize wheel, from its creation to its removal.
  share,          ///< The share pop-up, and the still being captured for it.
  questionPopup,  ///< The question pop-up, from its opening to the end of its close.
  resetAlert,     ///< The settings' alert before a reset.
  privacyPage,    ///< The privacy web page.
  webPage,        ///< A web view that is loading.
  languageFlags,  ///< The choice of language at a first start.
};

/// Answers "what is showing?" and "may a host pop-up open now?". Nobody sets a flag: whatever shows
/// claims its cover for as long as a Scope of its own lives, so no flag outlives its pop-up, even
/// one destroyed while open. Claims of the same cover add up.
///
/// SharedServices owns the one gate and Context hands it out. A query walks the live claims, of
/// which there are a few at most.
class ShowingGate {
public:
  /// No host pop-up opens for this long after one has gone.
  static constexpr Milliseconds gapAfterClose = 500ms;

  ShowingGate() = default;
  ShowingGate(const ShowingGate&) = delete;
  ShowingGate& operator=(const ShowingGate&) = delete;

  /// Holds `cover` until `scope` is cleared or destroyed, or the task is cancelled.
  Task claim(Scope& scope, Cover cover);
  /// The question pop-up's claim names its seat as well.
  Task claimQuestion(Scope& scope, int seat);

  bool isShowing(Cover cover) const;

  // Under their own names.

  bool hasInfoPopupOpen() const { return isShowing(Cover::hostPopup); }
  bool isShowingBlindPemble() const { return isShowing(Cover::blindHost); }
  bool unlockPopupExists() const { return isShowing(Cover::unlockPopup); }
  bool wheelExists() const { return isShowing(Cover::wheel); }
  bool isLookingAtShare() const { return isShowing(Cover::share); }
  bool showingResetAlert() const { return isShowing(Cover::resetAlert); }
  bool privacyWebview() const { return isShowing(Cover::privacyPage); }
  bool webviewLoading() const { return isShowing(Cover::webPage); }
  bool showingFlags() const { return isShowing(Cover::languageFlags); }
  /// The seat of the question that is showing; none while no question is.
  std::optional<int> hasQuestionPopUpOpen() const;

  // The host pop-up gate: one at a time, `gapAfterClose` apart, and not over the splash.

  /// What is left of the gap (`timeBetweenPopups`).
  Milliseconds timeBetweenPopups() const { return gap_; }
  /// A host pop-up has finished its slide-out.
  void startGap() { gap_ = gapAfterClose; }
  /// Takes a frame's time off the gap, down to nothing.
  void advance(Milliseconds elapsed);
  /// No while the gap runs or a host pop-up is showing, and behind the splash no for all but the
  /// two greetings.
  bool admitsHostPopup(std::optional<InfoPopupKind> kind, bool isSplashShowing) const;

private:
  struct Claim;

  Task add(Scope& scope, Cover cover, std::optional<int> seat);
  const Claim* find(Cover cover) const;

  std::vector<std::shared_ptr<Claim>> claims_;
  Milliseconds gap_{};
};

/// The host pop-up gate's rule on its own, for a caller that keeps the gap and the open pop-up
/// itself.
bool admitsHostPopup(Milliseconds gapLeft, bool isHostPopupShowing,
                     std::optional<InfoPopupKind> kind, bool isSplashShowing);

}  // namespace vantoro
