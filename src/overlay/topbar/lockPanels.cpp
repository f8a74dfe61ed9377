/*
 * Covers the sockets that the player has not opened yet, in one of two layouts chosen once at
 * construction. The usual layout has two wide covers that follow the owned cap. The other has a
 * small panel for each socket and a hint across them; pressing either leads to an invitation or a
 * login. Whether the hint exists tells the update which layout it is dealing with.
 */
#include "overlay/topbar/lockPanels.hpp"

#include "overlay/base/blindLayout.hpp"
#include "player/tables/creditData.hpp"
#include "server/server.hpp"
#include "shared/net/connectivity.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/state/loginState.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

// With 24 sockets a third is 8, which leaves 16 friend panels over sockets 9 to 24.
constexpr int slotsPerThird = BlindLayout::tokenSlots / 3;
constexpr int friendPanelCount = 2 * slotsPerThird;
constexpr int creditsPerFriendPanel = 20 * CreditData::creditsScalingFactor;
constexpr int friendsToHideHint = 4;
/// The hint takes the place of the last so many panels.
constexpr int hintSlots = 11;

}  // namespace

LockPanels::LockPanels(const Context& context, CreditData& creditData, Server& server,
                       const BlindLayout& layout, Group& parent)
    : context_(context), creditData_(creditData), server_(server), scope_(context.scheduler) {
  // Both settings are needed, since the panels are of use only where the player can log in and
  // invite friends.
  if (context.config.isUsingFriendLockPanels && context.config.canUseFacebookSDK) {
    addFriendPanels(layout, parent);
    addFriendsHint(layout, parent);
  } else {
    addThirds(layout, parent);
  }
  // Sets what is visible straight away, so a new bar does not first appear with every cover on.
  update();
}

void LockPanels::addThirds(const BlindLayout& layout, Group& parent) {
  const Bounds& track = layout.track;
  const Vec2 size{track.width() / 3, track.height() + 2};
  // Each cover hangs from the track's top edge, two units deeper than the track.
  const double middle = track.yMin + size.y / 2;
  const SheetFrame padlock = context_.mainSheet.frame("UI_Blind_MiniLock");
  // The first third gets no cover. On a track from 0 to 300 the covers are 100 wide and centred at
  // 150 and 250.
  for (const int third : {1, 2}) {
    const auto& panel =
        panels_.append(parent.add<Group>({.name = "lockPanel" + std::to_string(third)}));
    panel->add<Image>({.frame = context_.mainSheet.frame("UI_Blind_v2_ZBbarLocked_New1"),
                       .size = size,
                       .position = {track.xMin + (third + 0.5) * size.x, middle},
                       .color = Color::grey(third == 1 ? 1 : 0.8)});
    // The padlock sits on the last socket of its third, 16 or 24, at 0.8 of the cover's height.
    // The lower bound of 1 avoids a division by zero for a picture without height.
    panel->add<Image>({.frame = padlock,
                       .size = padlock.size() * (0.8 * size.y / std::max(padlock.size().y, 1.0)),
                       .position = layout.slotCenter((third + 1) * slotsPerThird)});
  }
}

void LockPanels::addFriendPanels(const BlindLayout& layout, Group& parent) {
  const double side = layout.slotWidth();
  for (int number = 1; number <= friendPanelCount; ++number) {
    Group& panel =
        *panels_.append(parent.add<Group>({.position = layout.slotCenter(slotsPerThird + number)}));
    panel.add<Rect>({.size = {side, side}, .color = context_.images.secondaryColor});
    panel.add<Image>({.file = number % 2 == 0 ? "images/FacebookGenericMale_ALPHA_128.png"
                                              : "images/FacebookGenericFemale_ALPHA_128.png",
                      .size = Vec2{side, side},
                      .color = Color::white(0.5)});
    // The handler keeps a reference to the panel and reads its bounds at the press, so the panel
    // must live as long as the handler can run.
    onPress(panel, [this, &panel] { askForFriends(panel.contentBounds()); });
  }
}

void LockPanels::addFriendsHint(const BlindLayout& layout, Group& parent) {
  const double side = layout.slotWidth();
  const Vec2 size{hintSlots * side, side};
  // Ends flush with the right end of the track: with sockets 20 wide the hint is 220 wide and its
  // centre lies 110 before that end.
  friendsHint_ =
      parent.add<Group>({.position = {layout.track.xMax - size.x / 2, layout.slotCenter(1).y}});
  friendsHint_->add<Rect>({.size = size, .color = context_.images.secondaryColor});
  newShadowText(*friendsHint_, {.text = "More Friends = More Zorbit",
                                .font = context_.images.fontsRaw.OSBold,
                                .fontSize = 0.7 * side});
  onPress(*friendsHint_, [this] { askForFriends(friendsHint_->contentBounds()); });
}

void LockPanels::update() {
  if (friendsHint_) return updateFriendPanels();
  // The numbers follow the order of addition: 1 is the middle third, 2 the last. A cap of exactly
  // the double one uncovers the middle.
  panels_[1]->isVisible = creditData_.ownedCap() < CreditData::doubleCap;
  panels_[2]->isVisible = creditData_.ownedCap() < CreditData::maxPossibleCredits;
}

void LockPanels::updateFriendPanels() {
  const auto friends = static_cast<int>(context_.login.social.quizFriendsTable.size());
  // Each question's worth of cap above the standard one counts as one bought panel.
  const int bought =
      (creditData_.ownedCap() - CreditData::standardCap) / CreditData::creditsToAnswer;
  // The larger count wins and they are not added: 3 friends and 5 bought panels open 5. Taking the
  // larger also keeps the result from going below 0, as friends cannot.
  const int opened = std::min(std::max(friends, bought), friendPanelCount);
  // Panels open from the left, so with 5 opened, 6 to 16 stay covered.
  for (const int number : panels_.numbers()) panels_[number]->isVisible = number > opened;
  friendsHint_->isVisible = opened < friendsToHideHint;

  // This upgrade gives the full cap whatever the number of friends.
  if (creditData_.maxCreds300) {
    creditData_.maxCredits = CreditData::maxPossibleCredits;
  } else if (opened >= slotsPerThird) {
    creditData_.maxCredits =
        std::min(opened * creditsPerFriendPanel, CreditData::maxPossibleCredits);
  }
}

void LockPanels::askForFriends(const Bounds& panel) {
  // A player with a social account goes straight to the invitation, which is given the bounds of
  // what was pressed.
  if (!context_.login.social.facebookID.empty()) return server_.invite->share(panel);
  // The login waits for the answer about the network, and a press while offline does nothing more.
  context_.connectivity.hasInternet(scope_, Connectivity::Host::social, [this](bool isOnline) {
    if (isOnline) server_.remoteConnect->logInToFacebook(false);
  });
}

}  // namespace vantoro
