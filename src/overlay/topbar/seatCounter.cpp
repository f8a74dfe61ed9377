/*
 * Draws a ticket image with two numbers beside it and holds the first number back until the ticket
 * animation has caught up. The constructor builds one of two arrangements, a row joined by a word
 * or a fraction with a bar, and fills it through show() without a pulse. After that update()
 * compares the player's progress with the shown values, and show() and pulse() follow when there
 * is something new. What is on the screen is remembered in shownSeats_ and shownPlayable_, which
 * show() alone writes.
 */
#include "overlay/topbar/seatCounter.hpp"

#include <algorithm>

#include "ads/ads.hpp"
#include "overlay/base/blindLayout.hpp"
#include "player/player.hpp"
#include "seating/unlockLimits.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

constexpr Vec2 ticketSize{160, 123};
constexpr double numberSize = 84;
constexpr double wordSize = 56;
constexpr double gap = 18;

constexpr double uprightTicketAngle = -70;
constexpr double uprightTicketScale = 0.9;
constexpr double fractionSize = 74;
constexpr double fractionOffset = 44;
constexpr Vec2 fractionBar{130, 7};

constexpr Color lightGold = Color::bytes(255, 244, 170);
constexpr Color deepGold = Color::bytes(253, 180, 50);
constexpr Milliseconds halfPulse = 250ms;

}  // namespace

SeatCounter::SeatCounter(const Context& context, const Player& player, Ads& ads,
                         const BlindLayout& layout, Group& parent)
    : context_(context), player_(player), ads_(ads), scope_(context.scheduler) {
  const Bounds room = layout.counter();
  const double textLeft = room.xMin + ticketSize.x + gap;
  textRoom_ = room.xMax - textLeft;
  // A small layout shrinks the ticket through its size and not its scale, because pulse() sets the
  // scale outright and would undo a reduction made there.
  ticket_ = parent.add<Image>({.frame = context.mainSheet.frame("UI_Blind_KeZ"),
                               .size = ticketSize * (layout.isSmall ? uprightTicketScale : 1),
                               .position = {room.xMin + ticketSize.x / 2, layout.badgeY}});
  texts_ = parent.add<Group>({.position = {textLeft, layout.badgeY}});

  const double fontSize = layout.isSmall ? fractionSize : numberSize;
  filled_ = addText("", "seatsFilled", fontSize);
  playable_ = addText("", "playableSeats", fontSize);
  if (layout.isSmall) {
    ticket_->rotation = uprightTicketAngle;
    const double middle = fractionBar.x / 2;
    texts_->add<Rect>({.size = fractionBar,
                       .position = {middle, 0},
                       .color = deepGold,
                       .cornerRadius = fractionBar.y / 2});
    filled_->setPosition({middle, -fractionOffset});
    playable_->setPosition({middle, fractionOffset + 4});
  } else {
    word_ = addText(context.phrases("of"), "", wordSize);
    word_->y = (numberSize - wordSize) / 3;  // On the numbers' baseline.
  }
  // The first values appear as they are, with no ticket awaited. This has to come last, since
  // show() uses the labels, word_ and textRoom_.
  const int seatsFilled = player.progress().scores.seatsFilled;
  show(seatsFilled, playableSeats(player.seating.editPolyTable(), seatsFilled));
}

Ref<ShadowText> SeatCounter::addText(const std::string& text, const char* name, double fontSize) {
  auto label = newShadowText(*texts_, {.text = text,
                                       .font = context_.images.fontsRaw.OSSemiBold,
                                       .fontSize = fontSize,
                                       .xOffset = -1});
  label->name = name;
  label->face().setFill(Gradient{lightGold, deepGold});
  return label;
}

void SeatCounter::update(bool increaseKez) {
  const int seatsFilled = player_.progress().scores.seatsFilled;
  // The venue opens up with the answer itself, before its ticket lands.
  const int playable = playableSeats(player_.seating.editPolyTable(), seatsFilled);
  // A landing lets the counter catch up once. It is spent even when there is nothing to catch up,
  // or the next right answer would show before its ticket lands.
  const bool isLanding = increaseKez && shownSeats_ < seatsFilled;
  // Newly filled seats alone do not get past this line: with 12 shown, 13 filled and no landing,
  // the 12 stays.
  if (!isLanding && shownPlayable_ >= playable) return;
  if (isLanding) ads_.supportDesk->breadcrumb("Kez = " + std::to_string(seatsFilled));
  // The two numbers move separately. If 12 of 360 is shown and the playable seats grow to 380
  // before the landing, this shows 12 of 380. The maximum keeps the second number from ever going
  // down.
  show(isLanding ? seatsFilled : shownSeats_, std::max(shownPlayable_, playable));
  if (isLanding) pulse();
}

void SeatCounter::show(int seatsFilled, int playable) {
  shownSeats_ = seatsFilled;
  shownPlayable_ = playable;
  filled_->setText(std::to_string(seatsFilled), false);
  playable_->setText(std::to_string(playable), false);
  if (!word_) return;

  // Starting one gap to the left of zero cancels the gap added before the first label. With widths
  // 80, 60 and 120 the centres fall at 40, 128 and 236, and the end is 296.
  double end = -gap;
  for (const auto& label : {filled_, word_, playable_}) {
    const double width = label->face().textSize().x;
    label->x = end + gap + width / 2;
    end += gap + width;
  }
  // A row wider than its room is shrunk as a whole, but a short one is not enlarged: 296 in a room
  // of 222 gives a scale of 0.75.
  texts_->setScale(std::min(1.0, textRoom_ / end));
}

void SeatCounter::pulse() {
  // A pulse still running is dropped first, or two animations would set the same scales.
  scope_.clear();
  const auto swell = [this](double share) {
    filled_->setScale(1 + 0.2 * share);
    ticket_->setScale(1 + 0.1 * share);
  };
  scope_.animate(0, 1, swell, {.time = 2 * halfPulse, .easing = easing::continuousLoop});
}

}  // namespace vantoro
