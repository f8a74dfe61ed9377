/*
 * Brings the editor's blocks into their final order and form, writes three JSON files from them
 * and the figures, and flashes the outcome on the screen. Sorting, numbering and rounding change
 * the caller's own layout and must come first, since both the challenge patterns and the written
 * copy are made from the result.
 */
#include "venue/editor/layoutWriter.hpp"

#include <algorithm>
#include <cmath>

#include "platform/json/json.hpp"
#include "seating/challengePatterns.hpp"
#include "shared/storage/jsonHandler.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

constexpr const char* defaultCategory = "Zimra";
constexpr double messageInset = 25;

Json writeFigures(const Numbered<EditedFigure>& figures) {
  return Json::arrayOf(figures.numbers(), [&](int index) {
    const EditedFigure& figure = figures[index];
    return Json::object({{"x", figure.position.x},
                         {"y", figure.position.y},
                         {"frame", figure.frame},
                         {"index", index},
                         {"scale", figure.scale}});
  });
}

void flashMessage(Context& context, Scope& scope, const std::string& message, double lift) {
  const Vec2 corner{context.screen.minVisX, context.screen.minVisY};
  const auto text = context.stage.root().add<Text>({.text = message,
                                                    .fontSize = 75,
                                                    .position = corner + Vec2(messageInset, lift),
                                                    .anchor = {0, 1}});
  // Held by the transition, so that it goes with the scope too.
  scope.transition(
      text, {.alpha = 0, .time = 1s, .onComplete = [owner = std::make_shared<Owned<Text>>(text)] {
               owner->reset();
             }});
}

}  // namespace

bool saveEditData(Context& context, Scope& scope, Layout& blocks,
                  const Numbered<EditedFigure>& figures, const std::string& message,
                  double messageLift) {
  // Stable, so that blocks of one section keep their order among themselves: sections B, A, A
  // become A, A, B with the two A blocks as they stood. Blocks with an empty section come first.
  std::ranges::stable_sort(blocks, {}, &BlockLayout::section);
  for (const int number : blocks.numbers()) {
    blocks[number].index = number;
    // The layout file holds whole level units; a drag leaves fractions of one behind, which at
    // the editor's scales are less than a screen point.
    for (Vec2& corner : blocks[number].corners) {
      // Halves round away from zero, so 12.5 becomes 13 and -12.5 becomes -13. The blocks in the
      // editor move to the rounded corners too.
      corner = {std::round(corner.x), std::round(corner.y)};
    }
  }
  // The default category goes into a copy, so that it reaches the file while the editor's block
  // keeps its empty one.
  Layout written = blocks;
  for (BlockLayout& block : written) {
    if (block.category.empty()) block.category = defaultCategory;
  }

  const auto save = [&](const Json& document, const char* file) {
    return context.jsonHandler.saveDataNow(document, file, JsonHandler::IfEmpty::write);
  };
  // The files are written in this order, and the first failure ends the chain: when the layout
  // fails, the patterns have been written already and the scenery is not tried.
  const bool isSaved =
      save(writeChallengePatterns(defineBlockChallenges(blocks)), challengePatternsFile) &&
      save(writeLayout(written), layoutFile) &&
      save(writeFigures(figures), "sceneryCharacters.json");
  flashMessage(context, scope, isSaved ? message : "Not saved", messageLift);
  return isSaved;
}

}  // namespace vantoro
