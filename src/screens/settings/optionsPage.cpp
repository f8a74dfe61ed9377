/*
 * Builds the settings page from the top down: flags, switches, then buttons, with `nextY_`
 * carrying the height reached from one group to the next. What appears depends on the edition, on
 * whether the device is a TV or can vibrate, and on the login. Presses go to `SettingsActions`,
 * which holds the values and does the work. Two of its events come back: `loggingOut` takes a
 * log-out button away, and `refused` turns a permission's switch off again.
 */
#include "screens/settings/optionsPage.hpp"

#include <algorithm>

#include "shared/state/gameConfig.hpp"
#include "shared/state/loginState.hpp"
#include "shared/widgets/flagPicture.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

constexpr double sideMargin = 60;
constexpr double rowSpacing = 146;
constexpr Vec2 switchSize{228, 124};
constexpr double buttonHeight = 150;
constexpr double buttonSpacing = 1.5 * buttonHeight;
constexpr double iconSide = 0.75 * buttonHeight;
constexpr Color dimmed = Color::grey(0.5);

// As shares of the page's width.
constexpr double wideButton = 0.8;
constexpr double narrowButton = 0.45;

bool isGameNetwork(UserType network) {
  return network != UserType::none && network != UserType::facebook;
}

/// The accounts that the game server has confirmed.
struct LinkedAccounts {
  // Goes through the linked accounts once. Facebook counts when one of its entries has the user's
  // own ID, and a later entry with another ID does not undo that. A game network counts as
  // confirmed when it has a player ID; if several have one, the last wins.
  explicit LinkedAccounts(const LoginState& login) {
    for (const LinkedSocial& account : login.account.linkedSocials) {
      if (account.network == UserType::facebook)
        hasSocial |= account.playerID == login.account.userID;
      if (!isGameNetwork(account.network)) continue;
      knowsGameNetwork = true;
      if (account.playerID) gameNetwork = account.network;
    }
  }

  bool hasSocial = false;
  bool knowsGameNetwork = false;  ///< Confirmed or not.
  UserType gameNetwork = UserType::none;
};

const char* iconOf(UserType network, const GameConfig& config) {
  if (network == UserType::facebook) return "FacebookLogin";
  if (network == UserType::gamecenter) return "UI_Blind_GameCenter";
  // Takes whatever is left, `none` included, which is what an unconfirmed game network is passed
  // as.
  return config.isAmazon ? "Button_GameCircle" : "UI_Blind_GooglePlay";
}

}  // namespace

OptionsPage::OptionsPage(const Context& gameContext, Group& parent, const Bounds& box,
                         SettingsActions& actions)
    : SubPage(gameContext, parent, box, /*showsScrollBar=*/true),
      actions_(actions),
      scope_(context.scheduler) {
  if (context.unique.hasTranslations) addFlags();
  addSwitches();
  // Must come last, as it reads `nextY_` but does not move it on.
  addButtons();
  // A short page, as in landscape, would hide the last buttons below its edge, with nothing to
  // say that they are there.
  if (!context.screen.isTV) shrinkToFit();
  scope_.listen(actions.loggingOut, [this](UserType network) { removeLogOutButton(network); });
  scope_.listen(actions.refused, [this](Option option) {
    const auto entry = switches_.find(option);
    // A touch flips the switch, so one that is already off must be left alone or it would turn on.
    // An option with no switch on this page is skipped.
    if (entry != switches_.end() && entry->second->value()) entry->second->touch(/*silent=*/true);
  });
}

void OptionsPage::addFlags() {
  constexpr auto languages = allOf<Language>();
  // The flags share the full width in one row. With five languages on a page 1000 wide a cell is
  // 200, and the first centres are at 100 and 300. The row is as high as a cell, which is what
  // `nextY_` gains.
  const double cell = width() / languages.size();
  const double side = width() / 7;
  std::vector<Ref<Image>> flags;
  for (const Language language : languages) {
    flags.push_back(content().add<Image>(
        {.file = flagPicture(language),
         .size = Vec2{side, side},
         .position = {(static_cast<double>(flags.size()) + 0.5) * cell, nextY_ + cell / 2},
         .color = language == context.phrases.langInUse() ? Color() : dimmed}));
    addItem(flags.back());
  }
  // A second loop, because each handler copies the whole list. Set up in the first loop, a handler
  // would hold just the flags made so far and could not dim the later ones.
  for (std::size_t chosen = 0; chosen < flags.size(); ++chosen) {
    onButtonPress(context, *flags[chosen],
                  [&actions = actions_, flags, chosen, language = languages[chosen]] {
                    // Recoloured first, since `changeLanguage` ends by telling the shell to reload
                    // the game.
                    for (const auto& flag : flags)
                      flag->color = flag == flags[chosen] ? Color() : dimmed;
                    actions.changeLanguage(language);
                  });
  }
  nextY_ += cell;
}

// A TV gets neither notifications nor the two permissions, and vibration needs a vibrator.
// `switches_` therefore need not hold each option, and code that looks one up must allow for a
// miss.
void OptionsPage::addSwitches() {
  const Phrases& phrases = context.phrases;
  const bool isTV = context.screen.isTV;
  if (!isTV) addSwitch(Option::notifications, phrases("generalNotifications"));
  addSwitch(Option::tutorials, phrases("tutorials") + ":");
  addSwitch(Option::soundEffects, phrases.findOr("settSFX", "Sound Effects:"));
  if (context.vibrate.getHasVibrator()) {
    addSwitch(Option::vibration, phrases.findOr("vibration", "Vibration:"));
  }
  if (isTV) return;
  addSwitch(Option::friends, phrases("facebookFriends") + ":");
  addSwitch(Option::email, phrases("facebookEmail") + ":");
}

void OptionsPage::addSwitch(Option option, std::string label) {
  const bool isPermission = option == Option::friends || option == Option::email;
  // The two permissions belong to an account, so without a login their switches are inactive.
  const bool isActive = !isPermission || context.login.account.hasLoggedIn;
  // These two give their feedback after the change, so that turning them off is silent and still.
  const bool isFeedback = option == Option::soundEffects || option == Option::vibration;
  // The middle of the row: starting from 0, the rows are centred at 73, 219 and so on.
  const double y = nextY_ + rowSpacing / 2;
  nextY_ += rowSpacing;

  const double fontSize = width() / 19 * fontFactor({Language::de, Language::es}, 0.95);
  // The label may use what the switch and three margins leave: left, between and right. On a width
  // of 1000 that is 1000 - 228 - 180 = 592.
  const auto text = addLabel(content(), label, fontSize, {sideMargin, y}, 0,
                             width() - switchSize.x - 3 * sideMargin);
  const Theme& theme = context.images;
  const auto& toggle = switches_[option] = std::make_unique<Switch>(
      context, content(),
      Switch::Options{.name = "switch " + label,
                      .value = actions_.isOn(option),
                      .position = {width() - sideMargin - switchSize.x / 2, y},
                      .size = switchSize,
                      .trueColor = theme.logoColor,
                      .falseColor = theme.logoColor,
                      .toggleOnColor = theme.accentColor,
                      .toggleOffColor = theme.secondaryColor,
                      .isActive = isActive,
                      .playDefaultSFX = !isFeedback,
                      .onPress = [this, option, isFeedback](bool isOn) {
                        actions_.set(option, isOn);
                        if (isFeedback) buttonPress(context);
                      }});
  addItem(toggle->group());
  if (isActive) return;
  // Faded rather than grey, which cannot be read on the page's colour.
  text->alpha = 0.55;
  toggle->group()->alpha = 0.8;
}

// Logged in and not on a TV, there are two columns: reset above redeem on the left, the log-out
// buttons on the right. Otherwise there is one centred column. On a TV that is reset followed by
// the log-out buttons, and there is no redeem button.
void OptionsPage::addButtons() {
  const LoginState& login = context.login;
  const bool isTV = context.screen.isTV;
  const bool hasColumns = login.account.hasLoggedIn && !isTV;
  const Vec2 first{width() * (hasColumns ? 0.25 : 0.5), nextY_ + rowSpacing};
  const Vec2 rowDown{0, buttonSpacing};

  resetButton_ = addButton("resetGame", first);
  drawResetButton(login.account.hasLoggedIn);
  onPress(*resetButton_, [this] { actions_.offerReset(); });

  if (login.account.hasLoggedIn) {
    const LinkedAccounts accounts(login);
    const bool isSocial = login.account.userType == UserType::facebook;
    const Vec2 social = hasColumns ? first + Vec2{width() / 2, 0} : first + rowDown;
    if (isSocial) addLogOutButton(UserType::facebook, accounts.hasSocial, social);
    // The game network takes the second row when Facebook has the first. In two columns it keeps
    // that row even without Facebook: at a width of 1000 it stands at x 750, 225 below the reset
    // button's row. In one column it moves up into the free place.
    if (accounts.knowsGameNetwork) {
      addLogOutButton(accounts.gameNetwork, accounts.gameNetwork != UserType::none,
                      isSocial || hasColumns ? social + rowDown : social);
    }
  }
  if (isTV) return;
  redeemButton_ = addButton("redeem", first + rowDown);
  drawButton(*redeemButton_, {narrowButton * width(), buttonHeight}, context.phrases("redeem"),
             buttonFontSize(login.account.hasLoggedIn));
  onButtonPress(context, *redeemButton_, [this] { actions_.redeem(); });
}

Ref<Group> OptionsPage::addButton(const char* name, Vec2 position) {
  auto button = content().add<Group>({.position = position, .name = name});
  addItem(button);
  return button;
}

void OptionsPage::addLogOutButton(UserType network, bool isLinked, Vec2 position) {
  const bool isSocial = network == UserType::facebook;
  const Vec2 size{narrowButton * width(), buttonHeight};
  const auto button = addButton(isSocial ? "logOutSocial" : "logOutGameNetwork", position);
  drawButton(*button, size, context.phrases("logoutAccount"), buttonFontSize(true), buttonHeight);
  // Centred in the square at one end of the button, right for Facebook and left for a game
  // network. At a page width of 1000 the button is 450 by 150, so the icon sits at 150 or -150
  // from its middle.
  button->add<Image>({.frame = context.mainSheet.frame(iconOf(network, context.config)),
                      .size = Vec2{iconSide, iconSide},
                      .position = {(size.x - size.y) / (isSocial ? 2 : -2), 0}});
  // An account that is not confirmed still shows its button, but without a handler. It also stays
  // out of `linkedButtons_`, so `removeLogOutButton` neither finds nor counts it.
  if (!isLinked) return;
  linkedButtons_[network] = button;
  onPress(*button, [this, network] { actions_.logOut(network); });
}

// Called again on the same group when the last log-out button goes, to change from the narrow form
// to the wide one.
void OptionsPage::drawResetButton(bool isLoggedIn) {
  drawButton(*resetButton_, {width() * (isLoggedIn ? narrowButton : wideButton), buttonHeight},
             context.phrases("resetGame"), buttonFontSize(isLoggedIn));
}

double OptionsPage::buttonFontSize(bool isLoggedIn) const {
  return width() / (isLoggedIn ? 20 : 15) * fontFactor({Language::fr, Language::es}, 0.75);
}

void OptionsPage::removeLogOutButton(UserType network) {
  // `extract` takes the entry out of the map and hands it over, so the button is still there for
  // `removeItem`. For a network with no responding button the handle is empty and nothing changes.
  const auto entry = linkedButtons_.extract(network);
  if (!entry) return;
  removeItem(entry.mapped());

  // While another account can still log out, the reset button stays narrow in its column. After
  // the last one it is drawn wide and moved to the middle.
  if (!linkedButtons_.empty()) return;
  drawResetButton(false);
  resetButton_->x = width() / 2;
}

}  // namespace vantoro
