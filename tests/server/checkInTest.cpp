#include <gmock/gmock.h>

#include <algorithm>

#include "app/modules/modules.hpp"
#include "app/modules/shellEvents.hpp"
#include "platform/alerts/alerts.hpp"
#include "platform/json/json.hpp"
#include "player/profile.hpp"
#include "player/shell.hpp"
#include "player/tables/creditData.hpp"
#include "server/game/remoteConnect.hpp"
#include "server/server.hpp"
#include "server/sync/answerCodes.hpp"
#include "shared/catalogue/phrases.hpp"
#include "shared/device/gameClock.hpp"
#include "shared/storage/jsonHandler.hpp"
#include "support/gameServerSaves.hpp"
#include "support/gameServerStandIn.hpp"
#include "support/questionDriver.hpp"
#include "support/savedGame.hpp"
#include "support/venueDriver.hpp"

namespace vantoro {
namespace {

using Kind = GameServerFault::Kind;
using testing::ElementsAreArray;

// The seeds below spell this ID out in raw JSON, so the two must change together.
constexpr const char* playerID = "17";

/// The files that a save from the server writes, in the order in which they were written.
std::vector<std::string> progressWrites(const std::vector<std::string>& writes) {
  static const std::vector<std::string> progress{"creditData.json",  "filledBlocks.json",
                                                 "prevAnswers.json", "prevTimes.json",
                                                 "unlockData.json",  "filledRows.json"};
  std::vector<std::string> found;
  for (const std::string& file : writes) {
    // Other files are dropped before the comparison with the last entry, so credits, profile,
    // credits gives one entry. A file that comes back after another listed one is entered again.
    if (std::ranges::count(progress, file) > 0 && (found.empty() || found.back() != file)) {
      found.push_back(file);
    }
  }
  return found;
}

struct CheckIn : testing::Test {
  // Player 17 is known to the server but has no save yet; a test that needs one seeds the player
  // again.
  CheckIn() {
    server.seed(Json::parseOrNull(
        R"({"players": [{"id": "17", "salt": "pepper-and-salt", "networkID": "gp-7"}]})"));
  }

  /// Starts on a second device while the server fails every registration, so that the test
  /// decides when the check-in succeeds.
  ReadyGame& startOffline(SavedGame save = {}) {
    // The fault must stand before the game exists, because the game makes its first attempt while
    // it starts. The listeners can only be added afterwards, so what is reported during
    // construction is not recorded.
    server.misbehave("createPlayer", {Kind::httpError, 503});
    // Replaces any log-in that the caller put into the save. Tests that need a different one build
    // a ReadyGame of their own.
    save.logIn = logInAsNetworkPlayer;
    game.emplace(save, TestOptions{.settings = server.settings()});
    game->scope().listen(game->modules().server.events.checkInFailedWith,
                         [this](const std::string& code) { codes.push_back(code); });
    game->scope().listen(game->modules().server.events.checkInStep,
                         [this](int step) { steps.push_back(step); });
    return *game;
  }

  /// The server's copy: the device's own, but better or worse in each kind.
  Json differingSave() {
    const Player& player = game->player();
    Json credits = writeCreditData(player.creditData);
    // The server lacks the raised cap and has the better rate, so for a device that has the cap
    // only a merge ends with both.
    credits.set("maxCreds300", false).set("creditRatex2", true);
    Json achievements = writeBlocksFilled(player.blocksFilled, player.seating.numBlocks());
    achievements.set("3", true);
    Json codes = Json::array();
    for (const AnswerMarks& marks : player.prevA) codes.append(answerCode(marks));
    Json answers = Json::array();
    for (int seat = 1; seat <= codes.size(); ++seat) {
      // Seat 20 becomes right and seat 21 gets a wrong first answer. Both lie beyond the 12 seats
      // filled by the tests that look at them, so they show whose answers were taken.
      answers.append(seat == 20 ? 4 : seat == 21 ? 9 : codes.item(seat).intOr(5));
    }
    // A hundred seconds is well inside the lockout, so the lock on seat 21 is still running when
    // the save is taken.
    const auto lockedAt = game->context().clock.utcSecond() - 100s;
    Json blocks = Json::array();
    for (const bool unlocked : player.progress().unlocks.unlockedBlocks) blocks.append(unlocked);
    Json reversed = Json::array();
    for (int block = 1; block <= blocks.size(); ++block) {
      // The blocks keep their order and their state, except that the last one is opened.
      reversed.append(block == blocks.size() || blocks.item(block).boolOr(false));
    }
    Json rows = Json::array();
    for (const FilledRow& row : player.filledRows) {
      // The size is read before the append, so 5 means the sixth row. It is marked as filled while
      // its count of remaining seats stays as it was.
      rows.append(Json::array({row.seatsRemaining,
                               rows.size() == 5 ? 1
                               : row.filled     ? 1
                                                : 0,
                               row.totalSeats}));
    }
    return Json::object(
        {{"creditData", credits},
         {"achievements", achievements},
         {"answers", answers},
         {"lockTimes", Json::object({{"21", lockedAt.time_since_epoch().count()}})},
         {"unlockData",
          Json::object({{"unlockedBlocks", reversed},
                        {"pembleSeats", Json::array({player.seating.venueSeatTotal()})},
                        {"purchasedImages", Json::array({false, true})}})},
         {"filledRows", rows}});
  }

  /// Gives the server its copy of player 17's save and lets the next check-in through.
  void letCheckInSucceed(const Json& save, int version) {
    Json seed = Json::parseOrNull(
        R"({"players": [{"id": "17", "salt": "pepper-and-salt", "networkID": "gp-7"}]})");
    Json player = seed["players"].item(1);
    player.set("save", save).set("saveVersion", version);
    // The save goes in before the fault is lifted, so that the first attempt let through already
    // finds it. An empty fault means normal service.
    server.seed(Json::object({{"players", Json::array({player})}}));
    server.misbehave("createPlayer", {});
  }

  const LoginState& login() const { return game->context().login; }

  // Declared before the game and so destroyed after it, because the game is set up to talk to this
  // server.
  GameServerStandIn server;
  // Empty until startOffline fills it, which a test may do once for each round of a loop.
  std::optional<ReadyGame> game;
  std::vector<std::string> codes;
  std::vector<int> steps;  ///< The splash's progress through each check-in.
};

TEST_F(CheckIn, AFirstCheckInRegistersThePlayerAndTakesNothing) {
  server.misbehave("createPlayer", {});
  ReadyGame fresh({.logIn =
                       [](LoginState& login) {
                         logInAsNetworkPlayer(login);
                         // This account matches no seeded player and has agreed on no version, so
                         // the server has to create a player for it.
                         login.gameNetwork.GPUserID = "gp-new";
                         login.account.serverSaveVersion = 0;
                       }},
                  {.settings = server.settings()});
  ASSERT_TRUE(fresh.runUntil([&] { return fresh.context().login.account.checkedInServer; }, 15s));
  const LoginState::Account& account = fresh.context().login.account;
  EXPECT_EQ(account.userID, "1001");
  EXPECT_TRUE(account.authenticated);
  EXPECT_EQ(account.device_count, "1");
  EXPECT_EQ(account.serverSaveVersion, 1) << "The server's save is the device's from now on.";
  EXPECT_EQ(fresh.alertText(), "");

  const auto calls = server.calls("createPlayer");
  ASSERT_EQ(calls.size(), 1U);
  EXPECT_EQ(calls[0].clear.at("authenticate"), "yes");
  EXPECT_EQ(calls[0].clear.at("realm"), "gameservices");
  EXPECT_EQ(Json::parseOrNull(calls[0].field("seat_data")).size(), fresh.player().prevA.size());
  // The server keeps the first save it is sent.
  EXPECT_EQ(server.data().players.at("1001").save["4"].size(), fresh.player().prevA.size());
  const auto& history = fresh.player().playerHistory;
  EXPECT_TRUE(std::ranges::any_of(history, [](const HistoryEvent& event) {
    return event.type == HistoryEventType::cameBack && event.hide;
  }));

  // Long enough for further rounds of the periodic check-in, had it gone on.
  fresh.run(30s);
  EXPECT_EQ(server.calls("createPlayer").size(), 1U)
      << "A check-in that succeeded is not repeated.";
}

// What one button should lead to. Keeping the device's save makes a new version, so 7 becomes 8,
// whereas the other two buttons adopt the server's number. After 255 comes 1 and not 0, since a
// device at 0 would take the server's save without a question.
struct ChoiceCase {
  int button;
  int version;  ///< Agreed afterwards.
  bool keepsDevicesCap;
  bool takesServersRate;
  bool takesServersAnswers;
  int serverVersion = 7;
};

TEST_F(CheckIn, ASecondDeviceChoosesBetweenItsSaveTheServersAndTheirMerge) {
  for (const ChoiceCase& c : {ChoiceCase{1, 8, true, false, false},
                              {2, 7, false, true, true},
                              {3, 7, true, true, true},
                              {1, 1, true, false, false, 255}}) {
    SCOPED_TRACE(testing::Message() << c.button << " after " << c.serverVersion);
    ReadyGame& device = startOffline({.seatsFilled = 12, .adjust = [](Player& player) {
                                        player.creditData.maxCreds300 = true;
                                      }});
    const Player& player = device.player();
    ASSERT_FALSE(player.prevA[20].isRight());
    letCheckInSucceed(differingSave(), c.serverVersion);
    const std::size_t writesBefore = device.documentWrites.size();
    steps.clear();

    ASSERT_TRUE(device.runUntil([&] { return !device.alertText().empty(); }, 15s));
    const std::size_t asked = server.calls("createPlayer").size();
    // Two more rounds of the periodic check-in would fall into this wait.
    device.run(25s);
    EXPECT_EQ(server.calls("createPlayer").size(), asked) << "One choice at a time.";
    device.answerAlert(c.button);
    // A save is taken at once.
    const std::vector<std::string> written(device.documentWrites.begin() + writesBefore,
                                           device.documentWrites.end());
    device.run(3s);

    EXPECT_TRUE(login().account.checkedInServer);
    EXPECT_THAT(steps, ElementsAreArray({7, 8, 9, 10, 11}));
    EXPECT_EQ(login().account.serverSaveVersion, c.version);
    EXPECT_EQ(player.creditData.maxCreds300, c.keepsDevicesCap);
    EXPECT_EQ(player.creditData.creditRatex2, c.takesServersRate);
    EXPECT_EQ(player.prevA[20].isRight(), c.takesServersAnswers);
    EXPECT_EQ(player.prevA[21][1] == Mark::wrong, c.takesServersAnswers);
    EXPECT_EQ(player.prevT.contains(21), c.takesServersAnswers);
    EXPECT_EQ(player.blocksFilled.blocks.contains(3), c.takesServersAnswers);
    const int lastSeat = player.seating.venueSeatTotal();
    EXPECT_EQ(std::ranges::count(player.progress().unlocks.pembleSeats, lastSeat) > 0,
              c.takesServersAnswers)
        << "The host sits where either side has her.";
    EXPECT_EQ(player.progress().unlocks.isUnlocked(player.seating.numBlocks()),
              c.takesServersAnswers)
        << "A block opens where either side has it open.";
    EXPECT_TRUE(player.progress().unlocks.purchasedImages.contains(2))
        << "Owned pictures join whatever is chosen.";

    if (c.takesServersAnswers) {
      // The energy account may write its file again once the credits have been taken.
      auto ordered = progressWrites(written);
      // Cuts off a further write of the credits after the seven expected entries. The bound keeps
      // a shorter list as it is, so that a missing write fails as such instead of being padded
      // with empty names.
      ordered.resize(std::min<std::size_t>(ordered.size(), 7));
      EXPECT_THAT(ordered,
                  ElementsAreArray({"unlockData.json", "prevAnswers.json", "prevTimes.json",
                                    "creditData.json", "filledBlocks.json", "unlockData.json",
                                    "filledRows.json"}));
    } else {
      // Owned pictures are joined even to the device's own save, and this is the file that holds
      // them.
      EXPECT_THAT(progressWrites(written), ElementsAreArray({"unlockData.json"}));
    }
    // What was taken is what a new start finds.
    device.restart();
    ASSERT_TRUE(waitForVenue(device));
    // Read through the device again and not through the reference that was taken before the
    // restart.
    EXPECT_EQ(device.player().prevA[20].isRight(), c.takesServersAnswers);
    EXPECT_EQ(device.context().login.account.serverSaveVersion, c.version);
    // Ends this game before the next round sets the server's fault again and starts another.
    game.reset();
  }
}

// A list of 30 answers says nothing about seat 40. Taking the server's save leaves that seat
// untried, whereas a merge counts it as answered right, and the question file tells which answer
// must then carry the mark.
TEST_F(CheckIn, AShortAnswerListLeavesTheSeatsBeyondItsEndUntriedOrMergesTheirRightAnswers) {
  for (const int button : {2, 3}) {
    SCOPED_TRACE(button);
    ReadyGame& device = startOffline({.seatsFilled = 12});
    const Player& player = device.player();
    constexpr int listed = 30;
    constexpr int beyond = 40;
    ASSERT_FALSE(player.prevA[beyond].isRight());
    Json save = differingSave();
    Json answers = Json::array();
    for (int seat = 1; seat <= listed; ++seat) answers.append(save["answers"].item(seat));
    save.set("answers", answers);
    letCheckInSucceed(save, 7);
    ASSERT_TRUE(device.runUntil([&] { return !device.alertText().empty(); }, 15s));
    device.answerAlert(button);

    const std::string file =
        "questionsData_" + std::string(toText(device.context().phrases.langInUse())) + ".json";
    const std::string letter =
        device.context().jsonHandler.loadFile(file)[std::to_string(beyond)]["a"].stringOr();
    ASSERT_EQ(letter.size(), 1U);
    const AnswerMarks& marks = player.prevA[beyond];
    if (button == 2) {
      EXPECT_FALSE(marks.isRight() || marks.isTried());
    } else {
      // Marks count from 1, so the letter C gives 'C' - 'A' + 1 = 3.
      EXPECT_EQ(marks[letter[0] - 'A' + 1], Mark::right);
    }
    game.reset();
  }
}

// With the social network out of reach the profile cannot be read again, so the check-in ends
// there, before the token's expiry is even looked at.
TEST_F(CheckIn, AnExpiredSocialTokenThatCannotBeReadAgainAsksNothingOfTheServer) {
  // The server would answer normally, so the empty list of calls at the end shows that the game
  // did not ask.
  server.misbehave("createPlayer", {});
  ReadyGame device({.logIn =
                        [](LoginState& login) {
                          login.account.userType = UserType::facebook;
                          login.account.hasLoggedIn = true;
                          login.account.userID = playerID;
                          login.social.facebookToken = "expired-token";
                          // A thousand seconds after the epoch, which is long past.
                          login.social.facebookExpiration = EpochTime(1000s);
                        }},
                   {.settings = server.settings()});
  // Leaves the explicit call below as the only source of steps.
  device.modules().shell.cancelPeriodicAuthentication();
  device.scope().listen(device.modules().server.events.checkInStep,
                        [this](int step) { steps.push_back(step); });
  // Set beforehand, so that the failure has something to clear.
  device.login().account.checkedInServer = true;
  int fails = 0;
  device.modules().server.remoteConnect->authenticate([&] { ++fails; }, {}, true);
  device.run(2s);
  EXPECT_EQ(fails, 1);
  EXPECT_THAT(steps, ElementsAreArray({7, 15}));
  EXPECT_FALSE(device.context().login.account.checkedInServer);
  EXPECT_TRUE(server.calls("createPlayer").empty());
}

// The profile keeps what the failure did to the log-in, so that a stop right after it loses
// nothing.
TEST_F(CheckIn, EachFaultEndsTheCheckInOnceAndWritesOnlyTheProfile) {
  struct Case {
    GameServerFault fault;
    std::string code;
    bool isRefused = false;
  };
  ReadyGame& device = startOffline();
  device.modules().shell.cancelPeriodicAuthentication();
  // Short, so that the game gives up on the answer held back in the late case well within the run
  // below.
  device.networkPatience = 50ms;
  device.run(12s);  // What the start and its failed check-in save.
  for (const Case& c : {Case{{Kind::closeWithoutAnswer}, "3"},
                        {{Kind::httpError, 500}, "3"},
                        {{Kind::unknownDevice}, "3"},
                        {{}, "3", true},
                        {{Kind::garbage}, "5"},
                        {{Kind::wrongTypes}, "5"},
                        {{Kind::late}, "2"}}) {
    SCOPED_TRACE(static_cast<int>(c.fault.kind));
    // Both are set in every round, so that neither a fault nor a refusal carries over from the one
    // before. The refused case has no fault of its own.
    server.misbehave("createPlayer", c.fault);
    server.refuseConnections(c.isRefused);
    codes.clear();
    steps.clear();
    int fails = 0;
    int dones = 0;
    const std::size_t writesBefore = device.documentWrites.size();
    device.modules().server.remoteConnect->authenticate([&] { ++fails; }, [&] { ++dones; }, true);
    // Asked before the first attempt has had time to end, so this call joins it: both fail
    // callbacks run, but a single code and a single series of steps are reported.
    device.modules().server.remoteConnect->authenticate([&] { ++fails; }, [&] { ++dones; }, true);
    device.run(9s);
    // The held answer arrives after the check-in has already failed. It must neither complete that
    // check-in nor fail it a second time.
    server.releaseLate();
    device.run(2s);
    server.refuseConnections(false);

    EXPECT_EQ(fails, 2) << "Both callers hear of the one attempt.";
    EXPECT_EQ(dones, 0);
    EXPECT_THAT(codes, ElementsAreArray({c.code}));
    EXPECT_THAT(steps, ElementsAreArray({7, 8, 13}));
    EXPECT_FALSE(login().account.checkedInServer);
    EXPECT_FALSE(login().account.authenticated);
    // Each also accepts an empty list, so it proves that nothing else was written but not that the
    // profile was. The file itself is therefore read below.
    EXPECT_THAT(
        std::vector(device.documentWrites.begin() + writesBefore, device.documentWrites.end()),
        testing::Each(std::string(profileFile)));
    const Json saved = device.context().jsonHandler.loadFile(profileFile);
    // The fallback is the value that fails the check, so a missing key is noticed too.
    EXPECT_FALSE(saved["authenticated"].boolOr(true));
    EXPECT_EQ(saved["hasLoggedIn"].boolOr(false), login().account.hasLoggedIn);
    EXPECT_EQ(saved["returnAfterFail"].intOr(-1), login().account.returnAfterFail);
  }
}

// The server's copy locks the seat whose question is open, as a wrong answer on another device
// would; the answer that the player gives then still counts.
TEST_F(CheckIn, AnAnswerGivenAfterACheckInLockedItsSeatStillCounts) {
  for (const bool isRight : {true, false}) {
    SCOPED_TRACE(isRight ? "right" : "wrong");
    ReadyGame& device = startOffline({.seatsFilled = 12});
    ASSERT_TRUE(openSeat(device, 13));
    Json save = differingSave();
    const EpochTime now = device.context().clock.utcSecond();
    // Replaces the lock on seat 21 with one on the seat whose question is open, dated to this very
    // second.
    save.set("lockTimes", Json::object({{"13", now.time_since_epoch().count()}}));
    // Version 3 is the one this device already holds, so the server's save is taken without an
    // alert.
    letCheckInSucceed(save, 3);
    ASSERT_TRUE(device.runUntil([&] { return login().account.checkedInServer; }, 12s));
    ASSERT_TRUE(device.player().prevA[20].isTried()) << "The server's marks were taken.";

    ASSERT_TRUE(isRight ? answerRight(device) : answerWrong(device));
    const AnswerMarks& marks = device.player().prevA[13];
    EXPECT_EQ(marks.isRight(), isRight);
    EXPECT_TRUE(marks.isTried());
  }
}

// The back key closes the alert without a choice: the check-in ends on the device's save, the
// server keeps its own, and the next check-in asks again.
TEST_F(CheckIn, AChoiceClosedByTheBackKeyKeepsBothSavesAndComesAgain) {
  ReadyGame& device = startOffline({.seatsFilled = 12});
  letCheckInSucceed(differingSave(), 7);
  ASSERT_TRUE(device.runUntil([&] { return !device.alertText().empty(); }, 15s));
  steps.clear();
  device.answerAlert(Alert::cancelled);
  device.run(3s);
  // Steps 7 and 8 were passed before the alert opened. Closing it still brings the check-in to its
  // last step, with the device's version left at 3.
  EXPECT_THAT(steps, ElementsAreArray({9, 10, 11}));
  EXPECT_FALSE(device.player().prevA[20].isRight());
  EXPECT_FALSE(device.player().creditData.creditRatex2);
  EXPECT_EQ(login().account.serverSaveVersion, 3);

  // The device is still at 3 and the server at 7, so the next round finds the same disagreement.
  ASSERT_TRUE(device.runUntil([&] { return !device.alertText().empty(); }, 15s));
  EXPECT_TRUE(server.calls("updatePlayer").empty()) << "The server keeps its save.";
  device.answerAlert(3);
  device.run(3s);
  EXPECT_TRUE(device.player().prevA[20].isRight());
}

// The game runs on under the alert. An answer judged after the server's save was compared is the
// device's when the player merges.
TEST_F(CheckIn, AMergeKeepsAnAnswerJudgedWhileTheAlertWaited) {
  ReadyGame& device = startOffline({.seatsFilled = 12});
  // Without the timer, the one check-in starts exactly where the test wants it: after the answer
  // is chosen and before it is judged.
  device.modules().shell.cancelPeriodicAuthentication();
  ASSERT_TRUE(openSeat(device, 13));
  letCheckInSucceed(differingSave(), 7);
  ASSERT_TRUE(chooseAnswer(device, rightAnswer(device)));
  device.modules().server.remoteConnect->authenticate({}, {}, true);
  ASSERT_TRUE(device.runUntil([&] { return !device.alertText().empty(); }, 5s));
  ASSERT_FALSE(device.player().prevA[13].isRight()) << "Judged before the comparison.";
  // The comparison was made before this moment. The merge must therefore take in the marks as they
  // stand when the button is pressed, or the answer to seat 13 would be lost.
  ASSERT_TRUE(device.runUntil([&] { return device.player().prevA[13].isRight(); }, 10s));

  device.answerAlert(3);
  device.run(3s);
  EXPECT_TRUE(device.player().prevA[13].isRight());
  EXPECT_TRUE(device.player().prevA[20].isRight()) << "The server's answer joins it.";
}

TEST_F(CheckIn, TheShellChecksInEveryTenSecondsUntilItSucceedsAndNeverTwiceAtOnce) {
  ReadyGame& device = startOffline();
  const std::size_t first = server.calls("createPlayer").size();
  EXPECT_EQ(first, 1U);
  // Rounds fall at 10, 20 and 30 seconds, and the odd second lets the last of them reach the
  // server.
  device.run(31s);
  EXPECT_EQ(server.calls("createPlayer").size(), first + 3);

  // The save choice holds the check-in open for as long as the player takes.
  letCheckInSucceed(differingSave(), 7);
  ASSERT_TRUE(device.runUntil([&] { return !device.alertText().empty(); }, 11s));
  const std::size_t asked = server.calls("createPlayer").size();
  // Spans four rounds under the open alert. The same wait after the answer shows that success ends
  // the rounds as well.
  device.run(40s);
  EXPECT_EQ(server.calls("createPlayer").size(), asked);
  device.answerAlert(3);
  device.run(40s);
  EXPECT_EQ(server.calls("createPlayer").size(), asked);
  EXPECT_TRUE(login().account.checkedInServer);
}

TEST_F(CheckIn, ALogOutOfEveryAccountEndsThePeriodicCheckIn) {
  ReadyGame& device = startOffline();
  device.run(11s);
  device.modules().server.remoteConnect->logOut("gameservices");
  ASSERT_FALSE(login().account.hasLoggedIn);

  // Logged in again without a check-in of its own: only the next start checks in again.
  device.login().account.hasLoggedIn = true;
  int ticks = 0;
  // Counts the starts of check-ins and not the calls to the server, so that an attempt ending
  // before it reached the server would be seen too.
  device.scope().listen(device.modules().events.checkInStarted, [&ticks] { ++ticks; });
  device.run(31s);
  EXPECT_EQ(ticks, 0);
}

TEST_F(CheckIn, ASaveThatAPlayersFirstDeviceBeganIsComparedAgainOnEveryDevice) {
  // The phone finds no save on the server, and its upload becomes the server's.
  ReadyGame phone({.seatsFilled = 16,
                   .logIn =
                       [](LoginState& login) {
                         // The shared log-in comes first, because the version it sets must be
                         // overwritten with 0. startOffline would replace this log-in, so the
                         // phone is built without it.
                         logInAsNetworkPlayer(login);
                         login.account.serverSaveVersion = 0;
                       }},
                  {.device = "phone", .settings = server.settings()});
  ASSERT_TRUE(phone.runUntil([&] { return !server.data().players.at(playerID).save.empty(); }));
  const int phoneVersion = phone.context().login.account.serverSaveVersion;
  EXPECT_NE(phoneVersion, 0) << "A device at 0 would take whatever the server holds, unasked.";
  EXPECT_EQ(server.data().players.at(playerID).saveVersion, phoneVersion);

  // This device, which had agreed on another version, takes the server's save.
  ReadyGame& device = startOffline({.seatsFilled = 12});
  // Only the fault is lifted here. letCheckInSucceed would seed a save over the one that the phone
  // has just uploaded.
  server.misbehave("createPlayer", {});
  ASSERT_TRUE(device.runUntil([&] { return !device.alertText().empty(); }, 15s));
  device.answerAlert(2);
  ASSERT_TRUE(device.runUntil([&] { return login().account.checkedInServer; }));
  device.run(5s);  // Its upload, which keeps the version.
  EXPECT_EQ(login().account.serverSaveVersion, phoneVersion);

  // Another device makes its save the server's over that one: this device is asked again.
  letCheckInSucceed(differingSave(), phoneVersion + 1);
  // The device had already checked in, so a new start is needed for it to compare versions again.
  device.restart();
  EXPECT_TRUE(device.runUntil([&] { return !device.alertText().empty(); }, 15s));
}

}  // namespace
}  // namespace vantoro
