/*
 * Keeps a row of round-the-clock buttons for log-in, invitations, help and the like, at most one
 * of each type, and places them within limits given from outside. Each button passes its tap on
 * through one shared event that carries its type. Log-in, reconnect and invite stand for
 * successive states of the same account, so showing one usually takes another away. A button's
 * slot follows from its priority and not from how many there are, so a removal leaves the others
 * where they stand.
 */
#include "progression/strip/buttonStrip.hpp"

#include <algorithm>

#include "progression/strip/stripButton.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/state/loginState.hpp"
#include "shared/state/visibleArea.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

using enum StripButtonType;

constexpr int slots = 4;
/// How far the wide button stands left of its slot's middle, in button heights.
constexpr double getZBShift = 0.25;
/// The widths of all slots together, the wide one reaching out to the left, and the least room
/// between two, in button heights.
constexpr double slotsWidth = slots + (StripButton::wideButton - 1) / 2 + getZBShift;
constexpr double narrowestGap = 0.08;

}  // namespace

ButtonStrip::ButtonStrip(const Context& context) : context_(context) {}

ButtonStrip::~ButtonStrip() = default;

void ButtonStrip::setChallengeButtonGroup(const Ref<Group>& group) {
  // The same group again keeps its buttons. A new one drops them, since they were built into the
  // old group, and the caller has to create them afresh.
  if (!group || group == group_) return;
  removeAllButtons();
  group_ = group;
}

void ButtonStrip::setUIButtonLimits(const UIButtonLimits& limits) {
  limits_ = limits;
  layOut();
}

// Does nothing without a live group or when the type is present already, so callers may repeat it
// freely.
void ButtonStrip::createButton(StripButtonType type) {
  const GameConfig& config = context_.config;
  if (type == help && !config.canUseHelpshift && !config.isSimulator) return;
  if (!group_ || group_->isRemoved() || find(type) != nullptr) return;

  // A stored error code ends with the state it belonged to, and so cannot turn up on a later
  // reconnect button.
  if (type == login || type == invite) reconnectBadge_.clear();
  if (type == login) remove(reconnect);
  auto button =
      std::make_unique<StripButton>(context_, *group_, type, [this, type] { tapped.emit(type); });
  if (type == reconnect) button->setText(reconnectBadge_);
  if (config.isSimulator && (type == help || reconnectBadge_.empty())) button->setText("1");
  buttons_.push_back(std::move(button));
  layOut();
}

void ButtonStrip::createNetworkButtons() {
  const GameConfig& config = context_.config;
  const LoginState::Account& account = context_.login.account;
  const bool isTV = context_.screen.isTV;
  if (config.canUseFacebookSDK) {
    // An account logged in through another network also gets the log-in button. A Facebook account
    // gets reconnect until the server has checked it in, and after that invite, except on a TV.
    if (!account.hasLoggedIn || account.userType != UserType::facebook) {
      createButton(login);
    } else if (!account.checkedInServer) {
      showReconnect();
    } else if (!isTV) {
      createButton(invite);
    }
  }

  const bool hasGameNetwork = config.isSimulator ? config.gameNetworkSim == UserType::gameservices
                                                 : config.isAndroid() || config.isIOS();
  if (hasGameNetwork && !config.isVideoBuild) createButton(gameNetwork);

  const Edition& edition = context_.unique;
  if (!edition.helpshiftKey.empty() && !edition.helpshiftID.empty() && !isTV) createButton(help);
}

void ButtonStrip::showReconnect() {
  remove(login);
  remove(invite);
  createButton(reconnect);
}

void ButtonStrip::changeLogin() {
  // Both removals run before the test. Joined in a single condition, a successful first one would
  // skip the second and leave the reconnect button behind.
  const bool hadLogin = remove(login);
  const bool hadReconnect = remove(reconnect);
  if ((hadLogin || hadReconnect) && !context_.screen.isTV) createButton(invite);
}

void ButtonStrip::changeGPlus() {
  // Removed first because createButton() would otherwise keep the existing one.
  remove(gameNetwork);
  createButton(gameNetwork);
}

bool ButtonStrip::getZBButtonExists() const {
  const StripButton* button = find(getZB);
  // A fading button is still in the list until its fade ends, but counts as gone here.
  return button != nullptr && !button->isFadingOut();
}

void ButtonStrip::removeGetZB() {
  fadeOut(getZB);
}

void ButtonStrip::removeInviteButton() {
  remove(invite);
}

void ButtonStrip::removeGameNetwork(bool immediately) {
  if (immediately) {
    remove(gameNetwork);
  } else {
    fadeOut(gameNetwork);
  }
}

void ButtonStrip::removeAllButtons() {
  buttons_.clear();
}

// Takes away just these two types: invite, reconnect and the game network's button stay as well as
// log-in.
void ButtonStrip::removeAllButtonsButLogin() {
  remove(getZB);
  remove(help);
}

void ButtonStrip::setReconnectBadge(std::string text) {
  // Stored even when there is no reconnect button, for createButton() to use later.
  reconnectBadge_ = std::move(text);
  setButtonText(reconnect, reconnectBadge_);
}

void ButtonStrip::spinReconnect(bool dim) {
  if (StripButton* button = find(reconnect)) button->spin(dim);
}

void ButtonStrip::stopSpinReconnect() {
  if (StripButton* button = find(reconnect)) button->stopSpin();
}

void ButtonStrip::setHelpshiftBadge(int count) {
  setButtonText(help, std::to_string(count));
  if (StripButton* button = find(help)) button->showBadge(count >= 1);
}

void ButtonStrip::setButtonText(StripButtonType type, std::string_view text) {
  if (StripButton* button = find(type)) button->setText(text);
}

Ref<DisplayObject> ButtonStrip::getButton(StripButtonType type) const {
  const StripButton* button = find(type);
  return button != nullptr ? button->face() : nullptr;
}

std::vector<Ref<DisplayObject>> ButtonStrip::getButtons() const {
  std::vector<Ref<DisplayObject>> faces;
  faces.reserve(buttons_.size());
  for (const auto& button : buttons_) faces.push_back(button->face());
  return faces;
}

// The strip keeps ownership, so the pointer is good only until that button is removed.
StripButton* ButtonStrip::find(StripButtonType type) const {
  const auto found = std::ranges::find(buttons_, type, &StripButton::cType);
  return found != buttons_.end() ? found->get() : nullptr;
}

bool ButtonStrip::remove(StripButtonType type) {
  if (find(type) == nullptr) return false;
  stopSpinReconnect();
  std::erase_if(buttons_, [type](const auto& button) { return button->cType() == type; });
  return true;
}

void ButtonStrip::fadeOut(StripButtonType type) {
  StripButton* button = find(type);
  if (button == nullptr) return;
  // Whichever button goes, the arrows stop as it starts to go.
  stopSpinReconnect();
  // The callback looks the button up again by type, so it does nothing if the button has been
  // removed meanwhile.
  button->fadeOut([this, type] { remove(type); });
}

// The slots share the room between the seat counter and the badge, and stand on the band's foot.
void ButtonStrip::layOut() {
  const bool isSmall = context_.screen.isSmallDevice;
  const double room = limits_.right - limits_.left;
  // The height of the band sets the size unless the width is too small for it. In that case the
  // gaps come out at exactly their least width: buttons of 100 stand 8 apart. Otherwise the spare
  // width is shared among the five gaps.
  const double size = std::min((isSmall ? 0.95 : 0.88) * (limits_.bottom - limits_.top),
                               room / (slotsWidth + (slots + 1) * narrowestGap));
  const double gap = (room - slotsWidth * size) / (slots + 1);
  const double y = limits_.bottom - size / 2 - (isSmall ? 0 : 2.5);

  std::ranges::stable_sort(buttons_, {}, &StripButton::priority);
  for (const auto& button : buttons_) {
    // Counted from the right. With a limit of 1000, a size of 100 and a gap of 8, priority 4 ends
    // at 992, priority 3 at 884 and priority 1 at 668. Missing buttons leave their slots empty.
    const double right = limits_.right - gap - (slots - button->priority()) * (size + gap);
    const double shift = button->cType() == getZB ? getZBShift * size : 0;
    button->place({right - size / 2 - shift, y}, size);
  }
}

}  // namespace vantoro
