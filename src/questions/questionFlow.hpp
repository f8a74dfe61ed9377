#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/geometry.hpp"
#include "platform/core/numbered.hpp"
#include "platform/display/ref.hpp"
#include "platform/display/scope.hpp"
#include "player/questionEnding.hpp"
#include "questions/play/drainSound.hpp"
#include "questions/play/questionProfile.hpp"
#include "questions/play/questionRules.hpp"
#include "questions/play/questionStatus.hpp"
#include "questions/view/borrowedCovers.hpp"
#include "shared/state/questionState.hpp"

namespace vantoro {

class OpenQuestion;
class QuestionView;
enum class ButtonKind;
struct QuestionModules;
struct SeatRecord;

struct CloseOptions {
  bool forceClose = false;  ///< Skips the picture edition's buttons after a question.
};

/// A question pop-up as the venue sees it: it opens one question at a time, joins its model to a
/// view, and closes it. A kind of pop-up supplies the rules and the view.
///
/// All that belongs to a question, its timers and replies too, ends with it. Every call is harmless
/// while no question is open.
///
/// It owns the question state that the rest of the game reads through `context.question`, and
/// alone changes it; a module above it asks it to through the calls named for what they do.
class QuestionFlow : public QuestionState {
public:
  ~QuestionFlow() override;

  /// Opens the seat's question and takes its price, unless an advert token has paid it. `onClose`
  /// is called as the close begins; 500 ms later the venue is reloaded. Does nothing while a
  /// question is open.
  void show(std::function<void()> onClose, const SeatRecord& seat, bool isAdToken);
  /// One frame of the countdown.
  void update(Milliseconds frameTime);
  /// The remote control's centre key.
  void tapCenterButton();
  /// Every way out ends here. A verdict or a refund that is still to come is given first.
  void returnToGame(CloseOptions options = {});
  /// Ends the question as leaving it does, and closes at once.
  void forceQuitQuestion();
  /// The game has gone to the background or is leaving with a question open, which counts as a
  /// wrong answer: the countdown stops, and the venue's next entry ends the question.
  void abandon();
  /// For the venue's entry: the seat of a question that was cut short, once, which it is to end as
  /// a wrong answer; the question is no longer active.
  std::optional<int> takeAbandonedQuestion();
  /// For the venue's entry, before it counts the answers: the verdict of an answer that was chosen
  /// in a question that a stop cut short, once, which it is to give as a suspend would have. The
  /// question is then no longer active, nor abandoned.
  std::optional<QuestionEnding> takeChosenEnding();

  /// A host pop-up lies over the question: stops its countdown, and tells whether it was running.
  bool pauseCountdown();
  /// The host pop-up that paused the countdown has gone: it runs again if the question still shows.
  void resumeCountdown();
  /// The countdown stops, as the venue is told of the close.
  void stopCountdown() { status_.startedQuestionTimer = false; }

  /// Takes the price of the next question now, before the host explains it, once; the question
  /// then charges nothing as it opens.
  void takePriceAhead();
  /// The next question is charged as it opens, even if its price was taken ahead.
  void chargeAtOpening() { status_.hasAlreadyDeductedFirstQuestion = false; }

  /// The venue's dimmer, and its blocker over the top bar.
  void setDisplayObjects(const Ref<Rect>& dimmer, const Ref<Rect>& topBlocker);
  /// Where the three hint buttons rest on the screen; empty while no question is open.
  Numbered<Bounds> getHintRects() const;
  void updateHintBadges();
  /// Replaces the icon of a picture question's button of that kind, if it has one.
  void setHintIcon(ButtonKind name, const std::string& file, Vec2 size);
  /// Loads a question's picture again.
  void refreshImage();
  /// Fits the screen after it has changed size. A turn is followed without being asked.
  void layOut();

  /// Null while no question is open.
  const OpenQuestion* openQuestion() const;

  /// Fetches the pictures of the text questions, in an edition that has them.
  virtual void getAssetFiles() {}

  // The question state.

  std::optional<int> currentQuestion() const override { return status_.currentQuestion; }
  std::optional<int> currentlyActiveQuestion() const override {
    return status_.currentlyActiveQuestion;
  }
  bool startedQuestionTimer() const override { return status_.startedQuestionTimer; }
  bool isAdTokenQuestion() const override { return status_.isAdTokenQuestion; }
  bool didJustAnswerQuestionCorrectly() const override {
    return status_.didJustAnswerQuestionCorrectly;
  }
  const std::string& correctlyAnsweredSeatName() const override {
    return status_.correctlyAnsweredSeatName;
  }
  std::optional<int> lastCorrectAnswer() const override { return status_.lastCorrectAnswer; }

  /// The venue has celebrated the seat just answered right, after its rebuild:
  /// didJustAnswerQuestionCorrectly() ends, and lastCorrectAnswer() still names the seat.
  void forgetLastCorrectAnswer();
  /// A developer's mark of a seat as answered right, told as a real answer would.
  void markAnsweredRight(const SeatRecord& seat) { status_.answeredRight(seat); }

protected:
  explicit QuestionFlow(const QuestionModules& game);

  virtual QuestionRules rules() const = 0;
  virtual std::unique_ptr<QuestionView> newView(OpenQuestion& question) = 0;

  const QuestionModules& game() const { return game_; }
  /// The picture edition's capture of every question shows this seat's.
  void showInCapture(int seat) { status_.currentQuestion = seat; }

private:
  struct Showing;

  /// A question is open and has not begun to close.
  bool isOpen() const;
  void takeOverVenue(const SeatRecord& seat);
  void releaseAskedSeat(const SeatRecord& seat);
  void followQuestion();
  void settle();
  void requestFriendsTimes();
  void askFriend();
  void shareAfterQuestion();
  void takeBackKey();
  void pressBack();
  void close();
  void cleanUp();
  void checkRating();

  const QuestionModules& game_;
  QuestionStatus status_;
  QuestionProfile profile_;
  BorrowedCovers covers_;
  DrainSound drainSound_;
  std::unique_ptr<Showing> showing_;
  bool hasClearedTopBar_ = false;  ///< Its middle slid out for this question.
  Scope scope_;
};

}  // namespace vantoro
