/*
 * Builds the question module and gives it three ways out: the wiring itself as host towards the
 * venue, an adapter for the mouse cursor and one for sharing. The adapters narrow the overlay's
 * cursor and the screens to what questions use, and hold only references to them. `game.overlay`,
 * `game.screens` and `game.progression` are dereferenced during construction, so they must be set
 * first. After that, `connect` binds the question bank and the popup to game events.
 */
#include "app/modules/shellEvents.hpp"
#include "app/wiring/wiring.hpp"
#include "overlay/overlay.hpp"
#include "platform/display/image.hpp"
#include "player/player.hpp"
#include "progression/progression.hpp"
#include "questions/modules/questionCursor.hpp"
#include "questions/modules/questionHost.hpp"
#include "questions/modules/questionSharing.hpp"
#include "questions/questions.hpp"
#include "screens/screens.hpp"
#include "shared/state/context.hpp"
#include "venue/venue.hpp"

namespace vantoro {
namespace {

class CursorForQuestions final : public QuestionCursor {
public:
  explicit CursorForQuestions(MouseCursor& cursor) : cursor_(cursor) {}

  void setTargets(QuestionTargets targets) override {
    cursor_.question.setTargets(std::move(targets));
  }
  // Without a cursor this answers with a default focus, so callers need no check. `setFocus` has
  // no such guard: what it stores meanwhile is not reported while the cursor does not exist.
  QuestionFocus focus() const override {
    return cursor_.cursorExists() ? cursor_.question.focus : QuestionFocus();
  }
  void setFocus(QuestionFocus focus) override { cursor_.question.focus = focus; }
  bool getCanSelectAnswer() const override { return cursor_.question.getCanSelectAnswer(); }
  void preventSelectAnswer() override { cursor_.question.preventSelectAnswer(); }
  void fadeOut() override { cursor_.setAlpha(0); }
  void resetAnswer() override { cursor_.resetAnswer(); }

private:
  MouseCursor& cursor_;
};

class SharingForQuestions final : public QuestionSharing {
public:
  explicit SharingForQuestions(Screens& screens) : screens_(screens) {}

  void askFriend(const std::string& questionText, const std::string& seatName, Ref<Image> still,
                 std::function<void()> onShare) override {
    // The fields are filled by position, so their order here must match that of the popup's
    // options.
    screens_.sharePopup.open({questionText, seatName, still, std::move(onShare)});
  }
  void openChooser(Ref<Image> still) override {
    // The picture is handed over before opening, so that the chooser comes up with this still and
    // not with an earlier one.
    screens_.sharePopupGif.setStaticImage(still);
    screens_.sharePopupGif.open();
  }
  bool isChooserShowing() const override { return screens_.sharePopupGif.isShowing(); }
  void saveScreenShot(const std::string& filename) override {
    screens_.screenShot.save({.filename = filename, .keepFPSHidden = true});
  }
  void openRateGamePopup() override { screens_.rateGamePopup.open(); }
  void offerPicture(int seat, const std::string& image, std::function<void()> onDownloadBegins,
                    std::function<void()> onBought) override {
    screens_.buyImagePopup.open({.seat = seat,
                                 .image = image,
                                 .onDownloadBegins = std::move(onDownloadBegins),
                                 .onBought = std::move(onBought)});
  }
  void captureFrame() override { recorder().captureFrame(); }
  void stopRecording() override { recorder().stop(); }
  void disableQuestion(bool isDisabled) override { recorder().disableQuestion(isDisabled); }
  bool getDisabledThisQuestion() const override { return recorder().getDisabledThisQuestion(); }
  void showPreview(const Bounds& shareButton) override { recorder().showPreview(shareButton); }
  void dismissPreview() override { recorder().dismissPreview(); }

private:
  // Dereferenced anew on each call, so the manager must exist whenever a recording function is
  // used, even for the query `getDisabledThisQuestion`.
  MegacoolManager& recorder() const { return *screens_.megacoolManager; }

  Screens& screens_;
};

class QuestionsWiring final : public Wiring, private QuestionHost {
public:
  explicit QuestionsWiring(Modules& modules)
      : Wiring(modules),
        cursor_(game.overlay->mouseCursor),
        sharing_(*game.screens),
        questions_(game.context, game.player, game.server, game.ads, game.shell, *game.overlay,
                   *game.progression, *this, cursor_, sharing_) {
    game.questions = &questions_;
  }

  void connect() override {
    QuestionManager& bank = questions_.questionManager;
    // Fetched once and held by the listeners below, so `questionPopup` must go on returning this
    // same object while they are connected.
    QuestionFlow& popup = questions_.questionPopup();
    // The loader starts the bank's reading in its first stage and emits `loaded` one stage before
    // it enters the venue, which leaves this step a frame of its own.
    scope.listen(game.events.loaded, [&bank] { bank.formatQuestions(); });
    scope.listen(game.events.postLoad, [&bank] { bank.download(); });
    scope.listen(game.events.questionInterrupted, [&popup] { popup.abandon(); });
    scope.listen(game.events.questionForceQuit, [&popup] { popup.forceQuitQuestion(); });
    // The hint badges depend on two sources, the player's askFriend hints and the wheel, and a
    // change in either has to refresh them.
    scope.listen(game.player.askFriendConsumed, [&popup] { popup.updateHintBadges(); });
    scope.listen(game.progression->wheel.hintsChanged, [&popup] { popup.updateHintBadges(); });
  }

private:
  // The venue takes a text between the kind and the pointer. Questions supply none, so an empty
  // one fills the place.
  void callInfoPopUp(InfoPopupKind kind, std::optional<Pointer::Options> pointer) override {
    game.venue->callInfoPopUp(kind, "", pointer);
  }
  void removeTutorialPointer() override { game.venue->removeTutorialPointer(); }
  void removeSeatBadge(const std::string& seatName) override {
    game.venue->removeSeatBadge(seatName);
  }

  // Members are initialised in the order of their declaration, and `questions_` receives
  // references to the two adapters, so it must stay below them. It is also destroyed first and so
  // does not outlive them.
  CursorForQuestions cursor_;
  SharingForQuestions sharing_;
  Questions questions_;
};

}  // namespace

std::unique_ptr<Wiring> wireQuestions(Modules& modules) {
  return std::make_unique<QuestionsWiring>(modules);
}

}  // namespace vantoro
