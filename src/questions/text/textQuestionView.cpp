/*
 * Puts a text question on the screen and keeps it in step with an OpenQuestion. The constructor
 * builds the strip, the panel and the hints inside one sliding layer, lays them out, and then
 * listens to the question's signals, which bring up hints and marks, fade answers and show the
 * outcome. Touches go the other way, from the answers and hints to touch_. Marks and opacities are
 * read from the question whenever they are shown, so the one piece of its state that the view
 * keeps is the last held answer.
 */
#include "questions/text/textQuestionView.hpp"

#include <fmt/format.h>

#include "overlay/overlay.hpp"
#include "player/player.hpp"
#include "questions/modules/questionModules.hpp"
#include "questions/play/openQuestion.hpp"
#include "questions/text/panelLayout.hpp"
#include "shared/widgets/screenBlocker.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {

namespace {

std::string blockAndNumber(const OpenQuestion& question) {
  return categoryLabel(question.record().cat, question.seat().number);
}

}  // namespace

// The parts are made in the order in which the header declares them: look_ must come before
// panel_, and layer_ before strip_, panel_ and hints_, whose constructors take them. The label
// comes from look_ because the parameter has been moved from. scope_ is declared last, so it is
// destroyed first, ahead of the parts that its handlers use.
TextQuestionView::TextQuestionView(const QuestionModules& game, OpenQuestion& question,
                                   TextQuestionLook look)
    : game_(game),
      look_(std::move(look)),
      question_(question),
      touch_(game, question),
      // The question flow answers the back key, and ends the layer as it cleans up.
      layer_(game.context, game.overlay,
             {.name = "question", .backSlot = Popup::BackSlot::none, .keepsBlocker = true}),
      strip_(game.context, game.overlay, layer_.content(), question.countdown(),
             question.isAdTokenQuestion()),
      panel_(game.context, layer_.content(), question.record(),
             (look_.label ? look_.label : blockAndNumber)(question), look_.panel),
      hints_(game.context, layer_.content(), question, game.player.consumableData,
             [this](Hint hint) { touch_.tapHint(hint); }),
      scope_(game.context.scheduler) {
  if (look_.showsQuestionPicture && game.context.unique.hasQuestionImages) addQuestionPicture();
  TextQuestionView::layOut();
  panel_.showMarks(question.marks(), /*isAnimated=*/false);
  for (int answer = 1; answer <= answersPerQuestion; ++answer) {
    panel_.face(answer)->onTouch([this, answer](const TouchEvent& event) {
      touchAnswer(answer, event);
      return true;
    });
  }
  // Goes with the test in followQuestion() that skips this hint's reveal under the same flag: a
  // button at rest from the opening must not slide in as well.
  if (!look_.slidesInAskFriend) hints_.showAtRest(Hint::askFriend);
  followQuestion();
}

void TextQuestionView::touchAnswer(int answer, const TouchEvent& event) {
  if (look_.closesOnTouchAfterInstantWin && question_.outcome() == QuestionOutcome::instantWin) {
    std::optional<Bounds> lastHeld;
    // Stays empty when no answer has been held in this question.
    if (lastHeldAnswer_) lastHeld = panel_.face(*lastHeldAnswer_)->contentBounds();
    touch_.touchAfterInstantWin(lastHeld, event, [this](bool isOnLastHeld) {
      if (isOnLastHeld) {
        game_.context.sound.play(Sfx::cancel);
        // Returns at once, so that the answers are not brought back as the question closes.
        return dismissed.emit();
      }
      for (int other = 1; other <= answersPerQuestion; ++other) panel_.fadeAnswer(other, 1);
    });
    return;
  }
  Rect& face = *panel_.face(answer);
  touch_.touchAnswer(answer, face, face.contentBounds(), event);
}

/// The seat's picture in the language in use, as downloaded or as shipped; none where neither is.
void TextQuestionView::addQuestionPicture() {
  constexpr double largestSide = 512;
  const Context& context = game_.context;
  const std::string file =
      fmt::format("{}{}.jpg", question_.seat().number, toText(context.phrases.langInUse()));
  // The downloaded file is tried first and so wins over the shipped one. With number 7 and the
  // language text "en", the first is 7en.jpg and the second images/questions/7en.jpg.
  for (const auto& [name, directory] :
       {std::pair(file, Directory::documents),
        std::pair("images/questions/" + file, Directory::resources)}) {
    if (context.stage.pictureSize(name, directory)) {
      return panel_.showPicture(name, directory, largestSide);
    }
  }
}

// Worked out anew on each call, so that it follows the screen as it is now.
PanelLayout TextQuestionView::panelLayout() const {
  return look_.layOut ? look_.layOut(game_.context) : PanelLayout::of(game_.context);
}

void TextQuestionView::followQuestion() {
  scope_.everyFrame(
      [this](const FrameEvent&) { strip_.drawBar(question_.barShare(), question_.barFlash()); });
  scope_.listen(question_.started, [this] {
    if (question_.wasAlreadyRight()) dismissOnTouch();
  });
  scope_.listen(question_.ticked, [this] { strip_.tick(); });
  scope_.listen(question_.hintRevealed, [this](Hint hint) {
    if (hint == Hint::askFriend && !look_.slidesInAskFriend) return;
    game_.context.sound.play(Sfx::fizzCollect);
    hints_.slideInHint(hint, look_.hintSlideTime, look_.hintSlideEasing);
  });
  scope_.listen(question_.hintUsed, [this](Hint, QuestionControl) {
    panel_.showMarks(question_.marks(), /*isAnimated=*/true);
    hints_.refresh();
  });
  scope_.listen(question_.heldAnswerChanged, [this] {
    // Letting go leaves no held answer; the last one is kept for touchAnswer(), which needs it
    // after an instant win.
    if (question_.heldAnswer()) lastHeldAnswer_ = question_.heldAnswer();
    fadeAnswers();
  });
  scope_.listen(question_.answerChosen, [this](int answer) {
    fadeAnswers();
    // Naming touch in place of the real control keeps a remote choice from swelling further.
    panel_.pulse(answer, look_.swellsMoreForRemote ? question_.control() : QuestionControl::touch);
  });
  scope_.listen(question_.decided, [this](QuestionOutcome outcome) { showOutcome(outcome); });
}

QuestionTargets TextQuestionView::targets() const {
  const auto targetOf = [](const Plate& plate, std::function<bool()> isActive) {
    // The bounds are read at each call rather than stored, so they follow a new layout. The hints'
    // conditions capture `this`, so the targets must not be used after the view is gone.
    return QuestionTarget{[plate] { return plate.face->contentBounds(); }, std::move(isActive),
                          [plate](bool isOn) { plate.highlight(isOn); }};
  };
  QuestionTargets targets;
  for (int answer = 1; answer <= answersPerQuestion; ++answer) {
    targets.answers.append(targetOf(panel_.plate(answer), nullptr));
  }
  for (const Hint hint : allHints) {
    targets.hints.append(
        targetOf(hints_.plate(hint), [this, hint] { return question_.isAvailable(hint); }));
  }
  return targets;
}

void TextQuestionView::layOut() {
  const PanelLayout layout = panelLayout();
  layer_.layOut();
  strip_.layOut();
  // Must follow strip_.layOut(), which gives the bar its full width: the tip is placed and sized
  // from that width.
  strip_.drawBar(question_.barShare(), question_.barFlash());
  panel_.layOut(layout);
  hints_.layOut(layout);
}

void TextQuestionView::dismissOnTouch() {
  onPress(*addScreenBlocker(game_.context, layer_.root()), [this] { dismissed.emit(); });
}

void TextQuestionView::fadeAnswers() {
  for (int answer = 1; answer <= answersPerQuestion; ++answer) {
    panel_.fadeAnswer(answer, answerOpacity(question_, answer));
  }
}

void TextQuestionView::showOutcome(QuestionOutcome outcome) {
  if (outcome != QuestionOutcome::timedOut || look_.dimsAnswersAtTimeOut) fadeAnswers();
  panel_.showMarks(question_.marks(), /*isAnimated=*/true);
  if (outcome == QuestionOutcome::timedOut || outcome == QuestionOutcome::left) {
    strip_.hideBar();
  } else if (question_.earnsRefund()) {
    strip_.hideTip();
  } else {
    strip_.fadeOut();
  }
}

void TextQuestionView::slideOut() {
  // The strip goes first: it measures its place in the content and moves itself to the root. Left
  // inside, it would be carried off at the pop-up's speed.
  strip_.slideOut(layer_.root());
  layer_.slideOut();
}

void TextQuestionView::drawFriendMarkers(const std::vector<FriendTimeRow>& rows) {
  strip_.drawFriendMarkers(rows);
}

Numbered<Bounds> TextQuestionView::getHintRects() const {
  // Taken from the layout and not from the plates, so that a plate still sliding in reports its
  // final place.
  return panelLayout().hints;
}

ShareFrameLayout TextQuestionView::shareFrameLayout() const {
  const Bounds screen = game_.context.screen.bounds();
  const PanelLayout layout = panelLayout();
  if (look_.shareFrame) return look_.shareFrame(game_.context, layout);
  // The header covers the whole timer strip, which has no place in a still.
  constexpr double gap = 20;
  // The lower of two edges. With the strip ending at 300, a card at 350 gives 330, and a card at
  // 310 gives 300, so the strip stays covered.
  const double headerBottom = std::max(strip_.bottom(), layout.card.yMin - gap);
  // Right below the last answer's shadow.
  const double footerTop = layout.answers[answersPerQuestion].yMax + Plate::shadowDrop;
  return {.header = {screen.xMin, screen.yMin, screen.xMax, headerBottom},
          .headerPicture = "images/themeBar.png",
          .headerPictureShare = 0.9,
          .footer = {screen.xMin, footerTop, screen.xMax, screen.yMax}};
}

}  // namespace vantoro
