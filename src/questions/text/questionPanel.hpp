#pragma once

#include <string>

#include "platform/core/numbered.hpp"
#include "platform/display/group.hpp"
#include "platform/display/scope.hpp"
#include "platform/files/directory.hpp"
#include "questions/play/questionRules.hpp"
#include "questions/text/plate.hpp"
#include "questions/view/questionLook.hpp"

namespace vantoro {

class ShadowText;
struct FontRoles;
struct QuestionRecord;
struct PanelLayout;
struct Theme;

/// How a card and its answers are drawn. The defaults are the current pop-up's.
struct PanelLook {
  /// The card's name of the question, or its author's line.
  struct CardText {
    std::string FontRoles::*font;
    double fontSize;
    Color (*color)(const Theme& theme);
    /// Of the text's anchor, in from the card's corner: the top left one for the name, the
    /// bottom right one for the author's line.
    Vec2 inset;
    Vec2 anchor;
  };

  /// A lit card has an edge and a marquee of lights about it; a plain one runs down from the logo
  /// colour to this share of it at its foot.
  bool isCardLit = true;
  double plainFootShade = 0.5;
  CardText label;
  CardText author;
  /// A wrong answer's plate darkens, and its words pale, since the theme's colour of a wrong
  /// answer barely shows on a plate in the logo colour; otherwise only its words take that colour.
  bool darkensWrongPlates = true;

  static PanelLook current();
};

/// "Curtain Raiser Q17". A long block name is cut short.
std::string categoryLabel(const std::string& category, int number);

/// A text question on its card, and its four answers on their plates. The texts never shrink.
class QuestionPanel {
public:
  QuestionPanel(const Context& context, Group& parent, const QuestionRecord& record,
                const std::string& label, const PanelLook& look = PanelLook::current());

  void layOut(const PanelLayout& layout);
  /// Puts a picture on the card between its name and the question, which moves down for it. It is
  /// as large as the card leaves room for, up to `side` square.
  void showPicture(const std::string& file, Directory directory, double side);
  void showMarks(const AnswerMarks& marks, bool isAnimated);
  void fadeAnswer(int answer, double opacity);
  /// The chosen answer throbs until it is judged.
  void pulse(int answer, QuestionControl control);

  /// What is touched.
  const Ref<Rect>& face(int answer) const { return plate(answer).face; }
  const Plate& plate(int answer) const { return answers_[answer].plate; }
  /// Whether the question lies clear of the card's label and edge, and each answer on its plate.
  bool doTextsFit() const;

private:
  struct Answer {
    Plate plate;
    Ref<ShadowText> text;
    AnswerMark mark;
    MarkSide markSide = MarkSide::right;
    Task fade;
  };

  static void placeMark(Answer& answer);
  void placePicture();
  /// How far the plate may swell about its middle and stay on the screen, at most `most`.
  double roomToSwell(const Plate& plate, double most) const;

  const Context& context_;
  PanelLook look_;
  Plate card_;
  Owned<Group> marquee_;
  Ref<Text> label_;
  Ref<Text> author_;
  Ref<ShadowText> question_;
  Ref<Image> picture_;
  double pictureSide_ = 0;
  Numbered<Answer> answers_;
  Scope scope_;
};

}  // namespace vantoro
