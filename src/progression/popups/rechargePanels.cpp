/*
 * Draws two stacked panels and keeps their figures up to date. The constructor builds everything
 * once: the upper panel holds either the friends or the log-in offer, and the lower one the
 * multipliers, their product and the dial. Labels for changing figures are created empty, and
 * showFigures fills them from the log-in state and the player, at the end of construction and
 * again at each countFriend. The context, player and parent are held by reference and must outlive
 * the object.
 */
#include "progression/popups/rechargePanels.hpp"

#include <fmt/format.h>

#include "platform/core/random.hpp"
#include "player/player.hpp"
#include "progression/popups/popupFigures.hpp"
#include "shared/state/loginState.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

constexpr double gap = EnergyPanelStyle::gap;
constexpr double fadedAlpha = 0.3;
constexpr int tileColumns = 4;
constexpr int tileRows = 2;
constexpr Color tileColor{0.36, 0.584, 0.725};
constexpr Color signColor = Color::bytes(255, 210, 0);

/// The log-in offer's two lines are set smaller in the languages whose words run longer.
double loginLineSize(Language language) {
  switch (language) {
    case Language::pt:
    case Language::it: return 68;
    case Language::es: return 65;
    case Language::de: return 63;
    case Language::fr: return 59;
    case Language::en: break;
  }
  return 90;
}

}  // namespace

RechargePanels::RechargePanels(const Context& context, const Player& player, Group& parent,
                               const Bounds& area, const EnergyPanelStyle& style, int friends)
    : context_(context),
      player_(player),
      parent_(parent),
      k_(style.k),
      iconSide_(0.143 * context.screen.Wp),
      friends_(friends) {
  // The panels split what the gap leaves: an area 630 high gives two of 300 with 30 between them.
  const double height = (area.height() - gap) / 2;
  const Bounds upper{area.xMin, area.yMin, area.xMax, area.yMin + height};
  const Bounds lower{area.xMin, area.yMax - height, area.xMax, area.yMax};
  for (const Bounds& panel : {upper, lower}) {
    parent.add<Rect>({.size = panel.size(),
                      .position = panel.center(),
                      .color = style.boxColor,
                      .cornerRadius = EnergyPanelStyle::cornerRadius});
  }
  // Joins the friends to their place in the sum.
  parent.add<Rect>({.size = {iconSide_, gap + 2},
                    .position = {area.xMin + iconSide_, area.center().y},
                    .color = style.boxColor});

  // Someone logged in with another kind of account still gets the log-in offer. The choice also
  // decides which button is set, and friendCount_ exists only in the friends' panel.
  if (context.login.account.hasLoggedIn && context.login.account.userType == UserType::facebook) {
    addFriends(upper);
  } else {
    addLoginOffer(upper);
  }
  addSum(lower);
  // Must follow addSum, which creates the two rate labels that showFigures writes to without a
  // test.
  showFigures();
}

// This redraws but does not count: prevNumberFriends must already hold the new number.
void RechargePanels::countFriend(Scope& scope) {
  showFigures();
  context_.sound.play(Sfx::wheelClicks);
  // Each half of the pulse takes 0.4 of the count's step, which is 1.5 ms times the mean of
  // 1, 1/2, ... 1/n for n friends.
  double harmonic = 0;
  for (int friend_ = 1; friend_ <= friends_; ++friend_) harmonic += 1.0 / friend_;
  // With no friends the sum is 0 and the divisor 1, which gives a time of 0 instead of 0 / 0. With
  // 2 friends it is 0.4 * 1.5 ms * 1.5 / 2, or 0.45 ms.
  const Milliseconds half = 0.4 * 1.5ms * harmonic / std::max(friends_, 1);
  for (const Ref<ShadowText>& label : {friendCount_, friendsRate_, totalRate_}) {
    if (!label) continue;
    // A pulse left from the count before would go on changing the same scale.
    label->cancelTransitions();
    // The label is captured by copy because the list it comes from ends with the loop. The scope
    // is captured by reference and must outlive the pulse.
    const auto settle = [&scope, label, half] {
      scope.transition(label, {.scale = 1, .time = half, .easing = easing::inCirc});
    };
    scope.transition(label,
                     {.scale = 1.2, .time = half, .easing = easing::outCirc, .onComplete = settle});
  }
}

void RechargePanels::addFriends(const Bounds& panel) {
  const double y = panel.center().y;
  const auto across = [&](double share) { return panel.xMin + share * panel.width(); };
  for (const auto& [phrase, side] : {std::pair{"friends", -1}, std::pair{"playing", 1}}) {
    write({.text = context_.phrases(phrase),
           .size = 90,
           .position = {across(0.135), y + side * 55 * k_},
           .maxWidth = 0.23 * panel.width()});
  }
  addFriendTiles({across(0.44), y});
  addSign("images/ZB_Equals.png", {across(0.64), y});
  // The size follows the true number and not the one shown, so the digits keep one size while the
  // count climbs to 100 or more.
  friendCount_ = write({.size = friends_ < 100 ? 220.0 : 140.0, .position = {across(0.745), y}});
  inviteButton_ = addRoundButton("Button_Invite", "invite", {panel.xMax - gap - iconSide_ / 2, y});
}

void RechargePanels::addFriendTiles(Vec2 centre) {
  // A copy, so that the shuffle leaves the order of the log-in state's own table alone.
  std::vector<FriendRecord> friends = context_.login.social.quizFriendsTable;
  context_.random.shuffle(friends);
  const double pitch = 140 * k_;
  const Vec2 size{pitch - layoutUnit, pitch - layoutUnit};
  for (int index = 0; index < tileColumns * tileRows; ++index) {
    const Vec2 cell{index % tileColumns, index / tileColumns};
    // Taking away half of the last cell's place centres the grid. With k_ at 1, tile 0 lies at
    // (-210, -70) from the centre, and tile 5, in column 1 of row 1, at (-70, 70).
    const Vec2 position = centre + (cell - Vec2{tileColumns - 1, tileRows - 1} / 2) * pitch;
    // Tiles past the end of the table and friends without a photo here both get a stock picture,
    // so the grid is full even with no friends.
    const auto photo =
        index < std::ssize(friends) ? findPhoto(context_, friends[index].id) : std::nullopt;
    const char* stranger = index % 2 == 0 ? "images/FacebookGenericMale_ALPHA_128.png"
                                          : "images/FacebookGenericFemale_ALPHA_128.png";
    parent_.add<Rect>({.size = size, .position = position, .color = tileColor});
    parent_.add<Image>({.file = photo.value_or(stranger),
                        .size = size,
                        .position = position,
                        .directory = photo ? Directory::documents : Directory::resources});
  }
}

void RechargePanels::addLoginOffer(const Bounds& panel) {
  const double y = panel.center().y;
  loginButton_ = addRoundButton("FacebookLogin", "login", {panel.xMin + gap + iconSide_ / 2, y});

  // Should one still run over, both lines take the size at which the longer one fits.
  const double left = panel.xMin + 2 * gap + iconSide_;
  const double width = panel.xMax - gap - left;
  const auto addLine = [&](const char* phrase, double side) {
    return write({.text = context_.phrases(phrase),
                  .size = loginLineSize(context_.phrases.langInUse()),
                  .position = {left + width / 2, y + side * 58 * k_},
                  .maxWidth = width});
  };
  const auto first = addLine("multiplierDesc1", -1);
  const auto second = addLine("multiplierDesc2", 1);
  const double scale = std::min(first->xScale, second->xScale);
  first->setScale(scale);
  second->setScale(scale);
}

void RechargePanels::addSum(const Bounds& panel) {
  const double y = panel.center().y;
  const double signRoom = 0.45 * iconSide_;
  const Vec2 iconSize{iconSide_, iconSide_};
  // From the right: the dial, Tuesday, the upgrade, each with the sign before it.
  const auto itemX = [&](int place) {
    // With an iconSide_ of 100 the places are 145 apart. If the panel ends at x 1000, the dial is
    // at 920, Tuesday at 775 and the upgrade at 630, with signs at 847.5, 702.5 and 557.5. The
    // friends' box takes what is left, up to 535.
    return panel.xMax - gap - iconSide_ / 2 - place * (iconSide_ + signRoom);
  };
  const auto signX = [&](int place) { return itemX(place) - (iconSide_ + signRoom) / 2; };

  addFriendsBox(
      {panel.xMin + gap / 2, panel.yMin + gap / 2, signX(2) - signRoom / 2, panel.yMax - gap / 2});
  addSign("images/ZB_Multi.png", {signX(2), y});
  const int rate = player_.creditData.ownedRate();
  // Without an owned upgrade the x5 picture takes the place, dimmed, so the sum keeps its shape.
  const auto upgrade =
      parent_.add<Image>({.file = fmt::format("images/ZB_Rate_x{}.png", rate > 1 ? rate : 5),
                          .size = iconSize,
                          .position = {itemX(2), y}});
  upgrade->alpha = rate > 1 ? 1 : fadedAlpha;

  addSign("images/ZB_Multi.png", {signX(1), y});
  tuesdayIcon_ = parent_.add<Image>(
      {.file = "images/ZB_Tuesday.png", .size = iconSize, .position = {itemX(1), y}});
  tuesdayIcon_->name = "tuesday";
  tuesdayIcon_->alpha = player_.energy.state().tuesMultiplier > 1 ? 1 : fadedAlpha;

  addSign("images/ZB_Equals.png", {signX(0), y});
  addDial({itemX(0), y});
}

void RechargePanels::addFriendsBox(const Bounds& box) {
  // The box lies half a gap inside the panel, and its radius is smaller by the same 15, so the two
  // rounded corners share a centre.
  parent_.add<Rect>({.size = box.size(),
                     .position = box.center(),
                     .color = context_.images.logoColor,
                     .cornerRadius = EnergyPanelStyle::cornerRadius - gap / 2});
  const auto at = [&](double share) { return box.center() + Vec2{0, share * box.height()}; };
  const auto addCaption = [&](std::string text, double share) {
    write({.text = std::move(text),
           .font = context_.images.fontsRaw.OSSemiBold,
           .size = context_.phrases.langInUse() == Language::en ? 75.0 : 55.0,
           .position = at(share),
           .maxWidth = 0.92 * box.width()});
  };
  addCaption("Facebook", -0.31);
  addCaption(context_.phrases("multiplier"), -0.06);
  friendsRate_ = write({.size = 120, .position = at(0.28)});
}

void RechargePanels::addDial(Vec2 centre) {
  const Vec2 size{iconSide_, iconSide_};
  const double inner = 0.91;
  parent_.add<Image>({.frame = context_.mainSheet.frame("UI_ZBChargeShading"),
                      .size = size,
                      .position = centre,
                      .color = Color::black(0.5)});
  parent_.add<Image>({.file = "images/UI_ZBChargeInnerRect.png",
                      .size = size * inner,
                      .position = centre,
                      .color = context_.images.secondaryColor});
  // The dial must exist before updateDial, which dereferences it without a test. The constructor
  // always comes through here, so callers may update it from the first frame.
  dial_.emplace(context_, player_, parent_, iconSide_ * inner, centre);
  updateDial();
  parent_.add<Rect>({.size = Vec2{0.8, 0.3} * iconSide_,
                     .position = centre,
                     .color = context_.images.logoColor,
                     .cornerRadius = 0.05 * iconSide_});
  totalRate_ = write({.font = context_.images.fontsRaw.OSSemiBold, .size = 85, .position = centre});
}

// The dark copy in place and the coloured one 5 units higher give a sign the same kind of shadow
// as the labels.
void RechargePanels::addSign(const char* file, Vec2 position) {
  const Vec2 size = Vec2{0.22, 0.22} * iconSide_;
  parent_.add<Image>(
      {.file = file, .size = size, .position = position, .color = Color::black(0.4)});
  parent_.add<Image>({.file = file,
                      .size = size,
                      .position = position - Vec2{0, EnergyPanelStyle::lift},
                      .color = signColor});
}

Ref<Image> RechargePanels::addRoundButton(const char* frame, const char* name, Vec2 position) {
  auto button = parent_.add<Image>({.frame = context_.mainSheet.frame(frame),
                                    .size = Vec2{iconSide_, iconSide_},
                                    .position = position});
  button->name = name;
  return button;
}

// In gold, bold unless it names a font, and scaled with the panel.
Ref<ShadowText> RechargePanels::write(PopupLabel label) {
  if (label.font.empty()) label.font = context_.images.fontsRaw.OSBold;
  // Callers pass sizes in art units; scaling them there as well would apply k_ twice. Position and
  // maxWidth are used as given, and any face or lift in the label is overwritten.
  label.size *= k_;
  label.face = PopupLabel::Face::gold;
  label.lift = EnergyPanelStyle::lift;
  return addLabel(parent_, label);
}

void RechargePanels::showFigures() {
  const int shown = context_.login.social.prevNumberFriends;
  const double friendsRate = player_.energy.getFriendsMultiplierForValue(shown);
  if (friendCount_) friendCount_->setText(std::to_string(shown));
  // "OFF" depends on the true number, so a count that starts from 0 friends still shows a rate.
  friendsRate_->setText(friends_ > 0 ? fmt::format("x{:g}", friendsRate) : "OFF");
  // An upgrade of 5, a friends' rate of 1.5 and a Tuesday multiplier of 2 show as "x15".
  totalRate_->setText(multiplierText(player_.creditData.ownedRate() * friendsRate *
                                     player_.energy.state().tuesMultiplier));
}

}  // namespace vantoro
