/*
 * Draws the editor's chairs, people and block labels from a layout, dropping whatever the previous
 * draw made. Seat numbers run on from block to block through seatCount_, and each number also
 * looks up the seat's question. items_ owns what is drawn, while people_ refers to the people
 * among it so that they can be shown or hidden without a redraw. A tap on a chair reports the
 * number of its block through tapped_.
 */
#include "venue/editor/editorSeats.hpp"

#include <fmt/format.h>

#include <sstream>

#include "platform/core/random.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/widgets/view.hpp"
#include "venue/base/venueSheet.hpp"

namespace vantoro {
namespace {

constexpr double chairScale = 0.17 * venueArtScale;
constexpr double personScale = 0.22 * venueArtScale;
constexpr Vec2 seatAnchor{0.5, 0.92};
constexpr int maxPeopleKinds = 20;
constexpr int usualPeopleKinds = 17;
constexpr Color questionlessTint{0, 0, 0, 0.5};

constexpr double labelShare = 0.05;  ///< Of the visible width.
constexpr double labelLift = 20;
constexpr Color labelShadow{0, 0, 0, 200 / 255.0};
constexpr Vec2 labelShadowOffset{-2, -2};
/// A label whose longest word is wider than its block shrinks to fit, but no further than this.
constexpr double smallestLabelShare = 0.4;

/// The widest of the words of a text, at its size, unwrapped.
double widestWord(Stage& stage, Text::Options options) {
  options.width = 0;
  double widest = 0;
  std::istringstream words(options.text);
  // The stream splits at white space, so a text without words measures 0. The options came by
  // value, so the caller's text and width stay as they were.
  for (std::string word; words >> word;) {
    options.text = word;
    widest = std::max(widest, Text(stage, options).textSize().x);
  }
  return widest;
}

// Tries people1a, people2a and so on, and stops at the first name that the sheet lacks: with 1, 2,
// 3 and 5 present the count is 3. A sheet without people1a gives the usual number instead of 0, so
// the range for the random choice is never empty.
int countPeopleKinds(const ImageSheet& sheet) {
  int count = 0;
  while (count < maxPeopleKinds && sheet.has(fmt::format("people{}a", count + 1))) ++count;
  return count > 0 ? count : usualPeopleKinds;
}

}  // namespace

EditorSeats::EditorSeats(const Context& context, Random& random, Group& seatLayer,
                         Group& labelLayer, std::function<void(int block)> tapped)
    : context_(context),
      random_(random),
      seatLayer_(seatLayer),
      labelLayer_(labelLayer),
      tapped_(std::move(tapped)),
      peopleKinds_(countPeopleKinds(*context.stage.loadSheet(venueSheetFile))) {}

void EditorSeats::draw(const Layout& layout, const QuestionList& questions) {
  items_.clear();
  people_.clear();
  seatCount_ = 0;
  for (const BlockLayout& block : layout) {
    // Two blocks of 10 and 12 seats get the numbers 1 to 10 and 11 to 22. seatCount_ must grow
    // only after the block is drawn, or its first number would be wrong.
    drawBlock(block, seatCount_ + 1, questions);
    addLabel(block);
    seatCount_ += block.numSeats();
  }
}

void EditorSeats::drawBlock(const BlockLayout& block, int firstSeat,
                            const QuestionList& questions) {
  const auto sheet = context_.stage.loadSheet(venueSheetFile);
  const SheetFrame chairFrame = sheet->frame("chair_" + context_.images.chairColor);
  const double seatScale = context_.config.seatScale;
  const bool isPictureEdition = context_.unique.is(EditionKey::fenwarra);
  const Vec2 chairSize = chairFrame.size() * chairScale * seatScale * (isPictureEdition ? 0.7 : 1);
  int number = firstSeat;
  for (const int row : block.rowSeats.numbers()) {
    for (int col = 1; col <= block.rowSeats[row]; ++col, ++number) {
      Vec2 point = block.seatPoint(row, col);
      // Moved before the person and the chair are made, so that both take the same shift and stay
      // together.
      if (isPictureEdition) point.y += random_.between(-9, 10);

      const int kind = random_.between(1, peopleKinds_);
      auto person = seatLayer_.add<Image>({.frame = sheet->frame(fmt::format("people{}a", kind)),
                                           .position = point,
                                           .anchor = seatAnchor});
      // The person is sized by scale, not by a fixed size, so that turning the sign of xScale on
      // the next line mirrors about half of the people.
      person->setScale(personScale * seatScale);
      if (random_.fraction() > 0.5) person->xScale = -person->xScale;
      person->isVisible = arePeopleShown_;
      // The person goes to the back first and its own chair after it, which leaves the chair
      // behind the person. Each later seat also goes behind the seats drawn before it.
      person->toBack();
      people_.push_back(person);
      items_.emplace_back(person);

      auto chair =
          seatLayer_.add<Image>({.frame = chairFrame, .size = chairSize, .position = point});
      chair->name = fmt::format("seat{}", number);
      if (isPictureEdition) chair->rotation = random_.between(-9, 10);
      const QuestionRecord* question = questions.questions.find(number);
      // A seat counts as without a question when the bank has no entry for its number or only a
      // placeholder. The flag is read only here, so a change to it shows at the next draw.
      if (showsQuestionless_ && (!question || question->isPlaceholder())) {
        chair->color = questionlessTint;
      }
      // The block's number is copied into the handler, because `block` is a reference into the
      // layout and the handler runs long after this loop.
      chair->onTap([this, blockNumber = block.index](const TapEvent&) {
        tapped_(blockNumber);
        return false;
      });
      chair->toBack();
      items_.emplace_back(chair);
    }
  }
}

void EditorSeats::addLabel(const BlockLayout& block) {
  const auto& [topLeft, bottomLeft, bottomRight, topRight] = block.corners;
  // The distance between the middles of the left and right edges, measured along x only. Left
  // corners at 100 and 120 with right corners at 300 and 340 give 320 - 110 = 210.
  const double width = std::abs((bottomRight.x + topRight.x) / 2 - (topLeft.x + bottomLeft.x) / 2);
  const Vec2 middle = block.center() - Vec2(0, labelLift);
  Text::Options options{.text = fmt::format("{} {}", block.category, block.index),
                        .font = context_.images.fontsRaw.OSReg,
                        .fontSize = labelShare * context_.screen.W,
                        .position = middle,
                        .color = labelShadow,
                        .width = width,
                        .align = TextAlign::center};
  // Lines break between words only: a word too long for the block makes the label smaller, and
  // beyond that the label grows wider than the block rather than split the word.
  if (const double widest = widestWord(context_.stage, options); widest > width) {
    // For a width of 100, a widest word of 160 gives a share of 0.625 and a text width of 101. A
    // widest word of 500 stops at 0.4, and the text width becomes 201. The extra 1 keeps the word
    // from filling the width exactly.
    const double share = std::max(smallestLabelShare, width / widest);
    options.fontSize *= share;
    options.width = std::max(width, widest * share) + 1;
  }
  // The dark copy is added before the white one, so it lies beneath it and shows as a shadow at
  // the lower right. Only the white copy gets the name.
  items_.emplace_back(labelLayer_.add<Text>(options));
  options.position += labelShadowOffset;
  options.color = Color::white();
  auto label = labelLayer_.add<Text>(options);
  label->name = "blockLabel";
  items_.emplace_back(label);
}

void EditorSeats::setPeopleShown(bool isShown) {
  // Kept as well as applied, because draw makes new people and gives them this visibility.
  arePeopleShown_ = isShown;
  for (const Ref<Image>& person : people_) person->isVisible = isShown;
}

}  // namespace vantoro
