/*
 * Checks how the server's save is compared with the device's: which kinds are worth a question,
 * what a merge would hold and what is left out because it cannot be compared. Each case starts
 * from an answer that mirrors the player's own save, changes some of its slots and names the kinds
 * expected, with an optional closer look at the result. The last test covers the numbers that
 * stand for a seat's marks, from which the answer slot is built.
 */
#include <gmock/gmock.h>

#include "platform/json/json.hpp"
#include "player/profile.hpp"
#include "server/sync/answerCodes.hpp"
#include "server/sync/cloudComparison.hpp"
#include "shared/device/gameClock.hpp"
#include "support/savedGame.hpp"

namespace vantoro {
namespace {

using testing::ElementsAreArray;

/// The device's own save as the server would answer it, slot by slot.
Json answeredAs(const Player& player) {
  Json codes = Json::array();
  for (const AnswerMarks& marks : player.prevA) codes.append(answerCode(marks));
  Json rows = Json::array();
  for (const FilledRow& row : player.filledRows) {
    rows.append(Json::array({row.seatsRemaining, row.filled ? 1 : 0, row.totalSeats}));
  }
  Json unlocks = Json::object();
  Json blocks = Json::array();
  for (const bool unlocked : player.progress().unlocks.unlockedBlocks) blocks.append(unlocked);
  // Picture 3 is part of the answer from the start, so that the pictures can be checked even where
  // nothing else differs.
  unlocks.set("unlockedBlocks", blocks).set("purchasedImages", Json::array({false, false, true}));
  // Each value travels as the single element of an array, which valueOf takes out again.
  const auto slot = [](Json value) { return Json::array({std::move(value)}); };
  return Json::object(
      {{"2", slot(writeCreditData(player.creditData))},
       {"3", slot(writeBlocksFilled(player.blocksFilled, player.seating.numBlocks()))},
       {"4", slot(codes)},
       {"5", slot(writeLockTimes(player.prevT))},
       {"6", slot(unlocks)},
       {"7", slot(rows)},
       {"8", slot(Json("7"))}});
}

Json valueOf(const Json& data, const char* slot) {
  return data[slot].item(1);
}

/// Changes the value of a slot.
void change(Json& data, const char* slot, const std::function<void(Json& value)>& edit) {
  // The edit works on a copy, so the result has to be written back under its slot.
  Json value = valueOf(data, slot);
  edit(value);
  data.set(slot, Json::array({value}));
}

// Wraps whatever it is given, so an array passed in becomes the one element of the slot and not
// the slot itself.
void replace(Json& data, const char* slot, Json value) {
  data.set(slot, Json::array({std::move(value)}));
}

// One change to the server's answer and what should come of it. Without a change the two saves
// stay alike. The kinds are matched in order, and check may be left out.
struct ComparisonCase {
  const char* what;
  std::function<void(Json& data, const Player& player)> change;
  std::vector<SyncKind> kinds;
  std::function<void(const CloudComparison&, const Player&)> check = {};
};

TEST(CloudComparison, OffersOnlyTheKindsThatDifferInAWayWorthAsking) {
  ReadyGame game({.seatsFilled = 12});
  const Player& player = game.player();
  const int seats = player.prevA.size();
  const auto shortenAnswers = [](Json& data, const Player&) {
    Json codes = Json::array();
    // Twelve codes cover the twelve filled seats, so no answer given on the device is cut off.
    for (int seat = 1; seat <= 12; ++seat) codes.append(valueOf(data, "4").item(seat));
    replace(data, "4", codes);
  };
  /// The answer list with one seat's code changed.
  const auto withCode = [](Json& data, int changedSeat, int code) {
    const Json codes = valueOf(data, "4");
    Json changed = Json::array();
    for (int seat = 1; seat <= codes.size(); ++seat) {
      changed.append(seat == changedSeat ? code : codes.item(seat).intOr(untriedAnswerCode));
    }
    replace(data, "4", changed);
  };
  const std::vector<ComparisonCase> cases{
      {"identical saves",
       {},
       {},
       [](const CloudComparison& compared, const Player&) {
         // With nothing to ask about, the last slot is 0. The pictures are handed over apart from
         // the kinds, so they raise no question.
         EXPECT_EQ(compared.lastSlot, 0);
         EXPECT_EQ(compared.serverVersion, "7");
         ASSERT_TRUE(compared.pictures);
         EXPECT_TRUE(compared.pictures->purchasedImages.contains(3));
       }},
      {"only the server's cap is raised",
       [](Json& data, const Player&) {
         // A flag that differs is not enough by itself: the server is ahead here, and still no
         // kind is offered.
         change(data, "2", [](Json& credits) { credits.set("maxCreds200", true); });
       },
       {}},
      {"each side better in one field",
       [](Json& data, const Player&) {
         // The server wins on the rate and loses on the maximum, so neither copy is the better one
         // and the merge has to choose field by field.
         change(data, "2",
                [](Json& credits) { credits.set("creditRatex2", true).set("maxCredits", 0); });
       },
       {SyncKind::creditData},
       [](const CloudComparison& compared, const Player& device) {
         EXPECT_TRUE(compared.merged.creditData->creditRatex2);
         EXPECT_EQ(compared.merged.creditData->maxCredits, device.creditData.maxCredits);
         EXPECT_EQ(compared.lastSlot, 2);
       }},
      {"a short answer list",
       shortenAnswers,
       {SyncKind::answers},
       [seats](const CloudComparison& compared, const Player&) {
         // The seats past its end count as answered right there, and stay untried in its copy.
         EXPECT_TRUE((*compared.merged.answers)[300].isRight());
         EXPECT_FALSE((*compared.cloud.answers)[300].isTried());
         EXPECT_EQ(compared.cloud.answers->size(), seats);
         // Answers take up slot 4 and their lock times slot 5, so the last slot is 5 although only
         // the answers were changed.
         EXPECT_EQ(compared.lastSlot, 5);
       }},
      {"a long answer list",
       [](Json& data, const Player&) { change(data, "4", [](Json& codes) { codes.append(4); }); },
       {},
       [](const CloudComparison& compared, const Player&) {
         // One code more than there are seats rules the answers out, unlike a short list, which is
         // filled up to the full count.
         EXPECT_FALSE(compared.merged.answers) << "What did not compare is never written.";
       }},
      {"marks that only the device has",
       [](Json& data, const Player&) {
         Json untried = Json::array();
         for (int seat = 1; seat <= valueOf(data, "4").size(); ++seat) {
           untried.append(untriedAnswerCode);
         }
         replace(data, "4", untried);
       },
       {}},
      {"right on the device and wrong on the server",
       [&](Json& data, const Player&) { withCode(data, 1, 9); },
       {},
       [](const CloudComparison& compared, const Player&) {
         // No question is asked, yet the merged list is built and carries the server's wrong mark
         // on the first answer.
         EXPECT_EQ((*compared.merged.answers)[1][1], Mark::wrong);
       }},
      {"blocks of another count",
       [](Json& data, const Player&) {
         // One flag more than the venue has blocks, so the flags can no longer be matched to
         // blocks and the unlocks are left out of the merge.
         change(data, "6", [](Json& unlocks) { unlocks.edit("unlockedBlocks").append(true); });
       },
       {},
       [](const CloudComparison& compared, const Player&) {
         EXPECT_FALSE(compared.merged.unlocks);
         EXPECT_TRUE(compared.pictures) << "The pictures join all the same.";
       }},
      {"blocks open on either side",
       [](Json& data, const Player& device) {
         // The server has the last block open, and the first, which the device has open, closed.
         Json blocks = Json::array();
         for (const int block : device.progress().unlocks.unlockedBlocks.numbers()) {
           blocks.append(block == device.seating.numBlocks());
         }
         change(data, "6", [&](Json& unlocks) { unlocks.set("unlockedBlocks", blocks); });
       },
       {SyncKind::unlockData},
       [](const CloudComparison& compared, const Player& device) {
         const int last = device.seating.numBlocks();
         ASSERT_TRUE(device.progress().unlocks.isUnlocked(1));
         // The compared copies hold the numbers of the open blocks, whereas the slot has one flag
         // for each block.
         EXPECT_THAT(compared.cloud.unlocks->unlockedBlocks, testing::ElementsAre(last));
         EXPECT_TRUE(compared.merged.unlocks->unlockedBlocks.contains(1));
         EXPECT_TRUE(compared.merged.unlocks->unlockedBlocks.contains(last));
       }},
      {"answers without their locks",
       [](Json& data, const Player&) { data.erase("5"); },
       {},
       [](const CloudComparison& compared, const Player&) {
         // Marks are not taken without their lock times: losing slot 5 rules out slot 4 too,
         // although its codes are intact.
         EXPECT_FALSE(compared.merged.answers);
       }},
      {"values of the wrong kinds",
       [](Json& data, const Player&) {
         replace(data, "2", Json::array({1, 2}));
         replace(data, "3", "nonsense");
         replace(data, "4", Json::object({{"1", Json::object()}}));
         replace(data, "7", Json::array({Json::array({"a", true})}));
         // Set directly and not through replace, so that the slot itself is text and there is no
         // element to take out.
         data.set("6", "NULL");
       },
       {},
       [](const CloudComparison& compared, const Player&) {
         EXPECT_FALSE(compared.merged.creditData);
         EXPECT_FALSE(compared.merged.blocksFilled);
         EXPECT_FALSE(compared.merged.answers);
         EXPECT_FALSE(compared.merged.filledRows);
         EXPECT_FALSE(compared.pictures);
       }},
      {"a better server in every kind",
       [&](Json& data, const Player& device) {
         change(data, "3", [](Json& achievements) { achievements.set("5", true); });
         // Code 3 stands for a right second answer, which is what the check on seat 40 looks for.
         withCode(data, 40, 3);
         Json blocks = Json::array();
         // Keeps each block that the device has open and adds the last one, so the server is ahead
         // here and nowhere behind.
         for (const int block : device.progress().unlocks.unlockedBlocks.numbers()) {
           blocks.append(block == device.seating.numBlocks() ||
                         device.progress().unlocks.unlockedBlocks[block]);
         }
         change(data, "6", [&](Json& unlocks) { unlocks.set("unlockedBlocks", blocks); });
         Json rows = Json::array();
         for (const FilledRow& row : device.filledRows) {
           rows.append(Json::array({row.seatsRemaining, 1, row.totalSeats}));
         }
         replace(data, "7", rows);
       },
       {SyncKind::achievements, SyncKind::answers, SyncKind::unlockData, SyncKind::filledRows},
       [](const CloudComparison& compared, const Player&) {
         // Slots 3, 4, 6 and 7 are the ones that differ, and the highest of them is reported.
         EXPECT_EQ(compared.lastSlot, 7);
         EXPECT_TRUE(compared.merged.blocksFilled->blocks.contains(5));
         EXPECT_EQ((*compared.merged.answers)[40][2], Mark::right);
       }},
  };

  const GameClock& clock = game.context().clock;
  // Names answer 2 as the right one for whichever seat is asked about. The merge needs this for
  // seats that a short list does not reach.
  const auto rightAnswerOf = [](int) { return std::optional<int>(2); };
  for (const ComparisonCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Built anew for each case, so that no change carries over to the next.
    Json data = answeredAs(player);
    if (c.change) c.change(data, player);
    const CloudComparison compared =
        compareCloudSave(data, player, clock.calendar(), clock.utcSecond(), rightAnswerOf);
    EXPECT_THAT(compared.kinds, ElementsAreArray(c.kinds));
    if (c.check) c.check(compared, player);
  }
}

TEST(AnswerCodes, StandForTheMarksTheServerKnowsAndUntriedForAnyOther) {
  using enum Mark;
  // This mix of wrong and right marks has no code of its own, so the server is told that the seat
  // is untried.
  EXPECT_EQ(answerCode({{wrong, right, untried, untried}}), untriedAnswerCode);
  EXPECT_EQ(answerCode({{untried, untried, wrong, wrong}}), 10);
  // Decoding and encoding undo each other over the whole range from 1 to 19. The numbers on either
  // side of it, 0 and 20, decode to nothing.
  for (int code = 1; code <= 19; ++code) EXPECT_EQ(answerCode(*decodeSeatAnswer(code)), code);
  EXPECT_FALSE(decodeSeatAnswer(0));
  EXPECT_FALSE(decodeSeatAnswer(20));
}

}  // namespace
}  // namespace vantoro
