/*
 * Keeps a list of claims and tells what is showing by searching it for a live one with the wanted
 * cover. A claim is a job shared between this list and the caller's scope, so its end shows as a
 * mark on the job, while the entry stays until the next add() sweeps it out. The host pop-up rule
 * joins that search to a countdown, which advance() runs down.
 */
#include "shared/state/showingGate.hpp"

#include <algorithm>

#include "platform/display/scope.hpp"

namespace vantoro {

struct ShowingGate::Claim : Job {
  Claim(Cover claimed, std::optional<int> claimedSeat) : cover(claimed), seat(claimedSeat) {}

  Cover cover;
  std::optional<int> seat;
};

Task ShowingGate::claim(Scope& scope, Cover cover) {
  return add(scope, cover, std::nullopt);
}

Task ShowingGate::claimQuestion(Scope& scope, int seat) {
  return add(scope, Cover::questionPopup, seat);
}

Task ShowingGate::add(Scope& scope, Cover cover, std::optional<int> seat) {
  dropEndedJobs(claims_);
  return scope.adopt(claims_.emplace_back(std::make_shared<Claim>(cover, seat)));
}

const ShowingGate::Claim* ShowingGate::find(Cover cover) const {
  const auto found = std::ranges::find_if(
      claims_, [cover](const auto& claim) { return !claim->hasEnded && claim->cover == cover; });
  return found == claims_.end() ? nullptr : found->get();
}

bool ShowingGate::isShowing(Cover cover) const {
  return find(cover) != nullptr;
}

std::optional<int> ShowingGate::hasQuestionPopUpOpen() const {
  const Claim* question = find(Cover::questionPopup);
  return question ? question->seat : std::nullopt;
}

void ShowingGate::advance(Milliseconds elapsed) {
  // With 10 ms left and a frame of 16 ms the gap becomes 0, not -6.
  gap_ = std::max(gap_ - elapsed, Milliseconds::zero());
}

bool ShowingGate::admitsHostPopup(std::optional<InfoPopupKind> kind, bool isSplashShowing) const {
  return vantoro::admitsHostPopup(gap_, hasInfoPopupOpen(), kind, isSplashShowing);
}

bool admitsHostPopup(Milliseconds gapLeft, bool isHostPopupShowing,
                     std::optional<InfoPopupKind> kind, bool isSplashShowing) {
  if (gapLeft > 0ms || isHostPopupShowing) return false;
  // An empty kind equals neither greeting, so behind the splash it is refused.
  return !isSplashShowing || kind == InfoPopupKind::welcome1 || kind == InfoPopupKind::welcome2;
}

}  // namespace vantoro
