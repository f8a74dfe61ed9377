/*
 * Builds the card of one alert and turns touches on it into a button number. The constructor
 * stacks the content downwards: addTexts() returns where the buttons start, addButtons() returns
 * where they end, and the resulting height_ is what layOut() fits to the screen. touchButton()
 * tracks the held button and reports a completed press through onPress_ a frame later. The colours
 * follow from focused_ and held_, so focus() is also the repaint after a touch.
 */
#include "platform/alerts/alertView.hpp"

#include <algorithm>

#include "platform/alerts/alerts.hpp"
#include "platform/display/display.hpp"

namespace vantoro {
namespace {

constexpr Color paper = Color::bytes(255, 249, 238);
constexpr Color accent = Color::bytes(158, 0, 93);
constexpr Color titleInk = Color::bytes(121, 0, 71);
constexpr Color messageInk = Color::bytes(62, 44, 56);
constexpr Color quietPlate = Color::bytes(241, 226, 226);

constexpr const char* titleFont = "OpenSans-Bold";
constexpr const char* buttonFont = "OpenSans-Semibold";
constexpr double titleSize = 78;
constexpr double messageSize = 60;
constexpr double labelSize = 60;

constexpr double cardWidth = 1280;
constexpr double cardCorner = 56;
constexpr double shadowDrop = 16;
constexpr double padding = 76;
constexpr double innerWidth = cardWidth - 2 * padding;
constexpr double gap = 32;
constexpr double buttonHeight = 150;
constexpr double labelMargin = 40;
constexpr double largestShareOfScreen = 0.92;
constexpr Milliseconds entranceTime = 180ms;

}  // namespace

AlertView::AlertView(Stage& stage, Scheduler& scheduler, const Alert& alert,
                     std::function<void(int)> onPress)
    : stage_(stage),
      onPress_(std::move(onPress)),
      root_(stage.systemLayer().add<Group>({.name = "alert"})),
      dimmer_(root_->add<Rect>({.color = Color::black(0.55)})),
      frame_(root_->add<Group>()),
      card_(frame_->add<Group>()),
      scope_(scheduler) {
  root_->blockTouches();
  height_ = addButtons(alert, addTexts(alert)) + padding;
  // The contents are placed from the card's top edge, so the card moves up by half its height to
  // centre them on the frame, around which the scale works.
  card_->y = -height_ / 2;
  // Each plate is sent to the back in turn, so the paper goes behind the contents and then the
  // shadow behind the paper.
  for (const auto& [drop, color] : {std::pair{0.0, paper}, {shadowDrop, Color::black(0.3)}}) {
    frame_
        ->add<Rect>({.size = {cardWidth, height_},
                     .position = {0, drop},
                     .color = color,
                     .cornerRadius = cardCorner})
        ->toBack();
  }
  focus(1);
  layOut();

  root_->alpha = 0.2;
  frame_->y = 2 * gap;
  scope_.transition(root_, {.alpha = 1, .time = entranceTime});
  scope_.transition(frame_, {.y = 0, .time = entranceTime, .easing = easing::outCubic});
  scope_.after(entranceTime, [this] { hasEntered_ = true; });
}

AlertView::~AlertView() = default;

// This leaves the frame's y and the root's alpha alone, so a resize during the entrance does not
// disturb the transitions.
void AlertView::layOut() {
  const Bounds screen = stage_.metrics().visibleBounds();
  root_->setPosition(screen.center());
  dimmer_->setSize(screen.size());
  // On a screen 1000 high the card may take 920, so a card of 1150 is scaled to 0.8. Lower cards
  // keep their size.
  frame_->setScale(std::min(1.0, screen.height() * largestShareOfScreen / height_));
}

void AlertView::focus(int button) {
  // The clamp needs at least one button; Alerts::show() sees to that by filling in an empty list.
  focused_ = std::clamp(button, 1, buttons_.size());
  for (const int number : buttons_.numbers()) {
    const Color plate = number == focused_ ? accent : quietPlate;
    buttons_[number].plate->color = number == held_ ? plate.shaded(0.75) : plate;
    buttons_[number].label->color = number == focused_ ? Color::white() : titleInk;
  }
}

double AlertView::addTexts(const Alert& alert) {
  double top = padding;
  for (Text::Options text : {Text::Options{alert.title, titleFont, titleSize, {}, {}, titleInk},
                             Text::Options{alert.message, "", messageSize, {}, {}, messageInk}}) {
    if (text.text.empty()) continue;
    text.position = {0, top};
    text.anchor = {0.5, 0};
    text.width = innerWidth;
    text.align = TextAlign::center;
    top += card_->add<Text>(text)->size().y + gap;
  }
  // Every text has already added a gap below itself, so the buttons stand two gaps, 64, under the
  // last one. Empty texts take no room.
  return top + gap;
}

double AlertView::addButtons(const Alert& alert, double top) {
  const auto count = static_cast<double>(alert.buttons.size());
  const double widthInRow = (innerWidth - gap * (count - 1)) / count;
  // One long label is enough to stack all the buttons. Two buttons get (1128 - 32) / 2 = 548 each
  // in a row, which leaves 468 for a label between its margins.
  const bool fitsInRow = std::ranges::all_of(alert.buttons, [&](const std::string& label) {
    return stage_.measureText({label, buttonFont, labelSize}).x + 2 * labelMargin <= widthInRow;
  });

  const Vec2 size(fitsInRow ? widthInRow : innerWidth, buttonHeight);
  const Vec2 step = fitsInRow ? Vec2(size.x + gap, 0) : Vec2(0, size.y + gap);
  Vec2 center = Vec2(-innerWidth / 2, top) + size / 2;
  for (const std::string& label : alert.buttons) {
    addButton(label, Bounds::around(center, size));
    center += step;
  }
  // The loop leaves the centre one step too far, hence the step back. Three stacked buttons from a
  // top of 300 have centres at 375, 557 and 739, and end at 814.
  return (center - step).y + size.y / 2;
}

void AlertView::addButton(const std::string& label, const Bounds& box) {
  const auto group = card_->add<Group>({.position = box.center()});
  const Button& button =
      buttons_.append({group->add<Rect>({.size = box.size(), .cornerRadius = buttonHeight / 2}),
                       group->add<Text>({label, buttonFont, labelSize})});
  const double room = box.width() - 2 * labelMargin;
  // A label that fits gets a scale of 1, and a longer one shrinks to the room: 600 in a room of
  // 468 gives 0.78.
  button.label->setScale(room / std::max(room, button.label->size().x));
  // The size is read after the append, so it is this button's own number, counted from 1.
  group->onTouch([this, number = buttons_.size()](const TouchEvent& event) {
    return touchButton(number, event);
  });
}

// A press counts when the touch began on this button and ended within its bounds. Any phase after
// the beginning other than a move clears held_, so sliding off before letting go, or a cancelled
// touch, chooses nothing. The touch is always reported as handled.
bool AlertView::touchButton(int number, const TouchEvent& event) {
  Group& button = *buttons_[number].plate->parent();
  if (event.phase == TouchPhase::began) {
    // A tap aimed at the game as the alert came up must not choose for the player, who has not
    // read it yet.
    if (!hasEntered_) return true;
    stage_.setFocus(button, event.id);
    held_ = number;
  } else if (event.phase != TouchPhase::moved && std::exchange(held_, 0) == number &&
             event.phase == TouchPhase::ended && button.contentBounds().contains(event.position)) {
    // Not before the next frame: the tap that follows this touch must still find the alert.
    scope_.after(0ms, [onPress = onPress_, number] { onPress(number); });
  }
  // Keeps the focus where it was and repaints, as held_ may have changed the shade of a plate.
  focus(focused_);
  return true;
}

}  // namespace vantoro
