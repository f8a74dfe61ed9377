#pragma once

#include <functional>
#include <map>
#include <memory>

#include "platform/display/group.hpp"
#include "platform/display/scope.hpp"
#include "questions/picture/pictureLayout.hpp"
#include "questions/play/questionRules.hpp"

namespace vantoro {

class Button;
class OpenQuestion;
enum class ButtonKind;
struct QuestionModules;

/// The foot of a picture question in one layout: the hint buttons and, in their place once the
/// question is over, favourite, share and next. Each waits out of sight until it slides in.
class PictureButtons {
public:
  struct Actions {
    std::function<void(Hint)> onHint;
    std::function<void(PostQuestionPlace)> onPostQuestion;
  };

  PictureButtons(const QuestionModules& game, Group& parent, const PictureLayout& layout,
                 const OpenQuestion& question, const Actions& actions);
  ~PictureButtons();

  /// The icon of a picture whose full-size copy is owned, which downloads it again.
  static constexpr const char* ownedPictureIcon = "images/download_icon.png";
  static constexpr Vec2 ownedPictureIconSize{138, 256};

  void slideInHint(Hint hint);
  /// The picture button's count of tokens and, once the picture is owned, its download icon.
  void showPictureOffer(bool isOwned);
  /// Shows the counts, and dims the hints when they can help no more.
  void refreshHints();
  /// The hints leave and the other row comes, button by button. Gives the time that it takes.
  Milliseconds slideInPostQuestionRow();
  void placePostQuestionRow();
  void setIcon(ButtonKind name, const std::string& file, Vec2 size);

  Group& hintRow() const { return *hintRow_; }
  Button& hint(Hint hint) const { return *hints_.at(hint); }
  /// The placeholder is only a gap, unless the edition sells its pictures.
  bool hasPostButton(PostQuestionPlace place) const { return postButtons_.contains(place); }
  Button& postButton(PostQuestionPlace place) const { return *postButtons_.at(place); }

private:
  void slide(const Button& button, double y, Milliseconds delay, Easing easing,
             std::function<void()> onStart);

  const QuestionModules& game_;
  PictureLayout layout_;
  const OpenQuestion& question_;
  Owned<Group> group_;
  Ref<Group> hintRow_;
  std::map<Hint, std::unique_ptr<Button>> hints_;
  std::map<PostQuestionPlace, std::unique_ptr<Button>> postButtons_;
  Scope scope_;
};

}  // namespace vantoro
