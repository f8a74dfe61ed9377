#include "screens/redeemPopUp.hpp"

#include "platform/alerts/alerts.hpp"
#include "platform/input/input.hpp"
#include "platform/input/textField.hpp"
#include "platform/platform.hpp"
#include "progression/popups/popupParts.hpp"
#include "server/game/promoCodes.hpp"
#include "server/server.hpp"
#include "shared/catalogue/phrases.hpp"
#include "shared/state/showingGate.hpp"
#include "shared/state/visibleArea.hpp"
#include "shared/widgets/phraseAlert.hpp"
#include "shared/widgets/popupBGClass.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

/// What the field shows before anything is typed, in the game's first English texts. Sent as a
/// code it would only ever be refused.
constexpr std::string_view placeholderCode = "Promo Code";
constexpr int longestCode = 40;

constexpr Milliseconds slideTime = 500ms;

// In layout units of five, as the panel's parts are drawn.
constexpr double titleSize = 30 * layoutUnit;
constexpr Vec2 ticketSize = Vec2{39, 30} * layoutUnit;
constexpr Vec2 fieldSize = Vec2{180, 30} * layoutUnit;
constexpr double gap = 4 * layoutUnit;
constexpr double cornerRadius = 20 * layoutUnit;

// Of the width of the canvas held upright.
constexpr Vec2 panelShare{0.9, 0.45};

// Heights in the panel, as shares of its height from its top.
constexpr double titleY = 0.13;
constexpr double fieldY = 0.37;
constexpr double ruleY = 0.5;
/// From the bottom: the buttons' middle.
constexpr double buttonsUp = 0.18;
/// Of the panel's width, either side of the middle.
constexpr double buttonsApart = 0.2;

}  // namespace

RedeemPopUp::RedeemPopUp(const Context& context, Server& server)
    : context_(context), server_(server), popup_(context), scope_(context.scheduler) {}

RedeemPopUp::~RedeemPopUp() = default;

bool RedeemPopUp::open() {
  ++opening_;
  isBusy_ = false;
  return popup_.open({.name = "redeemPopUp",
                      // The settings behind it are dimmed, as behind every other form.
                      .dim = 0.5,
                      .backSlot = Popup::BackSlot::backButtonFunction,
                      .onTurn = Popup::OnTurn::rebuild,
                      .slideIn = {.by = 1, .time = slideTime},
                      .slideOut = {.by = -1, .time = slideTime, .fades = true},
                      .claim = Cover::unlockPopup,
                      .claimEndsOnClose = true,
                      .layOut = [this](Group& content) { layOut(content); },
                      .onClosed = [this] { code_.reset(); }});
}

void RedeemPopUp::close() {
  if (popup_.close()) buttonPress(context_);
}

void RedeemPopUp::layOut(Group& content) {
  const VisibleArea& screen = context_.screen;
  const Vec2 size = panelShare * screen.CWp;
  const Vec2 centre = screen.center();
  const double top = centre.y - size.y / 2;
  const PopupBGClass background(context_, content,
                                {.size = size, .bump = false, .cornerRadius = cornerRadius});

  // The title and the ticket beside it are centred together.
  const double titleTop = top + titleY * size.y;
  const double ticketRoom = gap + ticketSize.x;
  const auto title = newShadowText(content, {.text = context_.phrases("redeem"),
                                             .font = context_.images.fontsRaw.OSReg,
                                             .fontSize = titleSize,
                                             .position = {centre.x - ticketRoom / 2, titleTop},
                                             .align = TextAlign::center,
                                             .textColor = context_.images.accentColor});
  title->shrinkToWidth(size.x - 2 * (ticketRoom + gap));
  const double titleWidth = title->size().x * title->xScale;
  content.add<Image>({.frame = context_.mainSheet.frame("UI_Blind_KeZ"),
                      .size = ticketSize,
                      .position = {title->x + titleWidth / 2 + gap + ticketSize.x / 2, titleTop}});

  Platform& platform = context_.platform;
  code_ = content.add<TextField>({.input = &platform.input,
                                  .scheduler = &platform.scheduler,
                                  .size = fieldSize,
                                  .position = {centre.x, top + fieldY * size.y},
                                  .placeholder = context_.phrases("redeemInfo"),
                                  .maxLength = longestCode});
  code_->name = "promoCode";
  code_->onEdit = [this](TextField::Phase phase) {
    if (phase == TextField::Phase::submitted) {
      // Leaving the field is what sends the code, once.
      context_.platform.input.setKeyboardFocus(nullptr);
      submit(true);
    } else if (phase == TextField::Phase::ended) {
      submit(false);
    }
  };

  // The field shows the hint itself until something is typed, in the place where it goes.
  addDivider(context_, content, size.x, top + ruleY * size.y);

  const double buttonsY = top + (1 - buttonsUp) * size.y;
  const auto ok = addPanelButton(context_, content, PanelButton::tick, size.x,
                                 {centre.x - buttonsApart * size.x, buttonsY});
  const auto cancel = addPanelButton(context_, content, PanelButton::cross, size.x,
                                     {centre.x + buttonsApart * size.x, buttonsY});
  popup_.onPress(*ok, [this] { submit(true); });
  popup_.closeOnPress(*cancel);
  popup_.setMiscOptions({.buttons = {ok, cancel}});
}

void RedeemPopUp::submit(bool explainsEmpty) {
  if (isBusy_ || !code_ || !popup_.isOpen()) return;
  const std::string code = code_->text();
  if (code.empty() || code == placeholderCode) {
    if (!explainsEmpty) return;
    // One hint at a time, however the field and the button report it.
    isBusy_ = true;
    showOkAlert(context_, scope_, "notice", context_.phrases("redeemInfo"),
                [this] { isBusy_ = false; });
    return;
  }
  isBusy_ = true;
  const int opening = opening_;
  server_.remoteConnect->getPromotion(
      scope_.guard([this, opening](const PromoAnswer& answer) { showAnswer(opening, answer); }),
      code);
}

void RedeemPopUp::showAnswer(int opening, const PromoAnswer& answer) {
  if (opening == opening_) {
    close();
    isBusy_ = false;
  }
  const Phrases& phrases = context_.phrases;
  if (!answer.rewardText) {
    // Without an answer nothing is known of the code: the connection is to blame.
    showOkAlert(context_, scope_, "notice",
                phrases(answer.isUnanswered ? "checkInternetTry" : "redeemInvalid"));
    return;
  }
  context_.platform.alerts.show(scope_, {.title = phrases("redeemSuccess"),
                                         .message = *answer.rewardText,
                                         .buttons = {phrases("ok")}});
}

}  // namespace vantoro
