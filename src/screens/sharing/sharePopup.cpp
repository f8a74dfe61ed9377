/*
 * Runs the ask-a-friend pop-up from a moved-in still to the reward. Opening keeps the request, and
 * the pop-up's layout callback builds the parts and then places them; a turn of the device places
 * them again without movement. A press of Share charges the player once and hands the saved still
 * to the share sheet, whose answer either leaves the pop-up open for another try or closes it and
 * pays. Cancelling takes back the share code but not the spent power-up.
 */
#include "screens/sharing/sharePopup.hpp"

#include "platform/device/settings.hpp"
#include "platform/platform.hpp"
#include "player/player.hpp"
#include "player/shell.hpp"
#include "progression/cans/bonusItem.hpp"
#include "screens/sharing/shareRules.hpp"
#include "screens/sharing/shareSheet.hpp"
#include "shared/state/cursorLink.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/state/showingGate.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

constexpr int rewardCredits = 100;
constexpr double veilOpacity = 0.7;
constexpr Vec2 shadowDrop{0, 15};
constexpr double outlineWidth = 10;
constexpr Milliseconds moveTime = 500ms;

}  // namespace

SharePopup::SharePopup(const Context& context, Player& player, Shell& shell, BonusItem& bonusItem)
    : context_(context), player_(player), shell_(shell), bonusItem_(bonusItem), popup_(context) {}

void SharePopup::open(Request request) {
  // Has to come before the new request is stored, as close() empties request_ and the charge state
  // with it.
  close();
  request_ = std::move(request);
  // The picture moves in by itself, from where the question left it.
  popup_.open({.name = "sharePopup",
               .dim = veilOpacity,
               .onTurn = Popup::OnTurn::layOutInPlace,
               .slideIn = {.time = 0ms},
               .claim = Cover::share,
               .soundOnOpen = false,
               .layOut =
                   [this](Group& content) {
                     addParts(content);
                     // A request without animation puts the parts at their final places at once.
                     layOut(!request_.noAnimation);
                   },
               .onTurned = [this] { layOut(false); },
               .onBack = [this] { cancel(); }});
}

void SharePopup::close() {
  // Without this check, a call while nothing shows would still clear the request and the code.
  if (!isShowing()) return;
  popup_.dismiss();
  request_ = {};
  // The next request is charged afresh. The code is forgotten here, but its entry in the player's
  // askedSeats stays.
  isCharged_ = false;
  code_.reset();
}

void SharePopup::addParts(Group& content) {
  Image& picture = *request_.picture;
  shareButton_ = addButton(content, "UI_AskFriend_Button_Share", "share", [this] { share(); });
  cancelButton_ = addButton(content, "UI_AskFriend_Button_cancel", "cancel", [this] { cancel(); });

  // The picture starts over the whole screen, and uncovers the buttons as it shrinks.
  shadow_ = content.add<Rect>({.size = picture.size(),
                               .position = picture.position() + shadowDrop,
                               .color = Color::black(0.4)});
  // The picture arrives with a scale of its own, and the shadow must match it before both start to
  // shrink.
  shadow_->setScale(picture.xScale);
  picture.strokeWidth = outlineWidth;
  picture.strokeColor = Color::black();
  content.insert(request_.picture);
}

Ref<Image> SharePopup::addButton(Group& content, const char* frame, const char* name,
                                 std::function<void()> action) {
  auto button = content.add<Image>(
      {.frame = context_.mainSheet.frame(frame), .size = ShareLayout::buttonSize});
  button->name = name;
  button->onTap([action = std::move(action)](const TapEvent&) {
    action();
    return true;
  });
  return button;
}

void SharePopup::layOut(bool isAnimated) {
  const VisibleArea& screen = context_.screen;
  const ShareLayout layout(screen.bounds(), request_.picture->size());
  shareButton_->setPosition(layout.shareButton);
  cancelButton_->setPosition(layout.cancelButton);

  const auto move = [&](const Ref<DisplayObject>& object, Vec2 to) {
    // A turn can come while the opening move still runs; left alone, that transition would go on
    // towards the old layout.
    object->cancelTransitions();
    if (isAnimated) {
      popup_.layoutScope().transition(object, {.x = to.x,
                                               .y = to.y,
                                               .scale = layout.pictureScale,
                                               .time = moveTime,
                                               .easing = easing::outSine});
    } else {
      object->setPosition(to);
      object->setScale(layout.pictureScale);
    }
  };
  move(shadow_, layout.center);
  // The picture stands 15 above the layout's centre and the shadow on it, which keeps the distance
  // that addParts gave them.
  move(request_.picture, layout.center - shadowDrop);

  context_.cursor.setMiscOptions(std::nullopt);
  popup_.setMiscOptions(MiscOptions{.buttons = {shareButton_},
                                    .delay = isAnimated ? context_.config.popupTransOnTime : 0ms});
}

void SharePopup::share() {
  buttonPress(context_);
  // The exchange lets the first press through to charge() and no later one, so trying again after
  // a failure costs nothing more.
  if (!std::exchange(isCharged_, true)) charge();
  shareQuestionStill(context_, shell_, shareText(code_, request_.questionText),
                     context_.platform.settings.text("familyShareLink"),
                     shareButton_->contentBounds(),
                     popup_.layoutScope().guard([this](ShareResult result) { finish(result); }));
}

void SharePopup::charge() {
  // Called through a copy, so the function outlives request_ should closing the question also
  // close this pop-up.
  if (const auto closeQuestion = request_.onShare) closeQuestion();
  player_.consumeAskFriend();
  // With all codes taken this is empty: the power-up is spent all the same, the text goes out
  // without a code, and no seat is entered.
  code_ = freeShareCode(player_.askedSeats);
  if (code_) player_.askedSeats[*code_] = request_.seatName;
  player_.saveGameData();
}

void SharePopup::finish(ShareResult result) {
  // Android's service cannot tell a share from a change of mind, so it pays for both.
  const bool isAndroid = context_.config.isAndroid();
  // A failure leaves the pop-up open and charged, for another try at no cost. Elsewhere than on
  // Android, any answer closes it, and ShareResult::sent alone is paid.
  if (isAndroid && result == ShareResult::failed) return;
  close();
  if (isAndroid || result == ShareResult::sent) bonusItem_.pay(rewardCredits);
}

void SharePopup::cancel() {
  buttonPress(context_);
  // Copied first, because close() resets code_.
  const auto code = code_;
  close();
  // No code means that Share was not pressed, or that none was free; then there is no seat entry
  // to take back, nothing to save and no scene to reload.
  if (!code) return;
  player_.askedSeats.erase(*code);
  player_.saveGameData();
  shell_.reloadScene();
}

}  // namespace vantoro
