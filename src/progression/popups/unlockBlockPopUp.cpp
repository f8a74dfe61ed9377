/*
 * Shows a block either as still locked, with the number of seats it needs and a cancel button, or
 * as unlocked, with a stamp that comes down over the text. The request kept by open() decides
 * which, and the later steps read it again. For an unlocked block, control runs from the layout to
 * stamp() once the pop-up is shown, and from a press to unlock(). The player's data changes there
 * and not before, so showing the stamp does not in itself unlock the block.
 */
#include "progression/popups/unlockBlockPopUp.hpp"

#include "player/player.hpp"
#include "player/shell.hpp"
#include "progression/base/blockTitle.hpp"
#include "progression/popups/popupParts.hpp"
#include "server/server.hpp"
#include "shared/state/showingGate.hpp"
#include "shared/state/visibleArea.hpp"
#include "shared/widgets/popupBGClass.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

constexpr Vec2 unlockedPanel{0.9, 0.55};  // Of the locked one.
constexpr double stampAngle = -25;

}  // namespace

UnlockBlockPopUp::UnlockBlockPopUp(const Context& context, Player& player, Server& server,
                                   Shell& shell)
    : context_(context), player_(player), server_(server), shell_(shell), popup_(context) {}

// The announcement ends here even when the request is refused, so getIsShowing() then depends on
// the pop-up alone. The request is moved in after both checks, since a refused call must not
// replace the one that a showing pop-up still reads.
bool UnlockBlockPopUp::open(Request request) {
  isAnnounced_ = false;
  if (popup_.isShowing() || !player_.seating.editPolyTable().has(request.block)) return false;
  request_ = std::move(request);
  return popup_.open({.name = "blockLock",
                      .dim = 0.5,
                      .dimTime = 500ms,
                      .backSlot = Popup::BackSlot::both,
                      .claim = Cover::unlockPopup,
                      .claimEndsOnClose = true,
                      .soundOnOpen = false,
                      .layOut = [this](Group& content) { layOut(content); },
                      .onShown = [this] { stamp(); },
                      .onBackdrop = [this] { unlock(); }});
}

void UnlockBlockPopUp::dismiss() {
  isAnnounced_ = false;
  popup_.dismiss();
}

void UnlockBlockPopUp::layOut(Group& content) {
  // Without this reset, the stamp of an earlier block would let unlock() run before this one has
  // been stamped.
  isStamped_ = false;
  const double side = context_.screen.popupSize;
  const Vec2 size = (request_.isNowUnlocked ? unlockedPanel : Vec2{1, 1}) * side;
  const PopupBGClass background(context_, content, {.size = size});
  // A group of their own lets stamp() fade the lines together while the stamp stays at full
  // strength.
  texts_ = content.add<Group>();
  addTexts(*texts_, size);
  if (request_.isNowUnlocked) return;

  const Vec2 centre = context_.screen.center();
  addDivider(context_, content, side, centre.y + 10 * layoutUnit);
  const auto cancel =
      addPanelButton(context_, content, PanelButton::cross, side, centre + Vec2{0, side / 3});
  popup_.closeOnPress(*cancel);
  popup_.setMiscOptions({.buttons = {cancel}});
}

// `position` is a cursor that addLine() moves down by a twelfth of the side before it places a
// label. With a side of 1200, a locked panel starts 504 above the centre and its lines follow at
// 404, 304, 204 and 104 above. An unlocked panel is 660 high and starts 198 above.
void UnlockBlockPopUp::addTexts(Group& content, Vec2 panelSize) {
  const double side = context_.screen.popupSize;
  const FontRoles& fonts = context_.images.fontsRaw;
  const double lineHeight = side / 12;
  Vec2 position =
      context_.screen.center() - Vec2{0, (request_.isNowUnlocked ? 0.3 : 0.42) * panelSize.y};
  const auto addLine = [&](PopupLabel label) {
    position.y += lineHeight;
    label.position = position;
    if (label.maxWidth == 0) label.maxWidth = 0.9 * panelSize.x;
    return addLabel(content, label);
  };

  addLockedTitle(context_, content, side / 11, position.y);
  addLine({.text = context_.phrases("unlock1"), .font = fonts.OSReg, .size = side / 18});
  addLine({.text = request_.blockName,
           .font = fonts.OSSemiBold,
           .size = side / 12,
           .maxWidth = 0.95 * panelSize.x});
  // Taken while the cursor still stands on the block's name, so that the stamp lands there.
  stampY_ = position.y - 5 * layoutUnit;
  addLine({.text = context_.phrases("unlock2"), .font = fonts.OSReg, .size = side / 18});
  const auto limit = addLine({.text = std::to_string(request_.seatLimit),
                              .font = fonts.OSSemiBold,
                              .size = side / 12,
                              .face = PopupLabel::Face::gold});

  // The number and its ticket are centred as a pair.
  const SheetFrame ticket = context_.mainSheet.frame("UI_Blind_KeZ");
  const Vec2 ticketSize = Vec2{0.106, 0.082} * side;
  const double gap = 4 * layoutUnit;
  // With a ticket 106 wide, a gap of 4 and a number 90 wide, the number moves 55 left and spans
  // -100 to -10. The ticket's middle goes to 47, so it spans -6 to 100.
  limit->x -= (ticketSize.x + gap) / 2;
  content.add<Image>({.frame = ticket,
                      .size = ticketSize,
                      .position = position + Vec2{(limit->size().x + gap) / 2, -layoutUnit}});
}

void UnlockBlockPopUp::stamp() {
  if (!request_.isNowUnlocked) return;
  // Set before the animation starts, so a press during its one second already unlocks.
  isStamped_ = true;
  const double panelWidth = unlockedPanel.x * context_.screen.popupSize;
  const auto stamp = popup_.content()->add<Group>(
      {.position = {context_.screen.centerX, stampY_}, .name = "stamp"});
  addLabel(*stamp, {.text = context_.phrases("unlocked"),
                    .font = context_.images.fontsRaw.OSExBold,
                    .size = panelWidth / 6.5,
                    .maxWidth = panelWidth,
                    .lift = 3 * layoutUnit})
      ->setFillColor(context_.images.accentColor);
  stamp->rotation = stampAngle;
  stamp->alpha = 0;
  stamp->setScale(5);
  popup_.layoutScope().transition(stamp,
                                  {.scale = 1, .alpha = 1, .time = 1s, .easing = easing::inSine});
  popup_.layoutScope().transition(texts_, {.alpha = 0.45, .time = 1s, .easing = easing::inSine});
  // The hand has no button to point at, and would cover the stamp.
  popup_.setMiscOptions({.delay = 0ms,
                         .centerPress = popup_.layoutScope().guard([this] { unlock(); }),
                         .overRideAlpha = true});
}

void UnlockBlockPopUp::unlock() {
  // A press on a locked block's backdrop also arrives here and ends at the first test.
  if (!isStamped_ || !popup_.isOpen()) return;
  const int block = request_.block;
  player_.unlockBlock(block);
  player_.updateCredits(0);
  player_.saveHistoryEvent(
      {.name = context_.phrases("unlockedBlock"),
       .value = context_.phrases.fill("unlockedNamedBlock", blockTitle(context_, block)),
       .amount = 0,
       .type = HistoryEventType::blockUnlocked,
       .id = block});
  // Sent after the unlock and its history event, so that the player's data holds both by then.
  server_.remoteConnect->updatePlayer(nullptr, /*overwrite=*/false);

  context_.sound.play(Sfx::UIPress);
  popup_.close();
  shell_.reloadScene();
  // The callback may be empty, and calling an empty std::function throws.
  if (request_.onClose) request_.onClose();
}

}  // namespace vantoro
