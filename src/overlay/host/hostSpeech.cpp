/*
 * Runs one spoken pop-up from its first letter to its closing. Each step() types on, shows the
 * text in the bubble and, once a page is complete, adds what belongs to it, such as a chair or the
 * row of answers. Touches and the centre key move on through goOn(), the back key through
 * pressBack(); both turn pages with turnPage() and may ask to be closed when none is left. The
 * voice follows the typewriter, and beginClose() silences it and drops what is still scheduled.
 */
#include "overlay/host/hostSpeech.hpp"

#include "overlay/cursor/mouseCursor.hpp"
#include "overlay/host/babble.hpp"
#include "overlay/host/hostModules.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/state/playerSettings.hpp"
#include "shared/widgets/popup.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

using Kind = InfoPopupKind;

constexpr Milliseconds rowDelay = 100ms;
/// From the bubble's top edge.
constexpr double tokenIconDepth = 403;
constexpr double chairHeight = 150;
/// From the top middle of the text, in shares of its size.
constexpr Vec2 chairPlace{0.4, 0.9};
/// Where the token icon goes after a turn, as a share of the text's height below its top.
constexpr double turnedTokenIconDepth = 0.85;

}  // namespace

HostSpeech::HostSpeech(const HostModules& game, Babble& babble, Popup& shell, Kind kind,
                       std::vector<std::string> pages)
    : game_(game),
      babble_(babble),
      shell_(shell),
      kind_(kind),
      pageCount_(static_cast<int>(pages.size())),
      typewriter_(std::move(pages)),
      bubble_(game.context, *shell.content(), kind),
      scope_(game.context.scheduler) {
  if (kind == Kind::firstQuestion) lesson_.emplace(game.context, game.headerItems);
}

std::optional<HostQuestion> HostSpeech::question() const {
  if (kind_ == Kind::vungle) return HostQuestion::advert;
  // With a single page, as in the video build, the welcome asks nothing and ends like any other
  // speech.
  if (kind_ == Kind::welcome1 && pageCount_ > 1) return HostQuestion::tutorials;
  return {};
}

void HostSpeech::step(Milliseconds elapsed) {
  // Starts the voice with the first frame and not in the constructor, which runs before the
  // slide-in.
  if (!hasSpoken_) speak();
  const bool isTypedOut = typewriter_.advance(elapsed);
  bubble_.setText(typewriter_.shownText());
  bubble_.grow();
  // Comes after the text is set and the bubble has grown, because the decorations are placed by
  // the text's box. It must run once for each page: a second run would add a second chair.
  if (isTypedOut) decoratePage();
  if (lesson_) lesson_->followBar();
  if (game_.context.screen.isTV) followCentreKey();
}

void HostSpeech::layOut() {
  bubble_.layOut();
  if (row_) row_->placeAfterTurn();
  if (lesson_) {
    const Bounds text = bubble_.textBox();
    lesson_->moveIcon({text.center().x, text.yMin + turnedTokenIconDepth * text.height()});
  }
}

void HostSpeech::followCentreKey() {
  const Context& context = game_.context;
  const bool isHeld = game_.mouseCursor.getButtonPressed(RemoteKey::center);
  // Set anew in each frame, so on a TV the speed that touch() chooses does not last.
  typewriter_.setSpeed(isHeld ? TypingSpeed::keyHeld : TypingSpeed::normal);
  // Holding the key first hastens the typing and then turns the page as soon as it is complete, so
  // a key held down runs through the whole speech.
  if (!isHeld || !typewriter_.isPageComplete()) return;

  // A page that asks a question is never skipped: nothing else would end the speech.
  const bool skipsAPage = context.unique.is(EditionKey::talbrisk) &&
                          context.settings.isUsingNotifications && !question();
  goOn(skipsAPage ? 1 : 0);
}

void HostSpeech::touch(TouchPhase phase) {
  if (phase == TouchPhase::began) {
    // Only a touch that begins on a complete page may turn it. One that begins during the typing
    // hastens it, and its end does nothing even if the page has been completed meanwhile.
    touchMayAdvance_ = typewriter_.isPageComplete();
    if (!touchMayAdvance_) typewriter_.setSpeed(TypingSpeed::touched);
  } else if (phase == TouchPhase::ended && std::exchange(touchMayAdvance_, false) &&
             typewriter_.isPageComplete()) {
    goOn(0);
  }
}

void HostSpeech::goOn(int pagesSkipped) {
  // Where the config has no such adverts, this kind passes over one page more: 1 + 0 + 1 = 2 pages
  // instead of 1.
  const bool offersNoVideo =
      kind_ == Kind::quizpower3 && !game_.context.config.usingIncentivisedVungleAds;
  typewriter_.setSpeed(TypingSpeed::normal);
  // Running out of pages does not close a speech that asks something; it then waits for the
  // answer.
  if (!turnPage(1 + pagesSkipped + (offersNoVideo ? 1 : 0)) && !question()) finished.emit();
}

void HostSpeech::pressBack() {
  // Turns one page even if the current one is still being typed. After the last page, the back key
  // counts as a no to the tutorials on the welcome, and closes any other speech without an answer.
  if (turnPage(1)) return;
  if (kind_ == Kind::welcome1) return answer(HostQuestion::tutorials, false);
  finished.emit();
}

bool HostSpeech::turnPage(int pages) {
  if (!typewriter_.turn(pages)) return false;
  // However the page is turned: the next page's text runs where the icon stands.
  if (lesson_) lesson_->removeIcon();
  // Clears the old page at once instead of leaving it on show until the next step().
  bubble_.setText({});
  speak();
  return true;
}

void HostSpeech::speak() {
  hasSpoken_ = true;
  // The predicate refers to this speech while the Babble belongs to someone else, so beginClose()
  // has to stop it before the speech is destroyed.
  babble_.start([this] { return !typewriter_.isPageComplete(); });
}

void HostSpeech::decoratePage() {
  // pageIndex() counts from 1, so it equals pageCount_ on the last page.
  if (const auto asked = question(); asked && typewriter_.pageIndex() == pageCount_) {
    scope_.after(rowDelay, [this, asked] {
      row_.emplace(game_.context, shell_, bubble_, *asked,
                   [this, asked](bool isYes) { answer(*asked, isYes); });
    });
  }
  if (lesson_ && typewriter_.pageIndex() == 1) {
    lesson_->pointOut(bubble_.group(), {bubble_.textBox().center().x, tokenIconDepth});
  }
  if (kind_ == Kind::challengerow) addChair(ChallengeKind::row);
  if (kind_ == Kind::challengeblock) addChair(ChallengeKind::block);
  if (kind_ == Kind::challengerandom) addChair(ChallengeKind::random);
}

void HostSpeech::addChair(ChallengeKind challenge) {
  const Context& context = game_.context;
  const SheetFrame frame = context.stage.loadSheet("images/texUnique.png")
                               ->frame("chair_" + context.images.challengeColor(challenge).name);
  const Bounds text = bubble_.textBox();
  // Makes the chair 150 high in its own proportions: a frame of 100 by 300 becomes 50 by 150. The
  // lower limit of 1 keeps an empty frame from dividing by zero.
  bubble_.group().add<Image>({.frame = frame,
                              .size = frame.size() * (chairHeight / std::max(frame.size().y, 1.0)),
                              .position = {text.center().x + chairPlace.x * text.width(),
                                           text.yMin + chairPlace.y * text.height()}});
}

void HostSpeech::answer(HostQuestion question, bool isYes) {
  // The row can still be pressed during the slide-out, and a second answer must not be applied.
  if (isClosing_) return;
  finished.emit();
  // Members can still be used after the emit, since the speech lives until the slide-out has
  // ended.
  applyAnswer(game_, question, isYes);
}

void HostSpeech::beginClose() {
  isClosing_ = true;
  scope_.clear();
  babble_.stop();
}

}  // namespace vantoro
