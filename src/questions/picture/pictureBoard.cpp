/*
 * Builds the visible parts of a picture question inside one group: answers, picture, caption,
 * timer bar and token strip. The constructor does all the building, and its order matters because
 * the caption is placed by the token strip's lower edge. Later, `showMarks` puts the verdicts on
 * the answers and `refreshImage` renews the picture from the source that was decrypted during
 * construction.
 */
#include "questions/picture/pictureBoard.hpp"

#include "questions/bank/questionManager.hpp"
#include "questions/modules/questionModules.hpp"
#include "questions/picture/questionImageDataManager.hpp"
#include "shared/widgets/button.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

constexpr const char* defaultPicture = "qImgs/qImgDefault.jpg";
constexpr double defaultCaptionPlace = 0.85;
constexpr double bandShare = 0.3;       // The band's height, of the picture's width,
constexpr double bandTextHeight = 400;  // behind a caption of this height.

}  // namespace

// `xScale` serves for both axes, so this holds only for a group scaled evenly.
Bounds faceBounds(const Button& button) {
  const Group& group = *button.group();
  return Bounds::around(group.localToContent(), button.buttonSize() * group.xScale);
}

PictureBoard::PictureBoard(const QuestionModules& game, QuestionImageDataManager& pictures,
                           Group& parent, const PictureLayout& layout, const QuestionRecord& record,
                           bool isForShow)
    : game_(game),
      pictures_(pictures),
      group_(parent.add<Group>()),
      answerGroup_(group_->add<Group>()),
      scope_(game.context.scheduler) {
  buildAnswers(layout, record);
  addPicture(layout, record);
  // Created here to take its place among the group's children, but filled only after `tokenStrip_`
  // exists, since `writeCaption` asks for its bottom.
  caption_ = group_->add<Group>();
  timerBar_.emplace(game.context, *group_, layout);
  tokenStrip_.emplace(game, *group_, layout, isForShow);
  writeCaption(layout, record);
}

PictureBoard::~PictureBoard() = default;

void PictureBoard::buildAnswers(const PictureLayout& layout, const QuestionRecord& record) {
  for (const int number : layout.answers.numbers()) {
    const Bounds& place = layout.answers[number];
    auto button = std::make_unique<Button>(
        game_.context, *answerGroup_,
        Button::Options{.name = ButtonKind::answer,
                        .string = record.option(number),
                        .position = place.center(),
                        .imageSize = {place.width(), PictureLayout::designButtonHeight},
                        .scale = place.height() / PictureLayout::designButtonHeight,
                        .shadowFile = "images/shape_tell.png",
                        .textureFile = pictureButtonTexture,
                        .generateMask = true,
                        .count = number,
                        .canTouch = false});
    button->group()->name = answerButtonName(number);
    // Appended in the layout's order, so that an answer has the same number here, in the layout
    // and in the marks.
    answers_.append({std::move(button)});
  }
}

void PictureBoard::addPicture(const PictureLayout& layout, const QuestionRecord& record) {
  // Starts out as the default picture, which stays if the record has no image or its file can't be
  // used. The extra unit in size lets the picture reach half a unit past each edge of its place.
  Image::Options options{.file = defaultPicture,
                         .size = layout.picture.size() + Vec2(1, 1),
                         .position = layout.picture.center()};
  if (record.image) {
    // Cuts off the last extension only: "a.b.png" gives "a.b", and a name without a dot stays
    // whole.
    const std::string source = record.image->substr(0, record.image->rfind('.'));
    // `source_` is set only when decryption succeeds; without it `refreshImage` does nothing.
    if (pictures_.decrypt(source, *record.image)) source_ = source;
    pictures_.deleteSoon(*record.image);
    // Has to follow the decryption, which can provide the file. A picture without a readable size
    // leaves the default in place.
    if (game_.context.stage.pictureSize(*record.image, Directory::documents)) {
      options.file = *record.image;
      options.directory = Directory::documents;
    }
  }
  picture_ = group_->add<Image>(options);
  picture_->name = "questionPicture";
}

void PictureBoard::writeCaption(const PictureLayout& layout, const QuestionRecord& record) {
  const Bounds& picture = layout.picture;
  const Vec2 bandSize{picture.width(), bandShare * picture.width()};
  const auto band = caption_->add<Image>(
      {.file = "images/questionshadow.png", .size = bandSize, .color = Color::black(0.25)});
  const auto text = newShadowText(*caption_, {.text = record.q,
                                              .font = pictureQuestionFont,
                                              .fontSize = game_.context.buttons.questionFontSize(),
                                              .align = TextAlign::center,
                                              .shadowColor = Color::black(0.5),
                                              .yOffset = -10});
  // Wrapping changes the text's height, so it must come before the band is scaled to it. A text
  // 200 high gives the band a `yScale` of 0.5.
  wrapTo(*text, 0.98 * bandSize.x);
  band->yScale = text->shadow().textSize().y / bandTextHeight;

  const auto& places = game_.questionManager.list().layouts;
  const auto place = places.find(record.image.value_or(""));
  const double share = place == places.end() ? defaultCaptionPlace : place->second;
  const double top = layout.isTimerAbovePicture() ? layout.timer.yMax : tokenStrip_->bottom();
  // Keeps the caption below the timer or token strip and then above the picture's foot, so the
  // foot wins if both can't be met. The limits use the band's unscaled height. For a picture of
  // 1000 by 1000 from y 0, a share of 0.95 asks for 950, but half the band is 150, which holds the
  // caption at 850.
  const double y = std::max(picture.yMin + share * picture.height(), top + bandSize.y / 2);
  caption_->setPosition({picture.center().x, std::min(y, picture.yMax - bandSize.y / 2)});
}

void PictureBoard::showMarks(const AnswerMarks& marks, bool isAnimated) {
  for (const int number : answers_.numbers()) {
    auto& [button, mark] = answers_[number];
    // Called for every answer, with or without a mark. A null scope stands for marks that appear
    // without animation.
    mark.show(game_.context, *button->group(), marks[number], isAnimated ? &scope_ : nullptr);
    mark.place(Bounds::around({}, button->buttonSize()));
    // Only marks shown without animation recolour the wrong answer's words here.
    if (marks[number] == Mark::wrong && !isAnimated) {
      button->txt()->color = game_.context.images.wrongTextColor;
    }
  }
}

void PictureBoard::refreshImage() {
  if (source_) pictures_.refreshImage(*picture_, *source_);
}

}  // namespace vantoro
