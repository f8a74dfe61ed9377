/*
 * Creates the card, its texts and the answer plates once, then arranges, marks and animates those
 * same objects. The constructor gives nothing its place: layOut sizes the plates, wraps the texts
 * and builds the marquee, and must come before anything that measures them, such as pulse or
 * doTextsFit. A picture or marks may be shown before or after a layout, since layOut places both
 * again. The panel's one scope runs the pulses and fades, and is lent to marks that are animated.
 */
#include "questions/text/questionPanel.hpp"

#include <fmt/format.h>
#include <utf8cpp/utf8/unchecked.h>

#include "questions/bank/questionRecord.hpp"
#include "questions/text/marquee.hpp"
#include "questions/text/panelLayout.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

// With its three dots a shortened name is 34 long again: one of 34 characters stays whole, and one
// of 35 keeps its first 31.
constexpr int longestCategory = 34;
constexpr int shortenedCategory = 31;
constexpr double questionFontSize = 100 * VisibleArea::newTextScale;
constexpr double answerFontSize = 81 * VisibleArea::newTextScale;
constexpr double questionDrop = 20;
constexpr double cardShade = 0.62;
constexpr double wrongPlateShade = 0.3;
constexpr double wrongTextLightness = 0.4;
constexpr double textShadowDrop = 10;  // The question's face stands this far above its shadow.
/// An answer's face stands this far above its shadow, and a one-line answer half of it higher.
constexpr double answerShadowDrop = VisibleArea::newTextOffset;
constexpr double oneLineAnswerHeight = 150;  // Shadows lower than this hold one line.

constexpr int pulseCount = 3;
constexpr Vec2 touchPulse{1.01, 1.05};
constexpr double remotePulse = 1.15;
/// Between a swollen answer and the edge of the screen, which it must not pass.
constexpr double pulseEdgeMargin = 12;

Ref<ShadowText> addText(const Context& context, Group& parent, const std::string& text,
                        double fontSize, double shadowDrop = textShadowDrop) {
  return newShadowText(parent, {.text = text,
                                .font = context.images.fontsRaw.OSReg,
                                .fontSize = fontSize,
                                .align = TextAlign::center,
                                .yOffset = -shadowDrop});
}

// A shadow text is placed by its shadow, with the face `shadowDrop` above. Adding the drop brings
// the face itself to `y`.
void wrap(ShadowText& text, double width, double y, double shadowDrop = textShadowDrop) {
  wrapEvenly(text, width);
  text.setPosition({0, y + shadowDrop});
}

}  // namespace

PanelLook PanelLook::current() {
  // Measured past the marquee's band, which makes 66 in from the side and 78 from the top or foot.
  constexpr Vec2 inset{marqueeWidth + 40, marqueeWidth + 52};
  return {.label = {.font = &FontRoles::OSSemiBold,
                    .fontSize = 62,
                    .color = [](const Theme& theme) { return theme.accentColor; },
                    .inset = inset,
                    .anchor = {0, 0.5}},
          .author = {.font = &FontRoles::OSReg,
                     .fontSize = 75,
                     .color = [](const Theme&) { return Color::white(0.5); },
                     .inset = inset,
                     .anchor = {1, 0.5}}};
}

// Counts and cuts by code point, so a letter of several bytes is never split. The unchecked calls
// do not validate, so `category` must be well-formed UTF-8.
std::string categoryLabel(const std::string& category, int number) {
  auto end = category.end();
  if (utf8::unchecked::distance(category.begin(), end) <= longestCategory) {
    return fmt::format("{} Q{}", category, number);
  }
  end = category.begin();
  utf8::unchecked::advance(end, shortenedCategory);
  return fmt::format("{}... Q{}", std::string(category.begin(), end), number);
}

QuestionPanel::QuestionPanel(const Context& context, Group& parent, const QuestionRecord& record,
                             const std::string& label, const PanelLook& look)
    : context_(context),
      look_(look),
      card_(context, parent, "questionCard"),
      scope_(context.scheduler) {
  const Theme& theme = context.images;
  if (look_.isCardLit) {
    card_.paint(theme.logoColor.shaded(cardShade));
  } else {
    card_.paintPlain(theme.logoColor, look_.plainFootShade);
  }
  const auto addCardText = [&](const std::string& text, const PanelLook::CardText& style) {
    return card_.group->add<Text>({.text = text,
                                   .font = theme.fontsRaw.*style.font,
                                   .fontSize = style.fontSize,
                                   .anchor = style.anchor,
                                   .color = style.color(theme)});
  };
  label_ = addCardText(label, look_.label);
  // Without an author the text is empty but still there, so layOut can place it without a check.
  author_ = addCardText(record.author.value_or(""), look_.author);
  question_ = addText(context, *card_.group, record.q, questionFontSize);
  for (int answer = 1; answer <= answersPerQuestion; ++answer) {
    const Plate plate(context, parent, answerButtonName(answer));
    answers_.append({plate, addText(context, *plate.group, record.option(answer), answerFontSize,
                                    answerShadowDrop)});
  }
}

void QuestionPanel::layOut(const PanelLayout& layout) {
  card_.place(layout.card, layout.cornerRadius);
  if (look_.isCardLit) {
    // Its band and lamps are fitted to one size, so each layout builds another.
    marquee_ = addMarquee(*card_.group, layout.card.size(), layout.cornerRadius,
                          context_.images.accentColor);
  }
  // The group's origin is the middle of the card. On a card of 1000 by 600 the label lands at
  // (-434, -222), and the author's line at (434, 222).
  const Vec2 corner = layout.card.size() / 2;
  label_->setPosition(look_.label.inset - corner);
  author_->setPosition(corner - look_.author.inset);
  wrapTo(*question_, layout.questionWidth);
  question_->setPosition({0, questionDrop + textShadowDrop});
  // Has to follow the wrapping and placing of the question, whose height it measures and which it
  // may then move.
  placePicture();
  for (const int number : answers_.numbers()) {
    Answer& answer = answers_[number];
    answer.plate.place(layout.answers[number], layout.cornerRadius);
    wrap(*answer.text, layout.answerWidth, 0, answerShadowDrop);
    if (answer.text->shadow().textSize().y < oneLineAnswerHeight) {
      answer.text->y -= answerShadowDrop / 2;
    }
    // Side by side, the marks keep to the outer ends: the cursor's hand lies across the inner ones.
    const bool isOnTheLeft = layout.answers[number].xMax < layout.card.center().x;
    answer.markSide = isOnTheLeft ? MarkSide::left : MarkSide::right;
    placeMark(answer);
  }
}

void QuestionPanel::showPicture(const std::string& file, Directory directory, double side) {
  picture_ = card_.group->add<Image>({.file = file, .directory = directory});
  picture_->name = "questionPicture";
  pictureSide_ = side;
  placePicture();
}

/// Above the question on a tall card; beside it, to the left, on a wide one.
void QuestionPanel::placePicture() {
  // A picture given before the card has a size waits here, and layOut calls again once there is
  // one.
  if (!picture_ || card_.face->height <= 0) return;
  constexpr double gap = 20;
  constexpr double wideCard = 2.5;  // Times as wide as high.
  const Vec2 card = card_.face->size();
  const double bottom = card.y / 2 - gap;
  const double top = label_->y + label_->fontSize() / 2 + gap;
  // A card of 1500 by 500 counts as wide. With a label of size 62 the room runs from -121 to 230,
  // so a picture of 300 fits whole, from x -704 to -404. The question is wrapped to the 1088
  // between -384 and 704.
  if (card.x > wideCard * card.y) {
    const double side = std::clamp(bottom - top, 0.0, pictureSide_);
    const double left = -card.x / 2 + marqueeWidth + gap;
    picture_->setSize({side, side});
    picture_->setPosition({left + side / 2, (top + bottom) / 2});
    const double textLeft = left + side + gap;
    wrapEvenly(*question_, card.x / 2 - marqueeWidth - gap - textLeft);
    question_->setPosition({(textLeft + card.x / 2) / 2, questionDrop + textShadowDrop});
    return;
  }
  const double textHeight = question_->face().textSize().y;
  // The question's height is set aside first, and the picture gets the rest, down to nothing. On a
  // card of 1000 by 600 with a question 200 high, the room from -171 to 280 leaves 231, even if
  // 300 was asked for.
  const double side = std::clamp(bottom - top - textHeight - gap, 0.0, pictureSide_);
  picture_->setSize({side, side});
  picture_->setPosition({0, top + side / 2});
  // The question takes what is left below the picture.
  question_->setPosition({0, (top + side + gap + bottom) / 2 + textShadowDrop});
}

/// A long answer steps aside for its mark, as far as its plate allows.
void QuestionPanel::placeMark(Answer& answer) {
  const Bounds face = answer.plate.face->localBounds();
  const double markRoom = answer.mark.place(face, answer.markSide);
  const double margin = (face.width() - answer.text->face().textSize().x) / 2;
  // Moves the text only by what the mark lacks, and keeps at least 10 free at the far end. A text
  // of 480 on a face of 600 has margins of 60, so a mark that needs 90 shifts it by 30. A text
  // with margins under 10 stays put.
  const double step = std::max(0.0, std::min(markRoom - margin, margin - textShadowDrop));
  answer.text->x = answer.markSide == MarkSide::left ? step : -step;
}

void QuestionPanel::showMarks(const AnswerMarks& marks, bool isAnimated) {
  for (const int number : answers_.numbers()) {
    Answer& answer = answers_[number];
    answer.mark.show(context_, *answer.plate.group, marks[number], isAnimated ? &scope_ : nullptr);
    placeMark(answer);
    // A right answer shows its tick alone.
    if (marks[number] != Mark::wrong) continue;
    // Neither branch is undone by a later call without the wrong mark: the colours stay.
    if (!look_.darkensWrongPlates) {
      answer.text->setFillColor(context_.images.wrongTextColor);
    } else {
      const Theme& theme = context_.images;
      answer.plate.paint(theme.logoColor.shaded(wrongPlateShade));
      answer.text->setFillColor(mix(theme.wrongTextColor, Color::white(), wrongTextLightness));
    }
  }
}

void QuestionPanel::fadeAnswer(int number, double opacity) {
  Answer& answer = answers_[number];
  // An earlier fade would go on changing the same opacity against the new one.
  answer.fade.cancel();
  answer.fade = scope_.transition(answer.plate.group, {.alpha = opacity, .time = answerFadeTime});
}

double QuestionPanel::roomToSwell(const Plate& plate, double most) const {
  const Bounds face = plate.face->contentBounds();
  const Bounds screen = context_.screen.bounds();
  const Vec2 middle = face.center();
  const Vec2 half = face.size() / 2;
  // Swelling goes out from the middle, so the nearer edge sets the limit. On a screen 1920 wide, a
  // face 920 wide with its middle at 480 has 468 to grow into, which allows a scale of 1.017.
  const double across = std::min(middle.x - screen.xMin, screen.xMax - middle.x) - pulseEdgeMargin;
  const double down = std::min(middle.y - screen.yMin, screen.yMax - middle.y) - pulseEdgeMargin;
  // Never below 1, so a plate already past the margin keeps its size instead of shrinking.
  return std::clamp(std::min(across / half.x, down / half.y), 1.0, most);
}

void QuestionPanel::pulse(int number, QuestionControl control) {
  const Answer& answer = answers_[number];
  // The answers of a television reach almost to the edges of the screen.
  const double remoteScale = roomToSwell(answer.plate, remotePulse);
  const Vec2 swollen =
      control == QuestionControl::remote ? Vec2(remoteScale, remoteScale) : touchPulse;
  // Each pulse is a step out and a step back, so the six steps together last as long as the
  // judging is put off, and the last one ends at normal size.
  const Milliseconds step = QuestionRules::judgeDelay / (2 * pulseCount);
  // Otherwise a neighbour drawn later could cover the swollen edge.
  answer.plate.group->toFront();
  for (int index = 0; index < 2 * pulseCount; ++index) {
    const Vec2 scale = index % 2 == 0 ? swollen : Vec2(1, 1);
    const Milliseconds delay = index * step;
    for (const auto& layer : {answer.plate.face, answer.plate.ring}) {
      scope_.transition(layer, {.xScale = scale.x,
                                .yScale = scale.y,
                                .time = step,
                                .delay = delay,
                                .easing = easing::outExpo});
    }
    // Takes the upright scale both ways, so the letters keep their shape while a touched face
    // grows by 1.01 across and 1.05 down.
    scope_.transition(answer.text,
                      {.scale = scale.y, .time = step, .delay = delay, .easing = easing::outExpo});
  }
}

bool QuestionPanel::doTextsFit() const {
  const auto liesIn = [](const Text& text, const Bounds& box) {
    const Bounds lines = Bounds::around(text.localToContent(), text.textSize());
    // Uniting leaves the box unchanged only if the lines lie wholly inside it.
    return box.unitedWith(lines) == box;
  };
  Bounds room = card_.face->contentBounds();
  if (label_->contentBounds().xMax > room.xMax - marqueeWidth) return false;
  // The question may begin a third of the label's font size below the label's middle; anything
  // higher counts as touching it.
  room.yMin = label_->localToContent().y + label_->fontSize() / 3;
  return liesIn(question_->face(), room) &&
         std::ranges::all_of(answers_, [&](const Answer& answer) {
           return liesIn(answer.text->face(), answer.plate.face->contentBounds());
         });
}

}  // namespace vantoro
