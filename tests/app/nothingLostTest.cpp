// The whole game, started on saves that were cut short or damaged.

#include <gmock/gmock.h>

#include "platform/files/files.hpp"
#include "player/profile.hpp"
#include "player/shell.hpp"
#include "progression/progression.hpp"
#include "seating/unlockLimits.hpp"
#include "shared/state/questionState.hpp"
#include "shared/state/showingGate.hpp"
#include "shared/state/tutorialState.hpp"
#include "shared/storage/jsonHandler.hpp"
#include "shared/storage/passPhrase.hpp"
#include "support/ownedState.hpp"
#include "support/questionDriver.hpp"
#include "support/savedGame.hpp"
#include "support/stoppedDead.hpp"
#include "support/venueDriver.hpp"

namespace vantoro {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

Documents documentsOf(const GameDriver& game) {
  Documents documents;
  for (const std::string& file : game->files.list()) documents[file] = *game->files.read(file);
  return documents;
}

int credits(const GameDriver& game) {
  return game.player().consumableData.playerCredits;
}

bool isFilled(const GameDriver& game, const SeatRecord& seat) {
  return game.player().prevA[seat.number].isRight();
}

/// Runs until the open question has its outcome.
testing::AssertionResult waitForOutcome(GameDriver& game) {
  for (int step = 0; step < 3000; ++step) {
    const OpenQuestion* question = openQuestion(game);
    if (question == nullptr) return testing::AssertionFailure() << "no question is open";
    if (question->outcome() != QuestionOutcome::none) return testing::AssertionSuccess();
    game.step();
  }
  return testing::AssertionFailure() << "the question never ended";
}

/// Ends the open question as `outcome` says, the way a player would.
void endQuestion(GameDriver& game, QuestionOutcome outcome) {
  switch (outcome) {
    case QuestionOutcome::right: ASSERT_TRUE(chooseAnswer(game, rightAnswer(game))); break;
    case QuestionOutcome::wrong: ASSERT_TRUE(chooseAnswer(game, wrongAnswer(game))); break;
    case QuestionOutcome::left:
      ASSERT_TRUE(waitForCountdown(game));
      game.press("back");
      game.answerAlert("Exit");
      break;
    default: ASSERT_TRUE(waitForCountdown(game));  // and let the time run out
  }
  ASSERT_TRUE(waitForOutcome(game));
}

struct Streaks {
  int correctInARow = 0;
  int wrongInARow = 0;

  explicit Streaks(const GameDriver& game)
      : correctInARow(game.progress().counters.correctInARow),
        wrongInARow(game.progress().counters.wrongInARow) {}
  Streaks(int correct, int wrong) : correctInARow(correct), wrongInARow(wrong) {}

  friend bool operator==(const Streaks&, const Streaks&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Streaks& streaks) {
    return out << streaks.correctInARow << " right, " << streaks.wrongInARow << " wrong in a row";
  }
};

struct Ending {
  const char* name;
  QuestionOutcome outcome;
  int seat;
  /// What must follow from a right answer, however soon after it the game stopped.
  std::function<bool(GameDriver&)> hasFollowed = [](GameDriver&) { return true; };

  friend std::ostream& operator<<(std::ostream& out, const Ending& ending) {
    return out << ending.name;
  }
};

constexpr int lastChallengeSeat = 18;
constexpr int plainSeat = 13;

const Ending endings[] = {
    {"VenueOpens", QuestionOutcome::right, starterSeats,
     [](GameDriver& game) { return bool(game.player().progress().unlocks.unlockedBlocks[2]); }},
    {"BlockFills", QuestionOutcome::right, 16,
     [](GameDriver& game) { return game.context().showing.wheelExists(); }},
    {"ChallengeEnds", QuestionOutcome::right, lastChallengeSeat,
     [](GameDriver& game) {
       return !game.player().savedChalData.row && game.player().blocksFilled.dCC == 1;
     }},
    {"GameIsWon", QuestionOutcome::right, 360,
     [](GameDriver& game) { return game.player().progress().counters.hasShownWinScreen; }},
    {"WrongAnswer", QuestionOutcome::wrong, plainSeat},
    {"TimeOut", QuestionOutcome::timedOut, plainSeat},
    {"Leaving", QuestionOutcome::left, plainSeat},
};

class StoppedDead : public testing::TestWithParam<Ending> {};

// Whenever the game stops, the next start finds the seat as it was, or ended as played; a question
// that the stop cut short counts as wrong. Once the step of the verdict is over, the ending is on
// disk.
TEST_P(StoppedDead, AtEachFileOperationAroundTheEndOfAQuestion) {
  constexpr int creditsBefore = 500;
  const Ending& ending = GetParam();
  const int seat = ending.seat;
  const bool isRight = ending.outcome == QuestionOutcome::right;
  ReadyGame played(
      {.seatsFilled = seat - 1, .credits = creditsBefore, .adjust = [seat](Player& player) {
         progressOf(player).counters.correctInARow = 2;
         if (seat != lastChallengeSeat) return;
         player.savedChalData = {.seats = {seat - 1, seat}, .row = 1};
       }});

  const Streaks before(played);
  Documents atVerdict;
  std::vector<Documents> states = stopsDuring(played, [&] {
    ASSERT_TRUE(openSeat(played, seat));
    endQuestion(played, ending.outcome);
    atVerdict = documentsOf(played);
    played.run(3s);
  });
  const Streaks after(played);
  const Streaks cutShort(0, before.wrongInARow + 1);
  EXPECT_EQ(after, isRight                                    ? Streaks(before.correctInARow + 1, 0)
                   : ending.outcome == QuestionOutcome::wrong ? cutShort
                                                              : before);
  states.push_back(std::move(atVerdict));

  bool wasEnded = false;
  bool wasMarked = false;
  for (std::size_t stop = 0; stop < states.size(); ++stop) {
    const bool isSettled = stop + 2 >= states.size();  // at the verdict, and after the close
    SCOPED_TRACE(isSettled ? (stop + 1 == states.size() ? "at the verdict" : "after the close")
                           : std::to_string(stop));
    GameDriver game(startingOn(states[stop], played));
    ASSERT_TRUE(waitForVenue(game));
    EXPECT_THAT(game.logLines, Not(Contains(HasSubstr("cannot be read"))));

    const Player& player = game.player();
    const bool isAnswered = player.prevA[seat].isRight();
    const bool isEnded = isRight ? isAnswered : player.prevT.contains(seat);
    const bool isMarked = player.prevA[seat].count(Mark::wrong) > 0;
    EXPECT_EQ(isAnswered && !isRight, false);
    EXPECT_EQ(game.progress().scores.seatsFilled, seat - 1 + isAnswered);
    EXPECT_FALSE(game.context().question.currentlyActiveQuestion());
    if (stop + 1 < states.size()) {
      EXPECT_GE(isEnded, std::exchange(wasEnded, isEnded));
      EXPECT_GE(isMarked, std::exchange(wasMarked, isMarked));
    }
    expectCountersAgree(game);
    expectMilestonesAgree(game);
    EXPECT_GE(credits(game), creditsBefore - CreditData::creditsToAnswer);
    if (isAnswered) {
      EXPECT_FALSE(player.prevT.contains(seat));
      EXPECT_TRUE(ending.hasFollowed(game));
    } else {
      EXPECT_EQ(credits(game) % CreditData::creditsToAnswer, 0) << "refunded";
    }

    const Streaks streaks(game);
    if (isSettled) {
      EXPECT_TRUE(isEnded);
      EXPECT_EQ(isMarked, ending.outcome == QuestionOutcome::wrong);
      EXPECT_EQ(streaks, after);
    } else {
      EXPECT_THAT(streaks, testing::AnyOf(before, after, cutShort));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(NothingLost, StoppedDead, testing::ValuesIn(endings),
                         testing::PrintToStringParamName());

// The verdict comes a second after the tap. A stop meanwhile keeps the answer chosen, and the next
// start gives its verdict as a suspend at that moment does: the seat filled with its refund, or
// marked and locked.
TEST(NothingLost, AnAnswerChosenJustBeforeAStopHasItsVerdictAtTheNextStart) {
  for (const bool isRight : {true, false}) {
    SCOPED_TRACE(isRight ? "right" : "wrong");
    struct Outcome {
      bool isFilled;
      bool isMarked;
      bool isLocked;
      int credits;
    };
    const auto play = [&](const std::function<void(GameDriver&)>& stop) {
      ReadyGame game({.seatsFilled = plainSeat - 1, .credits = 500});
      EXPECT_TRUE(openSeat(game, plainSeat));
      const int answer = isRight ? rightAnswer(game) : wrongAnswer(game);
      EXPECT_TRUE(chooseAnswer(game, answer));
      game.run(500ms);
      EXPECT_EQ(openQuestion(game)->outcome(), QuestionOutcome::none);
      stop(game);
      EXPECT_TRUE(waitForVenue(game));
      game.run(3s);
      expectCountersAgree(game);
      const Player& player = game.player();
      return Outcome{.isFilled = player.prevA[plainSeat].isRight(),
                     .isMarked = player.prevA[plainSeat][answer] == Mark::wrong,
                     .isLocked = player.prevT.contains(plainSeat),
                     .credits = credits(game)};
    };
    const Outcome suspended = play([](GameDriver& game) { game.suspendFor(1min); });
    const Outcome stopped = play([](GameDriver& game) { game.crashAndRestart(1min); });
    EXPECT_EQ(suspended.isFilled, isRight);
    EXPECT_EQ(suspended.isMarked || suspended.isLocked, !isRight);
    EXPECT_EQ(isRight, suspended.credits > 500 - CreditData::creditsToAnswer);
    EXPECT_EQ(stopped.isFilled, suspended.isFilled);
    EXPECT_EQ(stopped.isMarked, suspended.isMarked);
    EXPECT_EQ(stopped.isLocked, suspended.isLocked);
    EXPECT_EQ(stopped.credits, suspended.credits);
  }
}

// What a frame asks to save is written at its end, each file once, however many changes ask for it,
// as the two achievements of a fast answer do; the stops above still find each save in order.
TEST(NothingLost, AnAnswerThatEarnsTwoAchievementsReplacesEachFileOnceAFrame) {
  ReadyGame game({.seatsFilled = 20});
  ASSERT_TRUE(openSeat(game, 21));
  ASSERT_TRUE(chooseAnswer(game, rightAnswer(game)));
  std::multiset<std::string> frame;
  game->files.permit = [&](const FileOperation& operation) {
    frame.emplace(operation.name);
    return true;
  };
  for (int step = 0; step < 600 && openQuestion(game) != nullptr; ++step) {
    frame.clear();
    game.step();
    for (const std::string& file : frame) EXPECT_EQ(frame.count(file), 1) << file;
  }
  game->files.permit = nullptr;
  EXPECT_TRUE(isFilled(game, game.player().seating.seat(21)));
  EXPECT_THAT(
      game.player().blocksFilled.specials,
      testing::IsSupersetOf({SpecialAchievement::speedAnswer1, SpecialAchievement::speedAnswer2}));
}

/// What the player holds of what rewards give, and the wheel's prizes that the history tells of.
struct Holdings {
  int credits = 0;
  int instantWins = 0;
  int fiftyfifties = 0;
  std::vector<int> wheelLines;  ///< The history's ids of the wedges won.

  friend bool operator==(const Holdings&, const Holdings&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Holdings& held) {
    return out << held.credits << " credits, " << held.instantWins << " instant wins, "
               << held.fiftyfifties << " fifty-fifties, " << held.wheelLines.size() << " spins";
  }
};

constexpr int creditsPerEgg = 50;

/// An egg that is still to be found counts as the credits that it holds.
Holdings holdings(const GameDriver& game) {
  const ConsumableData& held = game.player().consumableData;
  const int eggs = static_cast<int>(std::ssize(game.player().progress().days.easterEggs));
  Holdings holdings{held.playerCredits + creditsPerEgg * eggs, held.instantWins, held.fiftyfifties};
  for (const HistoryEvent& event : game.player().playerHistory) {
    if (event.type == HistoryEventType::wheelPrize) holdings.wheelLines.push_back(*event.id);
  }
  return holdings;
}

/// `before` with what the spin told of by the history's last wheel line paid on top, by the
/// wheel's own table: wedges 3 and 6 are told as 6.
Holdings withSpinPaid(Holdings before, const Holdings& after) {
  if (after.wheelLines.size() != before.wheelLines.size() + 1) return before;
  const int id = after.wheelLines.back();
  const std::map<int, Holdings> prizes{{1, {}},
                                       {2, {.credits = 300}},
                                       {4, {.credits = 400}},
                                       {5, {.instantWins = 2}},
                                       {6, {.credits = 200}},
                                       {7, {.fiftyfifties = 4}},
                                       {8, {.credits = 500}}};
  const Holdings& prize = prizes.at(id);
  before.credits += prize.credits;
  before.instantWins += prize.instantWins;
  before.fiftyfifties += prize.fiftyfifties;
  before.wheelLines.push_back(id);
  return before;
}

void spinWheel(GameDriver& game) {
  const Vec2 hub = game.find("wheelDisc")->localToContent();
  game.drag(hub + Vec2{800, -500}, hub + Vec2{800, 500}, 200ms);
}

/// Plays on until every reward has reached the energy bar: the host is heard out, a wheel that is
/// due is spun and its result taken, and cans are left to collect themselves.
void playUntilPaid(GameDriver& game) {
  const EnergyState& energy = game.player().energy.state();
  const auto isPaid = [&] {
    return !game.context().showing.hasInfoPopupOpen() && !game.context().showing.wheelExists() &&
           energy.creditsWaiting.empty() && !game.player().consumableData.wheelSpin &&
           energy.rowRewardSize.value_or(0) == 0 &&
           game.modules().progression->bonusItem.outstandingCredits() == 0;
  };
  game.run(3s);  // For the venue to come back and pay.
  for (int second = 0; second < 120 && !isPaid(); ++second) {
    game.run(1s);
    if (game.context().showing.hasInfoPopupOpen()) {
      EXPECT_TRUE(closeHostPopup(game));
    } else if (game.find("wheelResult")) {
      game.tap("wheelResult");
    } else if (game.find("wheelDisc") && second % 30 == 0) {
      spinWheel(game);
    }
  }
  EXPECT_TRUE(isPaid()) << game.describe();
}

struct Reward {
  const char* name;
  SavedGame save;
  /// Up to the moment that the game starts to pay.
  std::function<void(GameDriver&)> earn;
  /// What it pays; none for as much as a game that is not stopped pays.
  std::optional<int> credits;
  bool isWheel = false;
  /// What the player must do for it to pay.
  std::function<void(GameDriver&)> collect = [](GameDriver&) {};
  /// For one that the player earns in `collect`: whether a stop came late enough to keep it.
  std::function<bool(const GameDriver&)> isKept = [](const GameDriver&) { return true; };

  friend std::ostream& operator<<(std::ostream& out, const Reward& reward) {
    return out << reward.name;
  }
};

std::function<void(GameDriver&)> answeringRight(int seat) {
  return [seat](GameDriver& game) {
    ASSERT_TRUE(openSeat(game, seat));
    ASSERT_TRUE(answerRight(game));
  };
}

constexpr int creditsBeforeReward = 1000;

const Reward rewards[] = {
    {"ARow", {.seatsFilled = 7, .credits = creditsBeforeReward}, answeringRight(8), 40},
    {"TheFirstRowThatTheHostExplains",
     {.seatsFilled = 3,
      .credits = creditsBeforeReward,
      .adjust = [](Player& player) { player.explained(TutorialFlag::hasExplainedFillRow, false); }},
     answeringRight(4),
     40},
    {"AChallenge",
     {.seatsFilled = lastChallengeSeat - 1,
      .credits = creditsBeforeReward,
      .adjust =
          [](Player& player) {
            player.savedChalData = {.seats = {lastChallengeSeat - 1, lastChallengeSeat}, .row = 1};
          }},
     answeringRight(lastChallengeSeat),
     500},
    {"ABlockAndItsWheel",
     {.seatsFilled = 15, .credits = creditsBeforeReward},
     answeringRight(16),
     40,
     true},
    {"AnEasterEgg",
     {.seatsFilled = 20,
      .credits = creditsBeforeReward,
      .adjust = [](Player& player) { daysOf(player).easterEggs = {2}; }},
     [](GameDriver& game) {
       const auto page = game->stage.root().add<Group>();
       game.modules().progression->bonusItem.makeEggs(2, page, Vec2{300, 1200});
       game.run(2s);
     },
     0,
     false,
     [](GameDriver& game) {
       game.tap(Vec2{300, 1200});
     }},
    // The first day's bonus, and the new day's two eggs.
    {"TheDailyBonus",
     {.seatsFilled = 20, .credits = creditsBeforeReward},
     playUntilPaid,
     50 + 2 * creditsPerEgg,
     false,
     [](GameDriver& game) { game.suspendFor(24h); }},
    {"TheRefundOfARightAnswer",
     {.seatsFilled = 20, .credits = creditsBeforeReward},
     [](GameDriver& game) {
       ASSERT_TRUE(openSeat(game, 21));
       ASSERT_TRUE(waitForCountdown(game));
     },
     std::nullopt,
     false,
     [](GameDriver& game) {
       ASSERT_TRUE(chooseAnswer(game, rightAnswer(game)));
       ASSERT_TRUE(waitForQuestionToClose(game));
     },
     [](const GameDriver& game) { return game.player().prevA[21].isRight(); }},
};

class RewardStoppedDead : public testing::TestWithParam<Reward> {};

// From the moment that a reward starts to pay until its cans have landed, and again after the
// restart has paid: what the player was shown is paid once.
TEST_P(RewardStoppedDead, IsPaidOnceWhereverTheGameStops) {
  const Reward& reward = GetParam();
  ReadyGame played(reward.save);
  reward.earn(played);
  const Holdings unpaid = holdings(played);
  Holdings before = unpaid;
  before.credits += reward.credits.value_or(0);

  const std::vector<Documents> states = stopsDuring(played, [&] {
    reward.collect(played);
    playUntilPaid(played);
  });
  if (!reward.credits) {
    EXPECT_GT(holdings(played).credits, before.credits);
    before = holdings(played);
  }
  ASSERT_EQ(holdings(played), reward.isWheel ? withSpinPaid(before, holdings(played)) : before);
  for (int stop = 0; const Documents& state : states) {
    SCOPED_TRACE(stop++);
    GameDriver game(startingOn(state, played));
    ASSERT_TRUE(waitForVenue(game));
    playUntilPaid(game);
    const Holdings paid = holdings(game);
    if (!reward.isKept(game)) {
      ASSERT_EQ(paid, unpaid);
      continue;
    }
    ASSERT_EQ(paid, reward.isWheel ? withSpinPaid(before, paid) : before);

    game.crashAndRestart();
    ASSERT_TRUE(waitForVenue(game));
    playUntilPaid(game);
    ASSERT_EQ(holdings(game), paid) << "after a second stop";
  }
}

INSTANTIATE_TEST_SUITE_P(NothingLost, RewardStoppedDead, testing::ValuesIn(rewards),
                         testing::PrintToStringParamName());

class RewardLeftInOrder : public testing::TestWithParam<Reward> {};

// Left on the way out, or from the background, while the reward is on its way: what it carried is
// credited then, and the next start pays nothing of it again.
TEST_P(RewardLeftInOrder, IsPaidOnce) {
  const Reward& reward = GetParam();
  std::optional<int> credits = reward.credits;
  if (!credits) {
    ReadyGame played(reward.save);
    reward.earn(played);
    const int unpaid = holdings(played).credits;
    reward.collect(played);
    playUntilPaid(played);
    credits = holdings(played).credits - unpaid;
  }
  for (const bool isSuspended : {false, true}) {
    for (const Milliseconds delay : {0ms, 1000ms}) {
      SCOPED_TRACE(testing::Message() << (isSuspended ? "suspended" : "exited") << " after "
                                      << delay.count() << " ms");
      ReadyGame game(reward.save);
      reward.earn(game);
      Holdings before = holdings(game);
      before.credits += *credits;
      reward.collect(game);
      game.run(delay);
      if (isSuspended) {
        game.suspend();  // A suspended game may be ended without another word.
        game.crashAndRestart();
      } else {
        game.restart();
      }
      ASSERT_TRUE(waitForVenue(game));
      playUntilPaid(game);
      const Holdings paid = holdings(game);
      EXPECT_EQ(paid, reward.isWheel ? withSpinPaid(before, paid) : before);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(NothingLost, RewardLeftInOrder, testing::ValuesIn(rewards),
                         testing::PrintToStringParamName());

TEST(NothingLost, AnAnswerJustChosenStandsBehindTheCoverOfASuspend) {
  for (const bool isRight : {true, false}) {
    SCOPED_TRACE(isRight ? "right" : "wrong");
    ReadyGame game({.seatsFilled = 12});
    game.modules().shell.setShouldShowSplash(true);
    ASSERT_TRUE(openSeat(game, 13));
    const int answer = isRight ? rightAnswer(game) : wrongAnswer(game);
    ASSERT_TRUE(chooseAnswer(game, answer));
    game.suspend();
    game.crashAndRestart();
    ASSERT_TRUE(waitForVenue(game));
    EXPECT_EQ(game.progress().scores.seatsFilled, isRight ? 13 : 12);
    EXPECT_EQ(game.player().prevA[13][answer], isRight ? Mark::right : Mark::wrong);
    EXPECT_EQ(game.player().prevT.contains(13), !isRight);
    EXPECT_EQ(game.progress().counters.wrongInARow, isRight ? 0 : 1);
  }
}

TEST(NothingLost, AFullDiskKeepsTheLastGoodSaveAndPlayGoesOn) {
  ReadyGame game({.seatsFilled = 16});
  const Documents lastGood = documentsOf(game);
  game.limitFileOperations(0);
  ASSERT_TRUE(openSeat(game, 17));
  ASSERT_TRUE(answerRight(game));
  game.suspendFor(1min);
  ASSERT_TRUE(waitForSeats(game));
  EXPECT_EQ(game.progress().scores.seatsFilled, 17);
  EXPECT_EQ(documentsOf(game), lastGood);
  EXPECT_THAT(game.logLines, Contains("prevAnswers.json could not be saved."));

  // Once there is room again, the next save holds all that was played meanwhile.
  game.limitFileOperations(std::nullopt);
  game.restart();
  game.limitFileOperations(0);
  ASSERT_TRUE(openSeat(game, 18));
  EXPECT_EQ(game.progress().scores.seatsFilled, 17);
  expectCountersAgree(game);
  expectMilestonesAgree(game);
}

/// A player with something in every file.
SavedGame wellUnderWay(EpochTime now) {
  return {.seatsFilled = 20, .credits = 450, .adjust = [now](Player& player) {
            player.prevA[30][2] = Mark::wrong;
            player.prevT[30] = now;
            player.creditData.maxCreds200 = true;
            player.blocksFilled.dCC = 2;
            player.askedSeats["A"] = player.seating.seat(29).name;
            player.savedChalData = {.seats = {25, 26}, .row = 2};
            player.friendsHistory = {{.type = HistoryEventType::cameBack, .string = " is back"}};
            progressOf(player).counters.numOfIWinsUsed = 3;
            player.setSetting(Setting::canPlayAudio, false);
          }};
}

/// `lost` names the file whose own contents are not expected back.
void expectWellUnderWay(const GameDriver& game, std::string_view lost) {
  const Player& player = game.player();
  const std::multimap<std::string_view, bool> isKept{
      {answersFile,
       player.progress().scores.seatsFilled == 20 && player.prevA[30][2] == Mark::wrong},
      {lockTimesFile, player.prevT.contains(30)},
      {creditDataFile, player.creditData.maxCreds200},
      {consumableDataFile, credits(game) == 450},
      {blocksFilledFile, player.blocksFilled.dCC == 2},
      {askedSeatsFile, player.askedSeats.size() == 1},
      {savedChalDataFile, player.savedChalData.row == 2},
      {friendsHistoryFile, player.friendsHistory.size() == 1},
      {playerHistoryFile, !player.playerHistory.empty()},
      {profileFile, player.progress().counters.numOfIWinsUsed == 3},
      {"what two files hold", !game.context().tutorial.isFirstStartup &&
                                  !player.settings().canPlayAudio &&
                                  player.progress().unlocks.unlockedBlocks[2] &&
                                  player.progress().unlocks.pembleSeats.size() == 1 &&
                                  player.blocksFilled.blocks.contains(1)},
      // With the record of a reward lost, the reward is given again.
      {blocksFilledFile, !game.modules().progression->wheel.wheelIsShowing()},
      // The rows' rewards are told again by the answers.
      {"no row paid again", game.modules().progression->bonusItem.outstandingCredits() == 0},
  };
  for (const auto& [file, kept] : isKept) EXPECT_TRUE(kept || file == lost) << file;
}

/// The same keys and lengths, with every value of another type.
Json withWrongTypes(const Json& value) {
  if (value.isArray()) return Json::arrayOf(value.items(), withWrongTypes);
  if (!value.isObject())
    return value.isString() ? Json::array({-1e300}) : Json::object({{"x", "y"}});
  Json spoilt = Json::object();
  for (const auto& [key, member] : value.members()) spoilt.set(key, withWrongTypes(member));
  return spoilt;
}

/// The file's contents after the damage. Wrong types are enciphered as the file was.
std::string damaged(GameDriver& game, const std::string& file, std::string_view damage) {
  const std::string good = game->files.read(file).value_or("");
  if (damage == "Truncated") return good.substr(0, good.size() / 2);
  if (damage == "Garbage") return "\xff\x01{[garbage";

  JsonHandler& store = game.context().jsonHandler;
  const Json document = store.loadFile(file);
  const Json otherShape =
      Json::parseOrNull(document.isArray() ? R"({"1": "x", "2": {}, "99999999": [1]})"
                                           : R"([null, "x", {"a": []}, [[], "y"], -1e300])");
  store.saveData(damage == "WrongShape" ? otherShape : withWrongTypes(document), file,
                 JsonHandler::IfEmpty::write);
  const std::string spoilt = *game->files.read(file);
  EXPECT_TRUE(game->files.write(file, good));
  return spoilt;
}

// On a full disk, with the writes queued as the game has them, every file keeps its last good copy,
// and the saves are tried again until they are written, with nothing more asked of the player.
TEST(NothingLost, OnAFullDiskTheLastGoodCopyStaysAndTheSavesAreTriedAgain) {
  ReadyGame game({.seatsFilled = plainSeat - 1}, {.queuesWrites = true});
  game.limitFileOperations(0);
  ASSERT_TRUE(openSeat(game, plainSeat));
  ASSERT_TRUE(answerRight(game));
  game.run(3s);
  game->files.flush();
  EXPECT_THAT(game.logLines, Contains(HasSubstr("No space left on device")));
  const Documents whileFull = documentsOnDisk(game);
  game.limitFileOperations(std::nullopt);
  game.run(6s);
  game->files.flush();
  const Documents afterwards = documentsOnDisk(game);

  for (const auto& [documents, isSaved] :
       {std::pair(whileFull, false), std::pair(afterwards, true)}) {
    SCOPED_TRACE(isSaved ? "afterwards" : "while full");
    GameDriver restarted(startingOn(documents, game));
    ASSERT_TRUE(waitForVenue(restarted));
    EXPECT_THAT(restarted.logLines, Not(Contains(HasSubstr("cannot be read"))));
    EXPECT_EQ(isFilled(restarted, restarted.player().seating.seat(plainSeat)), isSaved);
    EXPECT_EQ(restarted.progress().scores.seatsFilled, plainSeat - 1 + int(isSaved));
    expectCountersAgree(restarted);
  }
}

/// Whether the damaged text is still in the file, or in a copy set aside beside it.
bool isKept(const GameDriver& game, const std::string& file, const std::string& text) {
  const std::string aside = file + ".unreadable";
  return std::ranges::any_of(game->files.list(), [&](const std::string& name) {
    return (name == file || name.starts_with(aside)) && game->files.read(name) == text;
  });
}

class OneFileDamaged : public testing::TestWithParam<std::string> {};

// A file that cannot be read is set aside before anything replaces it, whatever the game saves in
// its place, as a right answer and a suspend save nearly every file.
TEST_P(OneFileDamaged, TheGameStartsAndKeepsWhatTheOthersHold) {
  ReadyGame played(wellUnderWay(TestOptions().start));
  played.run(5s);
  played.suspend();
  Documents saved = documentsOf(played);
  for (const std::string_view file : {passPhraseFiles[0], std::string_view("questionsData_en.json"),
                                      std::string_view("blockChallenges.json")}) {
    ASSERT_TRUE(saved.contains(std::string(file))) << file;
  }
  // These come only from the network, or in other editions.
  std::vector<std::string> files{friendsScoresFile, friendsTimesFile, "catListDownload.json",
                                 "favourite_images.json"};
  for (const auto& [file, text] : saved) files.push_back(file);

  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    Documents documents = saved;
    const std::string damage = damaged(played, file, GetParam());
    documents[file] = damage;
    GameDriver game(startingOn(std::move(documents), played));
    ASSERT_TRUE(waitForVenue(game));
    game.run(4s);  // Past the reset of seats whose questions have changed.
    expectWellUnderWay(game, file);
    expectCountersAgree(game);
    EXPECT_EQ(game.player().totalQuestions(), 360);
    if (!game.context().showing.wheelExists()) {
      ASSERT_TRUE(openSeat(game, game.progress().scores.seatsFilled + 1));
      endQuestion(game, QuestionOutcome::right);
      game.run(4s);
    }
    game.suspend();
    // The two copies of the phrase mend each other; a document of the wrong shape is still read.
    const bool isPhrase = std::ranges::find(passPhraseFiles, file) != passPhraseFiles.end();
    const bool isUnreadable = GetParam() == "Truncated" || GetParam() == "Garbage";
    if (isUnreadable && !isPhrase) {
      EXPECT_TRUE(isKept(game, file, damage));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(NothingLost, OneFileDamaged,
                         testing::Values("Truncated", "Garbage", "WrongShape", "WrongTypes"),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace vantoro
