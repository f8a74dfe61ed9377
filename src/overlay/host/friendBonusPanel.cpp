/*
 * Shows friends times bonus as a sum and counts the total out icon by icon. The constructor places
 * one hidden icon for each friend; step() then uncovers them to the beat of a typing clock and
 * raises the counter along with them. The count is only for show: pay() goes by the icons placed,
 * not by those uncovered, so closing early pays the full reward.
 */
#include "overlay/host/friendBonusPanel.hpp"

#include "overlay/host/bonusRules.hpp"
#include "overlay/host/hostModules.hpp"
#include "server/server.hpp"
#include "shared/net/analytics.hpp"
#include "shared/state/loginState.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

constexpr double friendsX = -0.35;
constexpr double bonusX = -0.13;
constexpr Bounds total{0.03, -0.11, 0.44, 0.24};
// The terms of the sum stand level with the middle of the total's box, and move with it.
constexpr double sumY = total.center().y;
constexpr double headingY = -0.16;
constexpr double headingSize = 0.04;
constexpr double headingWidth = 0.2;
constexpr double timesX = -0.23;
constexpr double equalsX = -0.02;
constexpr double signSize = 0.08;
constexpr double signWidth = 0.1;
/// Of the seat and of the can.
constexpr double termSize = 0.16;
constexpr double smallPrintSize = 0.036;
constexpr double buttonX = 0.21;

std::string subtitle(const Context& context) {
  return context.unique.is(EditionKey::talbrisk) ? "Get free Zorbit for each Friend playing!"
                                                 : context.phrases("eachFriend");
}

}  // namespace

FriendBonusPanel::FriendBonusPanel(const HostModules& game, Popup& shell, const std::string& title,
                                   int friends)
    : BonusPanel(game, shell, title, subtitle(game.context)) {
  addSum();
  addTotal(friends);
  const bool isTV = game.context.screen.isTV;
  // Without an invite button the confirm button takes the middle; otherwise the two stand at 0.21
  // on either side of it.
  addConfirmButton(isTV ? 0 : buttonX);
  if (!isTV) addInviteButton();
}

void FriendBonusPanel::addSum() {
  const Context& context = game().context;
  addLabel(context.phrases("friends"), {friendsX, headingY}, headingSize, headingWidth);
  addLabel(context.phrases("bonus"), {bonusX, headingY}, headingSize, headingWidth);
  addLabel(context.phrases("totalBonus"), {total.center().x, headingY}, headingSize, total.width());

  const SheetFrame chair =
      context.stage.loadSheet("images/texUnique.png")
          ->frame("chair_" + context.images.challengeColor(ChallengeKind::row).name);
  const auto seat = group().add<Image>({.frame = chair, .position = Vec2(friendsX, sumY) * side()});
  // Brings the chair to 0.16 of the side in width. An empty frame is skipped, as its width is the
  // divisor.
  if (chair) seat->setScale(termSize * side() / chair.size().x);
  counter_ = addLabel("0", {friendsX, sumY - 0.03}, 0.06, 0.14);
  addLabel("×", {timesX, sumY}, signSize, signWidth);
  addIcon("zorbit10", {bonusX, sumY}, termSize);
  addLabel("=", {equalsX, sumY}, signSize, signWidth);
}

void FriendBonusPanel::addTotal(int friends) {
  const Context& context = game().context;
  group().add<Rect>({.size = total.size() * side(),
                     .position = total.center() * side(),
                     .color = Color::black(0.3),
                     .cornerRadius = 0.02 * side()});
  if (!context.login.account.hasLoggedIn) {
    newShadowText(group(), {.text = context.phrases("signInTomorrow"),
                            .font = context.images.fontsRaw.OSSemiBold,
                            .fontSize = smallPrintSize * side(),
                            .position = total.center() * side(),
                            .width = 0.92 * total.width() * side(),
                            .align = TextAlign::center});
  }
  const FriendGrid grid(friends);
  // The icon's height is limited by both directions of its cell. Ten friends make 3 rows of up to
  // 5, so it is the smaller of 0.9 / 3 = 0.3 of the box's height and 1.3 / 5 = 0.26 of its width.
  const double height =
      std::min(0.9 * grid.cell.y * total.height(), 1.3 * grid.cell.x * total.width());
  for (const Vec2 place : grid.places) {
    // The grid's places are shares of the box, while addIcon() wants shares of the side from the
    // panel's middle, hence the conversion.
    icons_.push_back(addIcon(
        "zorbit10", {total.xMin + place.x * total.width(), total.yMin + place.y * total.height()},
        height));
    icons_.back()->isVisible = false;
  }
}

void FriendBonusPanel::addInviteButton() {
  const auto button = addButton(-buttonX, "Button_Invite", "invite");
  // Moves the button's last child to the left to make room for the label. This comes before
  // insert(), while the label is not yet among the children.
  button->children().back()->x = -0.115 * side();
  const auto label =
      addLabel(game().context.phrases("inviteFriendsBreak"), {0.05, 0}, smallPrintSize, 0.21);
  button->insert(label);
  onButtonPress(game().context, *button, [this, &invite = *button] {
    // The button can still be pressed during the slide-out, when it must no longer open the
    // invitation.
    if (!isClosing()) game().server.invite->share(invite.contentBounds());
  });
}

void FriendBonusPanel::step(Milliseconds elapsed) {
  // One long frame can bring several beats, and each uncovers an icon. The check against the size
  // ends the loop at the last icon, and with no friends nothing happens at all.
  for (int beats = clock_.advance(elapsed); beats > 0 && revealed_ < icons_.size(); --beats) {
    icons_[revealed_++]->isVisible = true;
    counter_->setText(std::to_string(revealed_));
    game().context.sound.play(Sfx::answerSelect);
  }
}

void FriendBonusPanel::touch(TouchPhase phase) {
  // Nothing here sets the speed back, so one touch hastens the rest of the count.
  if (phase == TouchPhase::began) clock_.speed = TypingSpeed::touched;
}

void FriendBonusPanel::pay() {
  // Twelve friends have twelve icons and so pay 10 * 12 = 120.
  const int reward = friendBonusReward(static_cast<int>(icons_.size()));
  game().context.analytics.logEvent("friendbonus", {{"value", std::to_string(reward)}});
  game().events.rewardDue.emit(reward, {});
}

}  // namespace vantoro
