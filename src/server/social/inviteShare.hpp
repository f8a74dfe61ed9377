#pragma once

#include <string>

#include "platform/core/geometry.hpp"
#include "platform/display/scope.hpp"

namespace vantoro {

struct Context;
struct ServerEvents;

/// Invitations to the game, which only a player who has logged in is offered. This one is a device
/// without a share sheet.
class Invite {
public:
  virtual ~Invite() = default;

  /// Opens the share sheet beside the button that was pressed.
  virtual void share(const Bounds& /*button*/) {}
};

struct Edition;

/// Invites friends through the device's share sheet: the edition's invitation picture, a text with
/// the edition's store links, and the link that sends each device to its own store. The picture is
/// fetched from the content store at the first invitation of a run; until it has come, the one of
/// the whole family stands in. Nothing is sent to the game server, and what the player does in
/// the sheet is not followed.
class InviteShare final : public Invite {
public:
  InviteShare(const Context& context, ServerEvents& events);

  void share(const Bounds& button) override;

private:
  void fetchPicture();

  const Context& context_;
  ServerEvents& events_;
  bool hasFetched_ = false;
  Scope scope_;
};

/// The text of an invitation: the edition's name and its store links, of which a missing one is
/// left empty.
std::string inviteText(const Edition& edition);

}  // namespace vantoro
