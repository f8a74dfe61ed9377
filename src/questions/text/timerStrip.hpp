#pragma once

#include <optional>
#include <vector>

#include "platform/display/scope.hpp"
#include "questions/view/friendMarkers.hpp"
#include "questions/view/questionLook.hpp"
#include "shared/effects/fizzParticles.hpp"

namespace vantoro {

class Countdown;
class Overlay;
class ShadowText;

/// The band that covers the top bar below its energy bar during a text question: the timer bar with
/// its bubbles and its clock, the friends' markers and the label of a sponsored question.
class TimerStrip {
public:
  TimerStrip(const Context& context, const Overlay& overlay, Group& parent,
             const Countdown& countdown, bool isAdToken);

  void layOut();
  /// `share` is the bar's length; `flash` is as OpenQuestion::barFlash().
  void drawBar(double share, double flash);
  /// One frame of the running countdown.
  void tick();
  void drawFriendMarkers(const std::vector<FriendTimeRow>& rows);

  void hideTip();
  /// Empties the track, when the time is out or the player leaves.
  void hideBar();
  /// The timer fades away, as nothing will be won back.
  void fadeOut();
  /// Leaves to the left from inside `stays`, which does not move.
  void slideOut(Group& stays);

  double bottom() const;

private:
  void addSponsorLabel();
  void placeSponsorLabel();
  void placeFriendMarkers(bool hasTurned);
  void drawClock();

  const Context& context_;
  const Overlay& overlay_;
  const Countdown& countdown_;
  Ref<Group> group_;
  Ref<Rect> backgroundExtra_;
  Ref<Rect> background_;
  Ref<Group> timer_;
  Ref<Rect> track_;
  Ref<Group> fill_;
  Ref<Rect> bar_;
  Ref<Rect> tip_;
  Ref<ShadowText> secondsText_;
  Ref<ShadowText> centiSecondsText_;
  Ref<Group> sponsorLabel_;
  Ref<ShadowText> sponsorWords_;
  TrackPulse pulse_;
  std::optional<FizzParticles> bubbles_;
  std::optional<FriendMarkers> friends_;
  Scope scope_;
};

}  // namespace vantoro
