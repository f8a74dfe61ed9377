/*
 * Makes the two rows of buttons at the foot of a picture question, the hints and the row that
 * follows them, and moves them between a waiting spot below and their places in the layout. The
 * constructor leaves both rows hidden; slideInHint, slideInPostQuestionRow and
 * placePostQuestionRow are what make buttons visible. Touches go back to the owner through the
 * Actions callbacks. Places count from 1 in both rows, and the maps are ordered by enum, so loops
 * over them run from left to right.
 */
#include "questions/picture/pictureButtons.hpp"

#include "player/player.hpp"
#include "questions/modules/questionModules.hpp"
#include "questions/picture/pictureBoard.hpp"
#include "questions/play/openQuestion.hpp"
#include "shared/widgets/button.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

struct ButtonArt {
  ButtonKind kind;
  const char* shadow;
  const char* mask;
  double offsetY = 0;
  const char* icon = "";
  Vec2 iconSize{1, 1};
};

// Indexed by the hint's number less one, so the entries must keep the order of Hint.
constexpr std::array<ButtonArt, 3> hintArt{{
    {ButtonKind::ask, "images/shape_ask.png", "masks/mask_ask.png", 22},
    {ButtonKind::fifty, "images/shape_5050_no_gap.png", "masks/mask_5050.png"},
    {ButtonKind::tell, "images/shape_tell.png", "masks/mask_tell.png"},
}};

struct PostButtonArt {
  PostQuestionPlace place;
  const char* name;
  ButtonArt art;
};

// The order here is free, since postButtons_ is keyed by place. Favourite and share have the same
// shape and mask and are told apart by their icons.
constexpr std::array<PostButtonArt, 3> postButtonArt{{
    {PostQuestionPlace::favourite,
     "favouriteButton",
     {ButtonKind::favourite,
      "images/shape_share.png",
      "masks/mask_share.png",
      0,
      "images/heart.png",
      {217.6, 198.9}}},
    {PostQuestionPlace::share,
     "shareButton",
     {ButtonKind::share,
      "images/shape_share.png",
      "masks/mask_share.png",
      0,
      "images/share.png",
      {224, 256}}},
    {PostQuestionPlace::next,
     "nextButton",
     {ButtonKind::next, "images/shape_next.png", "masks/mask_next.png"}},
}};

/// Picture edition with pictures to buy: in the row's third place, the offer of the full-size copy.
constexpr PostButtonArt buyButtonArt{PostQuestionPlace::placeholder,
                                     "buyButton",
                                     {ButtonKind::buy,
                                      "images/shape_share.png",
                                      "masks/mask_share.png",
                                      0,
                                      "images/PicTicket.png",
                                      {256, 173}}};

// Leaves half a button's height between the place and the waiting button. A place 200 high centred
// at y 1000 ends at 1100; its button waits centred at 1300, with its top at 1200.
double waitingY(const Bounds& place) {
  return place.center().y + 1.5 * place.height();
}

/// Hidden below its place. It acts on a touch that ends on it.
std::unique_ptr<Button> newButton(const Context& context, Group& parent, const ButtonArt& art,
                                  Vec2 designSize, const Bounds& place,
                                  std::function<void()> action) {
  auto button =
      std::make_unique<Button>(context, parent,
                               Button::Options{.name = art.kind,
                                               .position = Vec2(place.center().x, waitingY(place)),
                                               .imageSize = designSize,
                                               .scale = place.width() / designSize.x,
                                               .shadowFile = art.shadow,
                                               .maskFile = art.mask,
                                               .textureFile = pictureButtonTexture,
                                               .offset = {0, art.offsetY},
                                               .iconFile = art.icon,
                                               .iconSize = art.iconSize});
  button->group()->isVisible = false;
  // The callback refers to the Button itself, which keeps its address on the heap when the
  // unique_ptr moves into a map. The bounds are asked for at the touch, so a button caught in
  // mid-slide is tested where it is then.
  button->setTouchCallback(
      [&pressed = *button, action = std::move(action)](const TouchEvent& event) {
        if (event.phase == TouchPhase::ended && faceBounds(pressed).contains(event.position))
          action();
      });
  return button;
}

}  // namespace

PictureButtons::PictureButtons(const QuestionModules& game, Group& parent,
                               const PictureLayout& layout, const OpenQuestion& question,
                               const Actions& actions)
    : game_(game),
      layout_(layout),
      question_(question),
      group_(parent.add<Group>()),
      hintRow_(group_->add<Group>()),
      scope_(game.context.scheduler) {
  for (const Hint hint : allHints) {
    const int place = static_cast<int>(hint);
    // bind_front keeps its own copy of the callback, so `actions` may be a temporary, as it is in
    // PictureQuestionView::build.
    hints_[hint] = newButton(game.context, *hintRow_, hintArt.at(place - 1),
                             PictureLayout::hintDesignSize(place), layout.hints[place],
                             std::bind_front(actions.onHint, hint));
    hints_[hint]->group()->name = hintButtonName(hint);
  }
  std::vector<PostButtonArt> row(postButtonArt.begin(), postButtonArt.end());
  // Without this entry the map has no placeholder key, which is what hasPostButton and
  // showPictureOffer test for.
  if (game.context.unique.canBuyPictures) row.push_back(buyButtonArt);
  for (const auto& [place, name, art] : row) {
    const int number = static_cast<int>(place);
    postButtons_[place] =
        newButton(game.context, *group_, art, PictureLayout::postButtonDesignSize(number),
                  layout.postButtons[number], std::bind_front(actions.onPostQuestion, place));
    postButtons_[place]->group()->name = name;
  }
  // Has to follow both loops, since it looks up hints and the picture button in the filled maps.
  refreshHints();
}

// Defined here because unique_ptr needs the complete Button to delete it, and the header only
// declares that class. scope_ is the last member and so is destroyed first, ahead of the buttons
// that its transitions move.
PictureButtons::~PictureButtons() = default;

// Starts from wherever the button is now. A delay below zero becomes zero, since
// slideInPostQuestionRow can work out a negative turn.
void PictureButtons::slide(const Button& button, double y, Milliseconds delay, Easing easing,
                           std::function<void()> onStart) {
  scope_.transition(button.group(), {.y = y,
                                     .time = buttonSlideTime,
                                     .delay = std::max<Milliseconds>(delay, 0ms),
                                     .easing = easing,
                                     .onStart = std::move(onStart)});
}

void PictureButtons::showPictureOffer(bool isOwned) {
  const auto button = postButtons_.find(PostQuestionPlace::placeholder);
  if (button == postButtons_.end()) return;
  button->second->setCounter(game_.player.consumableData.imageTokens);
  // When `isOwned` is false the icon stays as it is, so a later refreshHints does not take the
  // download icon away.
  if (isOwned) button->second->setIcon(ownedPictureIcon, ownedPictureIconSize);
}

void PictureButtons::slideInHint(Hint hint) {
  if (!question_.isOffered(hint)) return;
  hints_.at(hint)->group()->isVisible = true;
  game_.context.sound.play(Sfx::hintOff);
  slide(*hints_.at(hint), layout_.hints[static_cast<int>(hint)].center().y, 0ms, easing::outCubic,
        nullptr);
}

void PictureButtons::refreshHints() {
  hintRow_->alpha = question_.candidates().empty() ? spentHintOpacity : 1;
  for (const Hint hint : {Hint::fiftyFifty, Hint::instantWin}) {
    hints_.at(hint)->setCounter(hintCount(game_.player.consumableData, hint));
  }
  showPictureOffer(false);
}

// Counts in turns of one buttonSlideTime. With three hints, these have turns 0 to 2 and the other
// row 4 to 7, less the number skipped. If none is skipped, the last button starts at 7 and lands
// at 8, the time returned. If only the first hint was offered, its turn is 0 - 2 = -2, which
// slide() raises to 0, and the other row starts at 4 - 2 = 2.
Milliseconds PictureButtons::slideInPostQuestionRow() {
  // The turns of hints that were never offered are skipped.
  const auto skipped =
      std::ranges::count_if(allHints, [this](Hint hint) { return !question_.isOffered(hint); });
  const auto timeOfTurn = [skipped](int turn) { return (turn - skipped) * buttonSlideTime; };
  Sound& sound = game_.context.sound;

  for (const auto& [hint, button] : hints_) {
    // Comes before the visibility test, so that hidden hints stop listening too.
    button->removeListeners();
    if (!button->group()->isVisible) continue;
    const int place = static_cast<int>(hint);
    slide(*button, waitingY(layout_.hints[place]), timeOfTurn(place - 1), easing::inCubic,
          [&sound] { sound.play(Sfx::hintOff); });
  }
  const int firstTurn = static_cast<int>(allHints.size());
  for (const auto& [place, button] : postButtons_) {
    const int number = static_cast<int>(place);
    // The button becomes visible in onStart, so it stays hidden through its delay. A placeholder
    // without a button leaves its turn empty.
    slide(*button, layout_.postButtons[number].center().y, timeOfTurn(firstTurn + number),
          easing::outCubic, [&sound, group = button->group().get()] {
            group->isVisible = true;
            sound.play(Sfx::postQuestionOn);
          });
  }
  return timeOfTurn(firstTurn + layout_.postButtons.size() + 1);
}

void PictureButtons::setIcon(ButtonKind name, const std::string& file, Vec2 size) {
  for (const auto& [place, button] : postButtons_) {
    if (button->name() == name) button->setIcon(file, size);
  }
}

// Puts the row at rest with no slides or sounds, for a layout built once the question is over. The
// hints need no hiding there, since new ones start hidden.
void PictureButtons::placePostQuestionRow() {
  for (const auto& [place, button] : postButtons_) {
    button->group()->isVisible = true;
    button->group()->y = layout_.postButtons[static_cast<int>(place)].center().y;
  }
}

}  // namespace vantoro
