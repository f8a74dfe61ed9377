#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/core/numbered.hpp"
#include "platform/display/scope.hpp"
#include "questions/picture/pictureLayout.hpp"
#include "questions/picture/pictureTimerBar.hpp"
#include "questions/picture/tokenStrip.hpp"
#include "questions/view/questionLook.hpp"

namespace vantoro {

class Button;
class QuestionImageDataManager;
struct QuestionRecord;

inline constexpr const char* pictureQuestionFont = "Questrial-Regular.ttf";
inline constexpr const char* pictureButtonTexture =
    "images/seamless-paper-texture-light-blue-gray.jpg";

/// What shows of a button's face, on the screen.
Bounds faceBounds(const Button& button);

/// A picture question at rest in one layout: the answers, the picture with its caption, the timer
/// and the token strip. It is built again for another layout.
class PictureBoard {
public:
  /// `isForShow` is as for TokenStrip.
  PictureBoard(const QuestionModules& game, QuestionImageDataManager& pictures, Group& parent,
               const PictureLayout& layout, const QuestionRecord& record, bool isForShow);
  ~PictureBoard();

  void showMarks(const AnswerMarks& marks, bool isAnimated);
  void refreshImage();

  Button& answer(int number) const { return *answers_[number].button; }
  const Ref<Group>& answerGroup() const { return answerGroup_; }
  const Ref<Group>& caption() const { return caption_; }
  PictureTimerBar& timerBar() { return *timerBar_; }
  TokenStrip& tokenStrip() { return *tokenStrip_; }

private:
  struct Answer {
    std::unique_ptr<Button> button;
    AnswerMark mark;
  };

  void buildAnswers(const PictureLayout& layout, const QuestionRecord& record);
  void addPicture(const PictureLayout& layout, const QuestionRecord& record);
  void writeCaption(const PictureLayout& layout, const QuestionRecord& record);

  const QuestionModules& game_;
  QuestionImageDataManager& pictures_;
  Owned<Group> group_;
  Ref<Group> answerGroup_;
  Numbered<Answer> answers_;
  Ref<Image> picture_;
  std::optional<std::string> source_;  ///< The name of the picture's enciphered file.
  Ref<Group> caption_;
  std::optional<PictureTimerBar> timerBar_;
  std::optional<TokenStrip> tokenStrip_;
  Scope scope_;
};

}  // namespace vantoro
