/*
 * Checks when covers count as showing and when host pop-ups are let in. The fixture gives each
 * test a new gate and scheduler; claims are laid through scopes on that scheduler, and the gate is
 * read back as they end. The gap between pop-ups is moved on by hand through advance, so it can be
 * checked to the millisecond.
 */
#include "shared/state/showingGate.hpp"

#include <gmock/gmock.h>

#include "platform/display/scope.hpp"

namespace vantoro {
namespace {

class ShowingGateTest : public testing::Test {
protected:
  Scheduler scheduler;
  ShowingGate gate;
};

TEST_F(ShowingGateTest, AClaimEndsWithItsScopeOrItsTask) {
  auto wheel = std::make_unique<Scope>(scheduler);
  Scope share(scheduler);
  gate.claim(*wheel, Cover::wheel);
  // A second claim of the same cover from the same scope must not outlive it: the one reset below
  // ends both.
  gate.claim(*wheel, Cover::wheel);
  const Task sharing = gate.claim(share, Cover::share);
  EXPECT_TRUE(gate.wheelExists());
  EXPECT_TRUE(gate.isLookingAtShare());
  EXPECT_FALSE(gate.hasInfoPopupOpen());

  sharing.cancel();
  EXPECT_FALSE(gate.isLookingAtShare());
  EXPECT_TRUE(gate.wheelExists());
  wheel.reset();
  EXPECT_FALSE(gate.wheelExists());
}

TEST_F(ShowingGateTest, TheQuestionPopUpNamesItsSeat) {
  Scope question(scheduler);
  EXPECT_EQ(gate.hasQuestionPopUpOpen(), std::nullopt);
  gate.claimQuestion(question, 42);
  EXPECT_EQ(gate.hasQuestionPopUpOpen(), 42);
  EXPECT_TRUE(gate.isShowing(Cover::questionPopup));
  question.clear();
  EXPECT_EQ(gate.hasQuestionPopUpOpen(), std::nullopt);
}

TEST_F(ShowingGateTest, AdmitsOneHostPopUpAtATimeWithAGapAndOnlyGreetingsOverTheSplash) {
  using enum InfoPopupKind;
  const auto admits = [this](std::optional<InfoPopupKind> kind, bool isSplashShowing = false) {
    return gate.admitsHostPopup(kind, isSplashShowing);
  };
  EXPECT_TRUE(admits(hint1));
  EXPECT_TRUE(admits(std::nullopt));
  for (const auto kind : {welcome1, welcome2}) EXPECT_TRUE(admits(kind, true));
  for (const auto kind : {std::optional(firstQuestion), std::optional<InfoPopupKind>()}) {
    EXPECT_FALSE(admits(kind, true));
  }

  auto open = std::make_unique<Scope>(scheduler);
  gate.claim(*open, Cover::hostPopup);
  EXPECT_FALSE(admits(welcome1));
  open.reset();
  gate.startGap();
  EXPECT_FALSE(admits(welcome1));
  // 499 ms of the 500 ms gap leave 1 ms, still enough to refuse. The next 50 ms overshoot the end,
  // and the remainder stops at 0 instead of going negative.
  gate.advance(499ms);
  EXPECT_EQ(gate.timeBetweenPopups(), 1ms);
  EXPECT_FALSE(admits(hint1));
  gate.advance(50ms);
  EXPECT_EQ(gate.timeBetweenPopups(), 0ms);
  EXPECT_TRUE(admits(hint1));
}

}  // namespace
}  // namespace vantoro
