// Checks the shipped bank of questions.

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "platform/device/device.hpp"
#include "platform/files/files.hpp"
#include "questions/questions.hpp"
#include "questions/text/panelLayout.hpp"
#include "questions/text/questionPanel.hpp"
#include "shared/widgets/view.hpp"
#include "support/savedGame.hpp"

namespace vantoro {
namespace {

// The reference points into the running game, so it must not outlive that game.
const QuestionList& boundList(GameDriver& game) {
  return game.modules().questions->questionManager.list();
}

TEST(QuestionContent, EverySeatHasAWellFormedQuestion) {
  ReadyGame game;
  const auto shipped = readQuestionList(
      Json::parseOrNull(game->files.read("questionsData_en.json", Directory::resources).value()));
  // The count comes from the venue's seating, so a seat added without a question fails here.
  const int seatCount = game.player().seating.venueSeatTotal();
  EXPECT_EQ(shipped.value().questions.size(), seatCount);

  std::set<std::string> texts;
  std::set<std::pair<std::string, double>> orderKeys;
  std::map<int, int> timesRight;
  std::map<std::string, std::vector<int>> rightInSeatOrder;
  for (int seat = 1; seat <= seatCount; ++seat) {
    const QuestionRecord* question = boundList(game).questionOf(seat);
    ASSERT_NE(question, nullptr) << "seat " << seat;
    SCOPED_TRACE(question->q);
    // A set drops duplicates, so two equal options would leave it one short.
    const std::set<std::string> answers(question->o.begin(), question->o.end());
    EXPECT_EQ(answers.size(), answersPerQuestion);
    EXPECT_FALSE(question->q.empty() || answers.contains(""));
    EXPECT_TRUE(texts.insert(question->q).second) << "asked twice";
    // The order number must be above 1 and unique within its category; the same number may recur
    // in another category.
    EXPECT_TRUE(question->n > 1 && orderKeys.emplace(question->cat, question->n).second);
    EXPECT_TRUE(question->version);
    ++timesRight[question->a];
    rightInSeatOrder[question->cat].push_back(question->a);
  }
  // Answers are never shuffled, so no letter may be a good guess, nor the next seat's letter.
  for (const auto& [answer, count] : timesRight) EXPECT_LT(count, 0.3 * seatCount) << answer;
  for (const auto& [block, answers] : rightInSeatOrder) {
    SCOPED_TRACE(block);
    // The share need not be whole. With four answers, 10 questions give 2.5 and allow 2 or 3 of
    // each letter, while 12 give 3 and allow 2 to 4.
    const double even = double(answers.size()) / answersPerQuestion;
    for (int answer = 1; answer <= answersPerQuestion; ++answer) {
      const auto count = std::ranges::count(answers, answer);
      EXPECT_TRUE(count >= std::ceil(even) - 1 && count <= std::floor(even) + 1)
          << count << " of " << letterOfAnswer(answer);
    }
    // Starts at index 2 because each step looks back two places; a block with fewer than three
    // questions skips the loop. The message names the first of the three, counted from 1: index 2
    // reports place 1.
    for (size_t seat = 2; seat < answers.size(); ++seat) {
      EXPECT_FALSE(answers[seat] == answers[seat - 1] && answers[seat] == answers[seat - 2])
          << "three in a row from place " << seat - 1;
    }
  }
}

TEST(QuestionContent, EveryTextFitsItsBoxOnEveryDevice) {
  std::vector<TestOptions> devices{{.window = Vec2(768, 1024)}, {.window = Vec2(540, 1200)}};
  for (const std::string& kind : Device::kinds()) devices.push_back({.device = kind});

  std::set<std::pair<long, long>> shapes;
  for (const TestOptions& device : devices) {
    ReadyGame game({}, device);
    const Context& context = game.context();
    // The turn sits in the loop's step, so it also happens when a shape is skipped below. A
    // television is measured one way round only.
    for (int side = 0; side < (context.screen.isTV ? 1 : 2); ++side, game.turn()) {
      // Sizes are rounded to whole units, and one already measured on another device is not laid
      // out again.
      if (!shapes.emplace(std::lround(context.screen.W), std::lround(context.screen.H)).second)
        continue;
      for (const int seat : boundList(game).questions.numbers()) {
        const QuestionRecord& question = boundList(game).questions[seat];
        // Declared before the panel, so the panel is destroyed first while its group still exists.
        const Owned<Group> group = context.stage.root().add<Group>();
        QuestionPanel panel(context, *group, question, categoryLabel(question.cat, seat));
        panel.layOut(PanelLayout::of(context));
        EXPECT_TRUE(panel.doTextsFit())
            << question.q << " at " << context.screen.W << " x " << context.screen.H;
      }
    }
  }
  // Keeps the test from passing on a handful of shapes if the device kinds shrink or too many
  // sizes coincide.
  EXPECT_GE(shapes.size(), 8);
}

}  // namespace
}  // namespace vantoro
