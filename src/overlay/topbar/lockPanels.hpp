#pragma once

#include "platform/core/geometry.hpp"
#include "platform/core/numbered.hpp"
#include "platform/display/scope.hpp"

namespace vantoro {

struct BlindLayout;
struct Context;
struct CreditData;
struct Server;

/// The covers over the sockets that lie beyond the player's energy cap: one with a padlock for each
/// third of the bar or, in a build where friends raise the cap, one for each socket.
class LockPanels {
public:
  LockPanels(const Context& context, CreditData& creditData, Server& server,
             const BlindLayout& layout, Group& parent);

  /// Follows the upgrades and the friends. In a build with friends' panels it also sets the cap.
  void update();

private:
  void addThirds(const BlindLayout& layout, Group& parent);
  void addFriendPanels(const BlindLayout& layout, Group& parent);
  void addFriendsHint(const BlindLayout& layout, Group& parent);
  void updateFriendPanels();
  void askForFriends(const Bounds& panel);

  const Context& context_;
  CreditData& creditData_;
  Server& server_;
  Numbered<Ref<Group>> panels_;
  Ref<Group> friendsHint_;  // Empty with the usual panels.
  Scope scope_;
};

}  // namespace vantoro
