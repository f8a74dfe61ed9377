/*
 * Follows the question bank from JSON to seats: reading records, binding them to the blocks of a
 * layout, finding changed seats, and replacing the stored copy by a download. The binding tests
 * call those functions directly, while the rest run a game whose downloads come from a loopback
 * server given as s3Path. The bank file on disk, the manager's bound list and the player's marks
 * have to stay in step, also across a crash.
 */
#include <gmock/gmock.h>

#include "platform/files/files.hpp"
#include "questions/bank/binding.hpp"
#include "questions/questions.hpp"
#include "shared/catalogue/edition.hpp"
#include "shared/catalogue/phrases.hpp"
#include "support/contextDriver.hpp"
#include "support/loopbackServer.hpp"
#include "support/questionDriver.hpp"
#include "support/savedGame.hpp"
#include "support/venueDriver.hpp"

namespace vantoro {
namespace {

using testing::ElementsAre;

constexpr const char* bankFile = "questionsData_en.json";
constexpr const char* bankPath = "/dud3o8d/Ondrela/qData/questionsData_en.json";

// The key n is taken as Json because a bank may hold it as a number or as text.
Json record(const std::string& q, const std::string& cat, Json n) {
  return Json::object(
      {{"q", q}, {"cat", cat}, {"n", n}, {"a", "B"}, {"o", Json::array({"1", "2", "3", "4"})}});
}

QuestionManager& manager(GameDriver& game) {
  return game.modules().questions->questionManager;
}

/// The bound bank, with another question and right answer on one seat.
std::string bankWithChangedSeat(GameDriver& game, int seat) {
  QuestionList list = manager(game).list();
  QuestionRecord& changed = list.questions[seat];
  changed.q = "A newer question?";
  // Moves the right answer on by one and wraps round, so with four answers 2 becomes 3 and 4
  // becomes 1: it is never the old one.
  changed.a = changed.a % answersPerQuestion + 1;
  // The new version is what marks the seat as changed; a different text alone would not.
  changed.version = "2";
  return writeQuestionList(list).dump();
}

TEST(Binding, OrdersEachBlockByItsKeysAndIsStable) {
  // Blocks of 5, 1, 1 and 7 seats. Only three categories are named below, so the last block gets
  // no seats in the bound list.
  const Layout layout{{.rowSeats = {2, 3}, .section = "A"},
                      {.rowSeats = {1}, .section = "B"},
                      {.rowSeats = {1}, .section = "C"},
                      {.rowSeats = {7}, .section = "D"}};
  const auto bank = readQuestionList(Json::array(
      {record("tie1", "first", "1"), record("kept", "second", 2), record("nine", "first", "9"),
       record("surplus", "second", 3), record("top", "first", "120"), record("tie2", "first", 1)}));
  const std::vector<std::string> names{"first", "second", "empty"};

  const SeatBinding binding = bindQuestions(bank.value(), names, layout);
  std::vector<std::string> texts;
  for (const QuestionRecord& entry : binding.list.questions) texts.push_back(entry.q);
  // Keys compare as numbers, highest first: 120, 9, then the two 1s in bank order. Four records
  // leave the fifth seat an X, and the empty block gets one too. In the one-seat block "kept",
  // earlier in the bank, takes the place although its key 2 is below the 3 of "surplus".
  EXPECT_THAT(texts, ElementsAre("top", "nine", "tie1", "tie2", "X", "kept", "X"));
  EXPECT_EQ(binding.list.questions[2].seatNum, "A-2");
  EXPECT_THAT(binding.categoryData, ElementsAre(std::pair("first", 4), std::pair("second", 1)));

  // Read back, the placeholders are entries of their blocks: numbered, and counted.
  const auto stored = readQuestionList(writeQuestionList(binding.list));
  const SeatBinding again = bindQuestions(stored.value(), names, layout);
  for (const int seat : again.list.questions.numbers()) {
    EXPECT_EQ(again.list.questions[seat].q, binding.list.questions[seat].q) << seat;
  }
  EXPECT_EQ(again.list.questions[5].seatNum, "A-5");
  EXPECT_EQ(again.list.questions[7].seatNum, "C-1");
  EXPECT_THAT(again.categoryData,
              ElementsAre(std::pair("empty", 1), std::pair("first", 5), std::pair("second", 1)));
  const auto storedAgain = readQuestionList(writeQuestionList(again.list));
  EXPECT_EQ(bindQuestions(storedAgain.value(), names, layout).list, again.list);
}

TEST(Binding, OnlyAGainedOrDifferentImageOrVersionIsAChange) {
  const auto listOf = [](std::initializer_list<QuestionRecord> records) {
    return QuestionList{.questions = records};
  };
  const auto before = listOf({{.version = "1"}, {.version = "1"}, {}, {.image = "a.jpg"}});
  // Seat 1 has new text under the same version, seat 4 lost its image and seat 5 had no
  // counterpart before, so none of them counts. Seat 2 has a new version and seat 3 gained an
  // image.
  const auto after = listOf(
      {{.q = "other", .version = "1"}, {.version = "2"}, {.image = "a.jpg"}, {}, {.version = "1"}});
  std::vector<int> seats;
  for (const ChangedSeat& seat : findChangedSeats(before, after)) seats.push_back(seat.number);
  EXPECT_THAT(seats, ElementsAre(2, 3));
}

TEST(Bank, AnImageMustBeAPlainPictureName) {
  for (const char* name : {"../a.jpg", "userData.json", "qData/a.jpg"}) {
    const auto list = readQuestionList(Json::array({record("q", "c", 2).set("image", name)}));
    // Only the image is dropped; the question itself is still read.
    EXPECT_EQ(list.value().questions[1].image, std::nullopt) << name;
  }
}

TEST(Bank, AnUnreadableStoredCopyFallsBackToTheShippedOne) {
  const ReadyGame shipped;
  GameDriver game({.documents = {{bankFile, "<html>"}}});
  ASSERT_TRUE(waitForVenue(game));
  EXPECT_EQ(manager(game).getQuestionCount(), 361);
  EXPECT_EQ(manager(game).list(), shipped.modules().questions->questionManager.list());
}

TEST(Bank, ABadDownloadLeavesTheStoredCopyAlone) {
  LoopbackServer server;
  ReadyGame game({}, {.settings = Json::object({{"s3Path", server.url()}})});
  const auto stored = game->files.read(bankFile);
  // Each reply fails in its own way: a good bank under an error status, no JSON, an empty list, an
  // answer beyond the four options, and a block that does not exist.
  const std::vector<ServedReply> replies{
      {.status = 503, .body = bankWithChangedSeat(game, 1)},
      {.body = "<html>"},
      {.body = "[]"},
      {.body = Json::array({record("q", "Curtain Raiser", 2).set("a", "E")}).dump()},
      {.body = Json::array({record("q", "No such block", 2)}).dump()}};
  for (const ServedReply& reply : replies) {
    server.serve(bankPath, reply);
    manager(game).download();
    game.step(3);
    EXPECT_EQ(game->files.read(bankFile), stored) << reply.body.substr(0, 80);
  }
  // Shows that the downloads were really asked for; otherwise an unchanged file would prove
  // nothing.
  EXPECT_GE(server.requests(bankPath).size(), replies.size());
}

TEST(Bank, AChangedSeatIsResetEvenIfTheGameDiesFirst) {
  LoopbackServer server;
  ReadyGame game({.seatsFilled = 3}, {.settings = Json::object({{"s3Path", server.url()}})});
  server.serve(bankPath, bankWithChangedSeat(game, 2));
  manager(game).download();
  game.run(2s);
  EXPECT_EQ(manager(game).list().questions[2].q, "A newer question?");
  // The new question is already bound, but the old mark still stands, so the crash comes between
  // the two. After the restart the seat must be cleared and the filled seats drop from 3 to 2.
  EXPECT_TRUE(game.player().prevA[2].isRight());

  game.crashAndRestart();
  game.run(10s);
  EXPECT_FALSE(game.player().prevA[2].isTried());
  EXPECT_EQ(game.progress().scores.seatsFilled, 2);

  // Answered again, the seat must keep its mark through another start: the pending reset is used
  // up once done.
  game.player().prevA[2].markRight(1);
  game.restart();
  game.run(10s);
  EXPECT_TRUE(game.player().prevA[2].isRight()) << "reset twice";
}

TEST(Bank, TheQuestionThatWasShownIsJudged) {
  ReadyGame game;
  ASSERT_TRUE(openSeat(game, 1));
  // Taken before the bank changes. The new bank has another right answer for this seat, so judging
  // by it would call this choice wrong.
  const int shownAnswer = manager(game).list().questions[1].a;
  ASSERT_TRUE(game->files.write(bankFile, bankWithChangedSeat(game, 1)));
  manager(game).formatQuestions();
  ASSERT_TRUE(chooseAnswer(game, shownAnswer));
  game.run(1300ms);
  EXPECT_EQ(openQuestion(game)->outcome(), QuestionOutcome::right);
}

TEST(Bank, ASeatWithFourWrongMarksIsGivenWithAmends) {
  // Four wrong marks cannot be honest play, as one of the four answers is right, so loading turns
  // that one's mark to right.
  ReadyGame game({.adjust = [](Player& player) { player.prevA[1].marks.fill(Mark::wrong); }});
  EXPECT_EQ(game.player().prevA[1][manager(game).list().questions[1].a], Mark::right);
  EXPECT_EQ(game.player().consumableData.playerCredits, 1100);
}

TEST(Bank, EachLanguageBindsItsOwn) {
  GameDriver game({.resources = testEdition("translated")});
  game.player().loadHoldings();
  for (const Language language : allOf<Language>()) {
    game.context().phrases.setLanguage(language);
    manager(game).formatQuestions();
    const QuestionList& list = manager(game).list();
    ASSERT_EQ(list.questions.size(), 360);
    EXPECT_NE(list.questionOf(2), nullptr) << toText(language);
    // Seat 3 has a question in English only, which shows that the other languages do not borrow
    // the English bank.
    EXPECT_EQ(list.questionOf(3) != nullptr, language == Language::en) << toText(language);
  }
}

TEST(Bank, LoosePicturesAreFetchedUnderPlainNamesOnly) {
  LoopbackServer server;
  server.serve("/dud3o8d/Ondrela/qData/assetList_v1.json", R"(["owl", "../evil"])");
  ReadyGame game({}, {.settings = Json::object({{"s3Path", server.url()}})});
  // The wildcard would answer for any picture, so a request for the bad name would succeed if it
  // were made.
  server.serve("/dud3o8d/Ondrela/qData/img/*",
               game->files.read("qImgs/qImgDefault.jpg", Directory::resources).value());
  game.edition().hasQuestionImages = true;
  game.modules().questions->getAssetFiles();
  game.step(5);
  // The stored name is the listed one with the language added: owl and en give owlen.jpg.
  EXPECT_TRUE(game->files.exists("owlen.jpg"));
  for (const ServedRequest& request : server.requests()) {
    EXPECT_THAT(request.path, testing::Not(testing::HasSubstr("evil")));
  }
}

}  // namespace
}  // namespace vantoro
