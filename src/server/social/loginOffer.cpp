/*
 * Shows the log-in offer as a sliding pop-up and starts the social log-in from it. show() hands
 * the pop-up its callbacks, and layOut() builds the content from the current screen, again after
 * each turn of the device, so no widget is kept in a member. Nearly all measures are shares of the
 * panel's side, counted from its centre with y growing downwards. A press on the log-in button
 * closes the offer first, and then logIn() checks the account and the connection before it calls
 * the client.
 */
#include "server/social/loginOffer.hpp"

#include "platform/alerts/alerts.hpp"
#include "platform/platform.hpp"
#include "shared/catalogue/edition.hpp"
#include "shared/catalogue/phrases.hpp"
#include "shared/catalogue/theme.hpp"
#include "shared/device/sound.hpp"
#include "shared/net/connectivity.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/state/loginState.hpp"
#include "shared/state/showingGate.hpp"
#include "shared/state/visibleArea.hpp"
#include "shared/widgets/popupBGClass.hpp"
#include "shared/widgets/press.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

constexpr double dimOpacity = 0.5;
constexpr Milliseconds dimTime = 500ms;

// Shares of the panel's side.
constexpr double panelShare = 0.8;  ///< Of the shorter side of the screen.
constexpr double margin = 0.05;
constexpr double gap = 0.03;
// Halfway between the panel's top edge at -0.5 and the boxes' top at -0.31.
constexpr double titleY = -0.405;
constexpr double titleSize = 0.08;
// The heights must add up inside the panel, whose lower edge is at 0.5: -0.31 + 0.43 for the upper
// boxes, 0.03 for the gap and 0.28 for the lower box end at 0.43.
constexpr double boxesTop = -0.31;
constexpr double upperBoxHeight = 0.43;
constexpr double lowerBoxHeight = 0.28;
constexpr double iconSide = 0.2;
constexpr double lineSize = 0.058;
constexpr double boxCorner = 0.04;
// The buttons.
constexpr Vec2 loginFrame{640, 160};
// Of both frames only the proportions count; the drawn sizes come from loginWidth and
// cancelHeight.
constexpr Vec2 cancelFrame{256, 268};
constexpr double loginWidth = 0.56;
constexpr double cancelHeight = 0.17;
constexpr double labelSize = 0.06;
/// Where the label sits on the log-in picture, right of its icon, as a share of its width.
constexpr double labelX = 0.12;

/// The lines of a benefit, from the phrase table or else in English.
std::vector<std::string> linesOf(const Context& context, std::string_view key,
                                 std::vector<std::string> fallback) {
  // The result is empty only if the fallback is, which lets layOut() take the front line without a
  // check.
  auto lines = context.phrases.list(key);
  return lines.empty() ? fallback : lines;
}

}  // namespace

LoginOffer::LoginOffer(const Context& context, ServerEvents& events, const ClientSlot& client)
    : context_(context),
      events_(events),
      client_(client),
      popup_(context),
      scope_(context.scheduler) {}

void LoginOffer::show() {
  events_.blindRaiseWanted.emit();
  popup_.open({.name = "loginPopup",
               .dim = dimOpacity,
               .dimTime = dimTime,
               .dimFadesOut = true,
               .backSlot = Popup::BackSlot::backButtonFunction,
               .onTurn = Popup::OnTurn::rebuild,
               .claim = Cover::unlockPopup,
               .claimEndsOnClose = true,
               .layOut = [this](Group& content) { layOut(content); },
               // Rebuilt after a turn, it stands with its dim complete, however far that had come.
               .onShown =
                   [this] {
                     // The fade is cancelled before the opacity is set, or it could go on changing
                     // the value.
                     const Ref<Rect>& dim = popup_.dim();
                     dim->cancelTransitions();
                     dim->alpha = dimOpacity;
                   },
               .onBack = [this] { close(); }});
}

void LoginOffer::layOut(Group& content) {
  const VisibleArea& screen = context_.screen;
  const bool isLandscape = screen.isLandscape();
  const bool offersLogin = context_.config.canUseFacebookSDK;
  const double side = panelShare * screen.popupSize;
  // Each button gets one measure as a share and the other from its picture: the log-in button is
  // 0.56 by 0.14 of the side, the cancel button about 0.162 by 0.17.
  const Vec2 login = Vec2{loginWidth, loginWidth * loginFrame.y / loginFrame.x} * side;
  const Vec2 cancel = Vec2{cancelHeight * cancelFrame.x / cancelFrame.y, cancelHeight} * side;
  const double space = gap * side;

  // The buttons go below the panel, or beside it. The log-in button keeps its place in a build
  // that hides it, and the whole moves up (or left) by half of how far that button reaches past
  // the panel, which centres the panel with it.
  const Vec2 buttons = isLandscape ? Vec2{std::max(login.x, cancel.x), login.y + space + cancel.y}
                                   : Vec2{login.x + space + cancel.x, std::max(login.y, cancel.y)};
  // The button is centred across the row's depth, so it reaches the space, half the row and half
  // itself past the panel. Upright that is 0.03 + (0.17 + 0.14) / 2 = 0.185 of the side, and the
  // panel moves up by 0.0925; lying, it is 0.59, and the panel moves left by 0.295.
  const Vec2 loginBeyondPanel = isLandscape ? Vec2{space + (buttons.x + login.x) / 2, 0}
                                            : Vec2{0, space + (buttons.y + login.y) / 2};
  const Vec2 centre = screen.center() - loginBeyondPanel / 2;
  const PopupBGClass background(context_, content, {.size = Vec2{side, side}, .position = centre});

  const Theme& theme = context_.images;
  const std::string& font = theme.fontsRaw.OSBold;
  // Only the font size is given as a share here; position and width must already be multiplied by
  // the side.
  const auto label = [&](Group& parent, std::string text, Vec2 position, double size,
                         double width) {
    newShadowText(parent, {.text = std::move(text),
                           .font = font,
                           .fontSize = size * side,
                           .position = position,
                           .align = TextAlign::center,
                           .textColor = Color::white()})
        ->shrinkToWidth(width);
  };
  label(content, context_.phrases("betterFB"), centre + Vec2{0, titleY * side}, titleSize,
        (1 - 2 * margin) * side);

  const bool isPictureEdition = context_.unique.is(EditionKey::fenwarra);
  const Color boxColor = isPictureEdition ? Color::black(0.35) : theme.secondaryColor;
  // Takes its bounds as shares relative to the panel's centre, unlike icon, whose position is
  // already in screen units.
  const auto box = [&](Bounds bounds) {
    content.add<Rect>({.size = bounds.size() * side,
                       .position = centre + bounds.center() * side,
                       .color = boxColor,
                       .cornerRadius = boxCorner * side});
  };
  const auto icon = [&](const char* file, Vec2 at) {
    content.add<Image>({.file = file, .size = Vec2{iconSide, iconSide} * side, .position = at});
  };
  // Here top is already scaled while width is a share. Lines follow each other at 1.15 times the
  // font size, 0.0667 of the side.
  const auto lines = [&](const std::vector<std::string>& texts, Vec2 top, double width) {
    for (std::size_t line = 0; line < texts.size(); ++line) {
      label(content, texts[line],
            top + Vec2{0, (lineSize * 1.15 * static_cast<double>(line)) * side}, lineSize,
            width * side);
    }
  };

  // Two benefits side by side, and the third across the panel below them.
  const double inner = 1 - 2 * margin;
  // Each upper box is (0.9 - 0.03) / 2 = 0.435 wide, so the left one spans -0.45 to -0.015 and the
  // right one mirrors it.
  const double half = (inner - gap) / 2;
  const double upperBottom = boxesTop + upperBoxHeight;
  const Bounds left{-0.5 + margin, boxesTop, -0.5 + margin + half, upperBottom};
  const Bounds right{0.5 - margin - half, boxesTop, 0.5 - margin, upperBottom};
  const Bounds lower{-0.5 + margin, upperBottom + gap, 0.5 - margin,
                     upperBottom + gap + lowerBoxHeight};
  for (const auto& [bounds, file, key, fallback] :
       {std::tuple{left, "images/xTwo.png", "loginPopup1",
                   std::vector<std::string>{"Double", "Zorbit", "recharge."}},
        std::tuple{right, "images/cloudSync.png", "loginPopup2",
                   std::vector<std::string>{"Play across", "devices."}}}) {
    box(bounds);
    // The icon hangs 0.02 below the box's top, with its centre at -0.19. The first line then sits
    // at -0.045 and a third at about 0.088, just inside the box's end at 0.12; a fourth would fall
    // outside.
    const Vec2 top = centre + Vec2{bounds.center().x, bounds.yMin + 0.02 + iconSide / 2} * side;
    icon(file, top);
    lines(linesOf(context_, key, fallback), top + Vec2{0, (iconSide / 2 + 0.045) * side},
          0.92 * half);
  }
  box(lower);
  const double lowerMiddle = lower.center().y;
  icon("images/friends.png", centre + Vec2{lower.xMin + 0.02 + iconSide / 2, lowerMiddle} * side);
  // The icon takes 0.2 with 0.02 free on either side, so the text runs from -0.21 to 0.45 and is
  // centred at 0.12. Only the first line of the phrase is shown.
  const double textLeft = lower.xMin + 0.04 + iconSide;
  label(content, linesOf(context_, "loginPopup3", {"Smarter than your friends?"}).front(),
        centre + Vec2{(textLeft + lower.xMax) / 2, lowerMiddle} * side, lineSize,
        0.95 * (lower.xMax - textLeft) * side);

  // The buttons, from the panel's edge.
  const Vec2 edge = isLandscape ? centre + Vec2{side / 2 + space + buttons.x / 2, 0}
                                : centre + Vec2{0, side / 2 + space + buttons.y / 2};
  // Alone, the cancel button takes the middle of the row. Beside the log-in button it goes to the
  // far end, right when upright and bottom when lying, and the log-in button fills the other end.
  const Vec2 cancelAt = !offersLogin  ? edge
                        : isLandscape ? edge + Vec2{0, (buttons.y - cancel.y) / 2}
                                      : edge + Vec2{(buttons.x - cancel.x) / 2, 0};
  auto cancelButton =
      content.add<Image>({.frame = context_.mainSheet.frame("UI_AskFriend_Button_cancel"),
                          .size = cancel,
                          .position = cancelAt});
  cancelButton->name = "cancel";
  onPress(*cancelButton, [this] { close(); });
  MiscOptions cursor{
      .buttons = {cancelButton},
      .dir = isLandscape ? MiscOptions::Direction::vertical : MiscOptions::Direction::horizontal};
  if (offersLogin) {
    const Vec2 loginAt = isLandscape ? edge - Vec2{0, (buttons.y - login.y) / 2}
                                     : edge - Vec2{(buttons.x - login.x) / 2, 0};
    auto loginButton = content.add<Group>({.position = loginAt});
    loginButton->name = "login";
    loginButton->add<Image>({.file = "images/FBLoginLarge.png", .size = login});
    // The text area starts 0.26 of the button's width from its left edge, which leaves the icon
    // free, and ends at the right edge. The label is centred in it, at 0.13 of the width right of
    // the button's middle, and shrinks to nine tenths of the area.
    const double textLeft = -login.x / 2 + (2 * labelX + 0.02) * login.x;
    label(*loginButton, context_.phrases("login"), {(textLeft + login.x / 2) / 2, -0.04 * login.y},
          labelSize, 0.9 * (login.x / 2 - textLeft));
    popup_.onPress(*loginButton, [this] {
      close();
      logIn();
    });
    // Put in front of cancel, so that the cursor's order matches the places on screen, left to
    // right or top to bottom.
    cursor.buttons.insert(cursor.buttons.begin(), loginButton);
  }
  popup_.setMiscOptions(std::move(cursor));
}

// However it is closed, the press sound goes with the slide; the log-in button has given its own
// press feedback before.
void LoginOffer::close() {
  // The sound depends on what the pop-up returns, so a call that closes nothing stays silent.
  if (popup_.close()) context_.sound.play(Sfx::UIPress);
}

void LoginOffer::logIn() {
  const LoginState::Account& account = context_.login.account;
  // An account of another type goes on even when logged in, since the offer is for the social
  // network.
  if (account.hasLoggedIn && account.userType == UserType::facebook) return;
  // The answer may come after the offer has closed, so the check and its alert run in this
  // object's own scope.
  context_.connectivity.hasInternet(scope_, Connectivity::Host::social, [this](bool isOnline) {
    if (isOnline) {
      client_->logInToFacebook(/*silent=*/false);
      return;
    }
    context_.platform.alerts.show(scope_, {.title = context_.phrases("fbUnreachable"),
                                           .message = context_.phrases("checkNetwork"),
                                           .buttons = {context_.phrases("ok")}});
  });
}

}  // namespace vantoro
