/*
 * Builds the panel from values_ and feeds typed text back into that copy. show stores the values,
 * and build makes the fields and buttons from them. A field whose editing ends goes through
 * endEditing, where accept decides the text that stays. A changed row count builds the panel
 * again, as it changes the number of seat fields. That rebuild and the button actions wait on
 * scope_ until the running event is over, because they can destroy the object whose handler is
 * still at work.
 */
#include "venue/editor/blockPanel.hpp"

#include <fmt/format.h>

#include "platform/display/scrollView.hpp"
#include "platform/input/input.hpp"
#include "platform/input/textField.hpp"
#include "platform/platform.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

constexpr double panelShare = 0.4;  ///< Of the visible width.
constexpr Color panelColor{1, 1, 1, 0.5};
constexpr double titleTop = 50;
constexpr double titleInset = 10;
constexpr double columnTop = 120;  ///< Where the scrolling column starts, below the title.

// Measured inside the column: 130 here is 250 below the panel's top.
constexpr double firstLine = 250 - columnTop;
constexpr double lineStep = 125;
constexpr double fieldMargin = 10;  ///< From the right edge to a field's.
constexpr double fieldHeight = 100;
constexpr double labelInset = 400;
constexpr double labelSize = 50;

constexpr Vec2 buttonSize{300, 150};
constexpr double buttonRadius = 50;
constexpr double buttonStep = 200;

constexpr Color ink = Color::black();
constexpr Color blue{0, 0, 1, 1};
constexpr Color red{1, 0, 0, 1};
constexpr Color green{0, 1, 0, 1};
constexpr Color greyInk{50 / 255.0, 50 / 255.0, 50 / 255.0, 50 / 255.0};

struct PanelButton {
  const char* label;
  double fontSize;
  Color color;
  Color textColor;
};

/// From the visible area's right edge; narrower where the visible area reaches past the canvas on
/// the left, wider where the canvas reaches past it.
double panelWidth(const VisibleArea& screen) {
  // With W at 2000 the width is 800 when minVisX is 0, 700 when it is -100 and 900 when it is 100.
  return panelShare * screen.W + screen.minVisX;
}

std::string formatRotation(double degrees) {
  // Gives the shortest decimal that reads back as the same double, so 0.1 stays 0.1 and no digits
  // are lost.
  return fmt::format("{}", degrees);
}

}  // namespace

BlockPanel::BlockPanel(const Context& context, Group& parent, double top, Actions actions)
    : context_(context),
      parent_(parent),
      top_(top),
      actions_(std::move(actions)),
      scope_(context.scheduler) {}

BlockPanel::~BlockPanel() = default;

void BlockPanel::show(const PanelValues& values) {
  // Stored first, as build reads nothing else about the block. When the panel is already open,
  // column_ is still set and the new block keeps the old scroll offset.
  values_ = values;
  isShown_ = true;
  build();
}

void BlockPanel::hide() {
  // Cleared before the focus is dropped, so an edit that ends because of it finds the panel closed
  // and endEditing stops before it touches the field or asks for a rebuild.
  isShown_ = false;
  context_.platform.input.setKeyboardFocus(nullptr);
  scope_.clear();
  group_.reset();
  // The next block's panel starts at its top, with its rows field in view.
  column_.reset();
}

std::vector<BlockPanel::Line> BlockPanel::lines() const {
  std::vector<Line> lines{{.field = PanelField::rows,
                           .label = "# of rows: ",
                           .fieldWidth = 200,
                           .text = std::to_string(values_.numRows())}};
  // The top field is row 1 of the block, which lies furthest back and has the highest number.
  for (const int row : values_.rowSeats.numbers()) {
    // With five rows, row 1 is labelled "Row 5" and row 5 "Row 1". `row` keeps the block's own
    // number, which is what accept is given.
    lines.push_back({.field = PanelField::seats,
                     .row = row,
                     .label = fmt::format("Row {} #seats", values_.numRows() + 1 - row),
                     .fieldWidth = 125,
                     .text = std::to_string(values_.rowSeats[row])});
  }
  lines.push_back({.field = PanelField::difficulty,
                   .label = "Difficulty",
                   .fieldWidth = 125,
                   .text = std::to_string(values_.difficulty)});
  lines.push_back({.field = PanelField::rotation,
                   .label = "Rotation",
                   .fieldWidth = 175,
                   .text = formatRotation(values_.rot)});
  lines.push_back({.field = PanelField::section,
                   .label = "Section",
                   .fieldWidth = 125,
                   .text = values_.section});
  return lines;
}

void BlockPanel::build() {
  const VisibleArea& screen = context_.screen;
  const double width = panelWidth(screen);
  // Must be read before group_ is replaced, since the column belongs to the old group. A rebuild
  // can then leave the column where the user had scrolled it.
  const double scroll = column_ ? column_->offset() : 0;
  context_.platform.input.setKeyboardFocus(nullptr);
  scope_.clear();
  group_ = parent_.add<Group>({.name = "blockPanel"});

  const double top = screen.minVisY + top_;
  const auto background = group_->add<Rect>({.size = {width, screen.maxVisY - top},
                                             .position = {screen.maxVisX, top},
                                             .anchor = {1, 0},
                                             .color = panelColor});
  background->blockTouches();
  background->onTap([](const TapEvent&) { return true; });
  group_->add<Text>({.text = fmt::format("Group {}", values_.polynum),
                     .fontSize = labelSize,
                     .position = {screen.maxVisX - titleInset, top + titleTop},
                     .anchor = {1, 0.5},
                     .color = ink});

  column_ = group_->add<ScrollView>({.scheduler = context_.scheduler,
                                     .size = {width, screen.maxVisY - top - columnTop},
                                     .position = {screen.maxVisX, top + columnTop},
                                     .anchor = {1, 0},
                                     .bottomPadding = buttonStep});
  double y = firstLine;
  for (const Line& line : lines()) {
    addLine(line, y);
    y += lineStep;
  }
  // The loop leaves y one step past the last field. Five rows make nine lines, the last at 130 + 8
  // * 125 = 1130, so the first button lies at 1330 and the fourth at 1930.
  addButtons(y - lineStep + buttonStep);
  // Fewer rows make a shorter column, so the old offset is held at or above the new minimum.
  column_->scrollTo(std::max(scroll, column_->minOffset()));
}

void BlockPanel::addLine(const Line& line, double y) {
  Group& column = column_->content();
  const double width = panelWidth(context_.screen);
  column.add<Text>({.text = line.label,
                    .fontSize = labelSize,
                    .position = {width - labelInset, y},
                    .color = ink});
  // The x position is a field's centre, set back by half its width so that fields of different
  // widths line up on the right. In a panel 800 wide, a field of 200 is centred at 690 and one of
  // 125 at 727.5, and both end at 790.
  auto field = column.add<TextField>({.input = &context_.platform.input,
                                      .scheduler = &context_.scheduler,
                                      .size = {line.fieldWidth, fieldHeight},
                                      .position = {width - fieldMargin - line.fieldWidth / 2, y},
                                      .text = line.text,
                                      .isNumeric = line.field != PanelField::section,
                                      .maxLength = 12});
  // Seat fields share one PanelField value, so the row tells their names apart.
  field->name = line.field == PanelField::seats
                    ? fmt::format("seatsField{}", line.row)
                    : fmt::format("field{}", static_cast<int>(line.field));
  // What the field held as its editing began, to give back if what it ends with is no good.
  auto before = std::make_shared<std::string>(line.text);
  // `line` is captured by value because the list it comes from is gone once build returns.
  // `before` is shared because one call of the handler stores the text and a later one reads it.
  field->onEdit = [this, line, input = field.get(), before](TextField::Phase phase) {
    if (phase == TextField::Phase::began) {
      *before = input->text();
    } else if (phase == TextField::Phase::submitted) {
      // Takes no text here: that is left to the ended phase, so a submitted value is not accepted
      // a second time.
      context_.platform.input.setKeyboardFocus(nullptr);
    } else if (phase == TextField::Phase::ended) {
      endEditing(line.field, line.row, *input, *before);
    }
  };
}

void BlockPanel::endEditing(PanelField field, int row, TextField& input,
                            const std::string& before) {
  // accept gets the old text too and returns what the field is to show, which may be neither the
  // old text nor quite what was typed.
  const std::string shown = values_.accept(field, row, input.text(), before);
  // Another block's tap may have closed the panel on the way.
  if (!isShown_) return;
  // The row count decides which lines exist. Other fields, and a row count that came out as it
  // was, need just their text set.
  if (field == PanelField::rows && shown != before) {
    // Rebuilt after this event, as the field that ends is one of those replaced.
    scope_.after(0ms, [this] { build(); });
    return;
  }
  input.setText(shown);
}

void BlockPanel::addButtons(double y) {
  Group& column = column_->content();
  const double centerX = panelWidth(context_.screen) / 2;
  const bool canSave = values_.canSave();
  // Paired by position with `taps`, and the loop below counts to 4. A new button needs an entry in
  // both arrays and a higher limit.
  const PanelButton buttons[] = {
      {"OK", 75, canSave ? green : red, canSave ? Color::white() : greyInk},
      {"Copy", 60, blue, Color::white()},
      {"Flip", 75, blue, Color::white()},
      {"Delete", 75, red, Color::white()}};
  const std::function<void()> taps[] = {[this] {
                                          // Asked again at the tap, as fields may have been edited
                                          // since the button was made.
                                          if (values_.canSave()) actions_.ok(values_);
                                        },
                                        [this] { actions_.copy(values_.polynum); },
                                        [this] { actions_.flip(values_.polynum); },
                                        [this] { actions_.remove(values_.polynum); }};
  for (int k = 0; k < 4; ++k) {
    const PanelButton& button = buttons[k];
    auto plate = column.add<Rect>({.size = buttonSize,
                                   .position = {centerX, y},
                                   .color = button.color,
                                   .cornerRadius = buttonRadius});
    plate->name = button.label;
    // `tap` is copied into the handler because `taps` ends with this method.
    plate->onTap([this, tap = taps[k]](const TapEvent&) {
      // Leave the handler before the panel that holds it goes.
      scope_.after(0ms, tap);
      return true;
    });
    column.add<Text>({.text = button.label,
                      .fontSize = button.fontSize,
                      .position = {centerX, y},
                      .color = button.textColor});
    y += buttonStep;
  }
}

}  // namespace vantoro
