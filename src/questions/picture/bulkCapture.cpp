/*
 * Steps through the whole question list, one number a second, and saves a screenshot of each
 * question that isn't a placeholder. `start` covers the screen, copies the list and counts the
 * questions per category; a repeating task then calls `capture` for each number and `finish` after
 * the last. `group_` doubles as the sign of a run in progress, so `finish` has to reset it before
 * another can start.
 */
#include "questions/picture/bulkCapture.hpp"

#include <fmt/format.h>

#include "overlay/overlay.hpp"
#include "questions/bank/questionManager.hpp"
#include "questions/modules/questionModules.hpp"
#include "questions/modules/questionSharing.hpp"
#include "shared/state/showingGate.hpp"
#include "shared/widgets/screenBlocker.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

constexpr Milliseconds timePerQuestion = 1s;

/// A downloaded bank names the category, so nothing in it may lead to another directory.
std::string captureFileName(std::string category, int number) {
  // Bytes are compared unsigned: as negative chars, those of accented UTF-8 letters would fall
  // below the space and be replaced. "a/b" with number 3 gives "q_a_b_3.jpg".
  std::ranges::replace_if(
      category,
      [](unsigned char byte) { return byte < ' ' || byte == '/' || byte == '\\' || byte == ':'; },
      '_');
  return fmt::format("q_{}_{}.jpg", category, number);
}

}  // namespace

BulkCapture::BulkCapture(const QuestionModules& game, QuestionImageDataManager& pictures,
                         std::function<void(int)> onShow)
    : game_(game),
      pictures_(pictures),
      onShow_(std::move(onShow)),
      scope_(game.context.scheduler) {}

void BulkCapture::start() {
  if (group_ || game_.context.showing.hasQuestionPopUpOpen()) return;
  game_.overlay.menuOverlay.hideMenu();
  game_.overlay.notificationBubbles.hideBubbles();
  group_ = game_.context.stage.root().add<Group>({.name = "bulkCapture"});
  addScreenBlocker(game_.context, *group_);

  questions_ = game_.questionManager.list().questions;
  leftInCategory_.clear();
  for (const QuestionRecord& record : questions_) {
    if (!record.isPlaceholder()) ++leftInCategory_[record.cat];
  }
  // The extra tick is for `finish`: three questions take four ticks.
  scope_.every(
      timePerQuestion,
      [this, number = 0]() mutable { questions_.has(++number) ? capture(number) : finish(); },
      questions_.size() + 1);
}

void BulkCapture::capture(int number) {
  const Context& context = game_.context;
  const QuestionRecord& record = questions_[number];
  onShow_(number);
  // A placeholder still uses up its second, with the previous board left on screen.
  if (record.isPlaceholder()) return;

  if (!sharing_.isActive()) sharing_ = context.showing.claim(scope_, Cover::share);
  const auto layout = PictureLayout::computeLayout(context.screen.bounds());
  board_.emplace(game_, pictures_, *group_, layout, record, /*isForShow=*/true);
  // The frame lasts only until this function returns, which is enough because the screenshot is
  // taken at once.
  const ShareFrame frame(context, *group_, layout.shareFrame());
  game_.sharing.saveScreenShot(captureFileName(record.cat, leftInCategory_[record.cat]--));
}

void BulkCapture::finish() {
  // The board was built inside `group_`, so it goes first.
  board_.reset();
  group_.reset();
  sharing_.cancel();
  game_.overlay.menuOverlay.showMenu();
  game_.overlay.notificationBubbles.showBubbles();
}

}  // namespace vantoro
