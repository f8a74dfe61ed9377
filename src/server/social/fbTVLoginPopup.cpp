/*
 * Shows a panel with an address and a code to enter on another device, and reports when the player
 * cancels. `open` stores the texts in members and `layOut` reads them from there, so a rebuild,
 * after a turn of the screen or for a new code, draws the present values. Sizes and places are
 * shares of the panel, which itself is a share of the canvas width. The player's two ways out, the
 * cancel button and the back key, end in `onCancel`; a call of `close` from other code does not.
 */
#include "server/social/fbTVLoginPopup.hpp"

#include "platform/net/socialGraph.hpp"
#include "platform/platform.hpp"
#include "platform/services/links.hpp"
#include "platform/services/services.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/state/showingGate.hpp"
#include "shared/widgets/popupBGClass.hpp"
#include "shared/widgets/popupButton.hpp"
#include "shared/widgets/spinner.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

// A monospaced face, so each character of the code takes the same width.
constexpr std::string_view codeFont = "UbuntuMono-B.ttf";
constexpr double dimOpacity = 0.5;

// Of the width of the canvas held upright.
constexpr Vec2 panelShare{0.92, 0.62};
// Of the canvas width held upright, not of the panel. At a width of 1000 the text is 42 high and
// the code 1.5 times that, 63.
constexpr double textShare = 0.042;
constexpr double codeScale = 1.5;

// Heights in the panel, as shares of its height from its top.
constexpr double askY = 0.11;
constexpr double addressY = 0.26;
constexpr double enterY = 0.43;
constexpr double codeY = 0.58;
// The cancel button is the tallest thing in this row, since its size follows the panel's width. In
// a panel of 920 by 620 it is about 125 high and reaches from 0.74 to 0.94 of the height, clear of
// the code's box, which ends at 0.665.
constexpr double buttonsY = 0.84;
// Of the panel's size.
constexpr Vec2 addressBox{0.86, 0.13};
constexpr Vec2 codeBox{0.56, 0.17};
constexpr double buttonShare = 0.13;  ///< Of its width, for the cancel button and the wheel.
constexpr Vec2 openButton{0.4, 0.14};
// Only the ratio of the two numbers counts: the button is drawn 268/256 times as high as wide.
constexpr Vec2 cancelFrame{256, 268};

/// One turn of the wheel: five times round, slowing down.
constexpr Milliseconds turnTime = 5000ms;
// A multiple of 360, so the wheel ends each round as it began and the repeat shows no jump.
constexpr double turnDegrees = 1800;

}  // namespace

FbTVLoginPopup::FbTVLoginPopup(const Context& context) : context_(context), popup_(context) {}

// `link_` keeps the address as it came, for the browser, while `address_` is the form that the
// panel prints. Both and the code are set before the rebuild, which lays the panel out from them.
bool FbTVLoginPopup::open(const std::string& verificationUri, const std::string& userCode) {
  link_ = verificationUri;
  address_ = shownAddress(verificationUri);
  userCode_ = userCode;
  if (popup_.isOpen()) {
    // A new code replaces the one shown, which is no longer asked about: kept on show, it would
    // have the player enter a code that logs no one in.
    popup_.rebuild();
    return true;
  }
  if (popup_.isShowing()) popup_.dismiss();  // Still sliding out: the new code comes at once.
  // A turn of the screen runs `layOut` again on fresh content, so it must take its measures from
  // the screen each time and keep no object in a member.
  return popup_.open({.name = "fbTVLoginPopup",
                      .dim = dimOpacity,
                      .dimLeavesFirst = true,
                      .backSlot = Popup::BackSlot::backButtonFunction,
                      .onTurn = Popup::OnTurn::rebuild,
                      .claim = Cover::unlockPopup,
                      .claimEndsOnClose = true,
                      .layOut = [this](Group& content) { layOut(content); },
                      .onBack =
                          [this] {
                            // `close` also hides the busy spinner. `onCancel` may be unset, so it
                            // is tested first.
                            buttonPress(context_);
                            close();
                            if (onCancel) onCancel();
                          },
                      // The wheel stops as the panel goes.
                      .onClosing = [this] { popup_.layoutScope().clear(); },
                      .onClosed = [this] { userCode_.clear(); }});
}

// Does not call `onCancel`, so code that closes the panel after a successful log-in is not told of
// a cancel.
void FbTVLoginPopup::close() {
  popup_.close();
  context_.spinner.hide();
}

// Places are centres, counted from the middle of the screen and the panel's top edge. With an
// upright width of 1000 the panel is 920 by 620, its top lies 310 above the middle, and the
// address sits 161.2 below that top.
void FbTVLoginPopup::layOut(Group& content) {
  const VisibleArea& screen = context_.screen;
  const Vec2 size = panelShare * screen.CWp;
  const Vec2 centre = screen.center();
  const double top = centre.y - size.y / 2;
  const PopupBGClass background(context_, content, {.size = size});

  const std::string& font = context_.images.fontsRaw.OSSemiBold;
  const double fontSize = textShare * screen.CWp;
  // A text wider than 95% of the panel, 874 of 920, is shrunk to fit, so a longer wording stays
  // inside.
  const auto label = [&](std::string text, double y) {
    newShadowText(content, {.text = std::move(text),
                            .font = font,
                            .fontSize = fontSize,
                            .position = {centre.x, top + y * size.y},
                            .align = TextAlign::center,
                            .textColor = Color::white()})
        ->shrinkToWidth(0.95 * size.x);
  };
  // The corner radius is a fifth of the box's height, so boxes of different heights keep the same
  // look.
  const auto box = [&](Vec2 share, double y) {
    content.add<Rect>({.size = {share.x * size.x, share.y * size.y},
                       .position = {centre.x, top + y * size.y},
                       .color = Color::white(),
                       .cornerRadius = 0.2 * share.y * size.y});
  };

  label("On your mobile, tablet or computer go to:", askY);
  box(addressBox, addressY);
  auto address = content.add<Text>({.text = address_,
                                    .font = font,
                                    .fontSize = fontSize,
                                    .position = {centre.x, top + addressY * size.y},
                                    .color = Color::black()});
  // A long address is scaled down in both directions, and a short one is left as it is. In a panel
  // 920 wide the limit is 0.95 of the box's 791.2, about 752, so a text 1000 wide is drawn at
  // about 0.75.
  if (const double width = address->size().x; width > 0.95 * addressBox.x * size.x) {
    address->setScale(0.95 * addressBox.x * size.x / width);
  }

  label("Enter the code:", enterY);
  box(codeBox, codeY);
  content.add<Text>({.text = userCode_,
                     .font = std::string(codeFont),
                     .fontSize = codeScale * fontSize,
                     .position = {centre.x, top + codeY * size.y},
                     .color = Color::black()});

  // The cancel button at the lower left, the wheel at the lower right.
  const double side = buttonShare * size.x;
  const double rowY = top + buttonsY * size.y;
  // Keeps the button's edge off the panel's edge by 0.03 of the width and a tenth of the button.
  // At 920 the side is 119.6, the centre lies 99.4 in and the gap is 39.6. `rightX` mirrors this
  // for the wheel.
  const double leftX = centre.x - size.x / 2 + 0.6 * side + 0.03 * size.x;
  const double rightX = centre.x + size.x / 2 - 0.6 * side - 0.03 * size.x;
  auto cancel = content.add<Image>({.frame = context_.mainSheet.frame("UI_AskFriend_Button_cancel"),
                                    .size = Vec2{side, side * cancelFrame.y / cancelFrame.x},
                                    .position = {leftX, rowY}});
  cancel->name = "cancel";
  // This way out does not pass through this class's `close`, so the spinner has to be hidden here
  // too.
  popup_.closeOnPress(*cancel, [this] {
    context_.spinner.hide();
    if (onCancel) onCancel();
  });
  MiscOptions cursor{.buttons = {cancel}};

  // A desktop may open the address itself. A television leaves it to the other device, and its
  // cursor has the cancel button alone.
  UrlOpener& browser = *context_.platform.services.urlOpener;
  if (browser.isAvailable() && !screen.isTV) {
    auto open = newPopupButton(context_, content,
                               {.position = {centre.x, rowY},
                                .size = {openButton.x * size.x, openButton.y * size.y},
                                .label = "Open the page",
                                .name = "openPage"});
    // The link is copied into the handler, so the button opens the address it was laid out with.
    popup_.onPress(*open, [&browser, link = link_] { browser.open(link); });
    // Put in front, so the list runs from this button to the cancel button.
    cursor.buttons.insert(cursor.buttons.begin(), open);
  }

  const bool isFenwarra = context_.unique.quizName == EditionKey::fenwarra;
  auto wheel =
      content.add<Image>({.file = std::string(isFenwarra ? "images/spinner_wheel_256_fw.png"
                                                         : "images/spinner_wheel_256.png"),
                          .size = Vec2{side, side},
                          .position = {rightX, rowY}});
  // The picture in the middle stands still, as only `wheel` is given the transition.
  content.add<Image>({.file = "images/spinner_vantoro_256.png",
                      .size = Vec2{side, side} * 0.7,
                      .position = {rightX, rowY}});
  // Repeats without end, so it belongs to the layout's scope, which `onClosing` clears.
  popup_.layoutScope().transition(wheel, {.rotation = turnDegrees,
                                          .time = turnTime,
                                          .delay = context_.config.popupTransOnTime,
                                          .easing = easing::outExpo,
                                          .iterations = forever});
  // Comes last, once the list of buttons is complete, and again at each layout, since a rebuild
  // makes new buttons.
  popup_.setMiscOptions(cursor);
}

}  // namespace vantoro
