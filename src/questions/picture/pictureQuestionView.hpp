#pragma once

#include <optional>

#include "platform/display/scope.hpp"
#include "questions/picture/gifCapture.hpp"
#include "questions/picture/pictureBoard.hpp"
#include "questions/picture/pictureButtons.hpp"
#include "questions/play/touchControl.hpp"
#include "questions/view/friendMarkers.hpp"
#include "questions/view/questionView.hpp"
#include "shared/widgets/popup.hpp"

namespace vantoro {

enum class QuestionOutcome;

/// A picture question. It takes the whole screen, the top bar's place too, and begins with the
/// picture filling it. When the question is over it stays until the player presses "Next".
class PictureQuestionView : public QuestionView {
public:
  /// The zoom out of the picture, which delays the countdown.
  static constexpr Milliseconds imageScaleTime = 1800ms;

  PictureQuestionView(const QuestionModules& game, OpenQuestion& question,
                      QuestionImageDataManager& pictures);

  void layOut() override;
  void slideOut() override;
  void updateHintBadges() override { buttons_->refreshHints(); }
  void drawFriendMarkers(const std::vector<FriendTimeRow>& rows) override;
  Numbered<Bounds> getHintRects() const override { return layout_.hints; }
  QuestionTargets targets() const override;

  Group& group() const override { return *popup_.content(); }
  Popup& popup() override { return popup_; }
  ShareFrameLayout shareFrameLayout() const override { return layout_.shareFrame(); }
  void showHintButtons(bool areShown) override { buttons_->hintRow().isVisible = areShown; }

  bool isIntroRunning() const override { return isIntroRunning_; }
  void showPostQuestionButtons() override;
  void pressPostQuestionButton(int place) override;
  void setHintIcon(ButtonKind name, const std::string& file, Vec2 size) override {
    buttons_->setIcon(name, file, size);
  }
  void refreshImage() override { board_->refreshImage(); }

private:
  void build();
  void followQuestion();
  void playIntro();
  void endIntro();
  void armAnswers();
  void fadeAnswers(Milliseconds time);
  void drawBars();
  void dropTimeOutBanner();
  void finishPostQuestionRow(Milliseconds delay);
  void toggleFavourite();
  /// The picture button: an owned picture downloads again, any other is offered for a token.
  void offerPicture();
  void share();
  void refreshPostQuestionButtons(bool withSound);

  const QuestionModules& game_;
  OpenQuestion& question_;
  QuestionImageDataManager& pictures_;
  TouchControl touch_;
  GifCapture gif_;
  int balance_;  ///< As the question opened.
  Popup popup_;
  Ref<Group> content_;  ///< Zoomed in for the intro.
  PictureLayout layout_;
  std::optional<PictureButtons> buttons_;
  std::optional<PictureBoard> board_;
  std::optional<FriendMarkers> friends_;
  Ref<Group> banner_;
  TrackPulse pulse_;
  bool isIntroRunning_ = true;
  bool hasPostQuestionRow_ = false;
  Scope introScope_;
  Scope scope_;
};

}  // namespace vantoro
