#pragma once

#include <list>
#include <optional>

#include "platform/display/scope.hpp"
#include "shared/effects/fizzParticles.hpp"

namespace vantoro {

class HeaderItems;
struct Context;

/// What marks a filled seat and the win: confetti, the ticket that flies to the counter, fireworks.
class Celebrations {
public:
  Celebrations(const Context& context, HeaderItems& headerItems, Ref<Group> groupGame);

  /// Fades a new person in. Unless the progress came from the server, confetti falls on them and a
  /// ticket follows.
  void welcome(const Ref<Group>& person);
  /// Fades a flying ticket out.
  void dismissTicket();

  /// They burst over all that is on the screen now, where the dimmer cannot put them out.
  void startWinFireworks();
  void endWinConfetti() { fireworks_.cancel(); }

private:
  void celebrateSeat(const Group& person);
  void cheer();
  void flyTicket(const Group& person);
  void launchFirework();
  void emit(ParticleMode mode, const Ref<Group>& group, Vec2 point, Milliseconds time);

  const Context& context_;
  HeaderItems& headerItems_;
  Ref<Group> groupGame_;
  Owned<Group> sky_;  // Of the fireworks.
  std::list<FizzParticles> emitters_;
  Owned<Image> ticket_;
  Task ticketRemoval_;
  std::optional<int> lastCheer_;
  Task cheerGate_;
  Task fireworks_;
  Scope scope_;
};

}  // namespace vantoro
