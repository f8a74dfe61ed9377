#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "overlay/blind/menuOverlay.hpp"
#include "platform/display/scope.hpp"
#include "progression/strip/stripButtonType.hpp"

namespace vantoro {

class StripButton;
struct Context;

/// The row of round buttons on the top bar. Each type has a slot of its own, so that a button keeps
/// its place while others come and go. It is emptied and moved to each new blind by Progression.
class ButtonStrip {
public:
  explicit ButtonStrip(const Context& context);
  ~ButtonStrip();

  /// Nothing is made without a group. An empty one is ignored.
  void setChallengeButtonGroup(const Ref<Group>& group);
  void setUIButtonLimits(const UIButtonLimits& limits);

  /// Does nothing when there is a button of that type, even one that is fading out.
  void createButton(StripButtonType type);
  /// Adds the buttons that the player's log-in and the build call for.
  void createNetworkButtons();
  /// "reconnect" in place of "login" and "invite".
  void showReconnect();
  /// After a log-in: "invite" in place of "login" and "reconnect".
  void changeLogin();
  /// Makes the game network's button anew.
  void changeGPlus();

  bool getZBButtonExists() const;
  /// Fades it out.
  void removeGetZB();
  void removeInviteButton();
  void removeGameNetwork(bool immediately);
  void removeAllButtons();
  /// Leaves the social network's and the game network's.
  void removeAllButtonsButLogin();

  void setReconnectBadge(std::string text);
  void spinReconnect(bool dim);
  void stopSpinReconnect();
  /// The help desk's unread messages.
  void setHelpshiftBadge(int count);
  void setButtonText(StripButtonType type, std::string_view text);

  /// Empty when there is none.
  Ref<DisplayObject> getButton(StripButtonType type) const;
  /// Left to right. Each answers firePress().
  std::vector<Ref<DisplayObject>> getButtons() const;

  Signal<StripButtonType> tapped;

private:
  StripButton* find(StripButtonType type) const;
  bool remove(StripButtonType type);
  void fadeOut(StripButtonType type);
  void layOut();

  const Context& context_;
  Ref<Group> group_;
  UIButtonLimits limits_;
  std::string reconnectBadge_;
  std::vector<std::unique_ptr<StripButton>> buttons_;
};

}  // namespace vantoro
