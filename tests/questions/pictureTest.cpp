// Picture questions, played through the real game in the picture test edition.

#include <gmock/gmock.h>

#include "platform/files/files.hpp"
#include "questions/picture/questionImageDataManager.hpp"
#include "questions/questions.hpp"
#include "screens/screens.hpp"
#include "screens/sharing/megacoolManager.hpp"
#include "shared/state/showingGate.hpp"
#include "shared/widgets/view.hpp"
#include "support/questionDriver.hpp"
#include "support/savedGame.hpp"
#include "support/venueDriver.hpp"

namespace vantoro {
namespace {

TEST(PictureQuestion, StaysForItsButtonsAfterTheAnswer) {
  ReadyGame game({.credits = 550}, pictureEdition());
  ASSERT_TRUE(openSeat(game, 1));
  ASSERT_TRUE(waitForCountdown(game));
  EXPECT_TRUE(game.shows("lighthouse"));
  // The picture is on screen, but its readable copy is no longer among the files.
  EXPECT_FALSE(game->files.exists("lighthouse.jpg"));
  // Ten seconds more than the 20 of a text question.
  EXPECT_EQ(openQuestion(game)->countdown().timeLimit(), 30s);

  ASSERT_TRUE(chooseAnswer(game, rightAnswer(game)));
  ASSERT_TRUE(game.waitFor("nextButton"));
  game.tap("favouriteButton");
  // A missing entry reads as false, so the check passes only if the tap wrote a true value under
  // item 1.
  EXPECT_TRUE(
      Json::parseOrNull(game->files.read("favourite_images.json").value()).item(1).boolOr(false));
  // The next button is left alone, so the question has to close without it.
  game.run(10s);
  ASSERT_TRUE(waitForQuestionToClose(game));
  ASSERT_TRUE(waitForSeats(game));
  EXPECT_EQ(game.progress().scores.seatsFilled, 1);
}

TEST(PictureQuestion, AForcedQuitClosesTheIntro) {
  ReadyGame game({}, pictureEdition());
  ASSERT_TRUE(openSeat(game, 1));
  // During the intro, back brings up no exit alert, unlike in a running text question.
  game.press("back");
  EXPECT_EQ(game.alertText(), "");
  // Suspending the game is what forces the quit; the seat is locked by it, and the next seat must
  // still open and play normally.
  game.suspendFor(1s);
  EXPECT_TRUE(game.runUntil([&] { return openQuestion(game) == nullptr; }, 1s));
  EXPECT_TRUE(game.player().prevT.contains(1));
  ASSERT_TRUE(openSeat(game, 2));
  EXPECT_TRUE(answerRight(game));
}

TEST(PictureQuestion, ATurnKeepsTheTokensAndAStoppedCountdown) {
  ReadyGame game({.credits = 550}, pictureEdition({.device = "phone"}));
  ASSERT_TRUE(openSeat(game, 2));
  // This turn comes before the countdown and the next after it has stopped. Either way the strip
  // must keep exactly four tokens, neither losing nor doubling them.
  game.turn();
  ASSERT_TRUE(waitForCountdown(game));
  EXPECT_EQ(game.findAll("stripToken").size(), 4);
  game.run(15s);
  ASSERT_TRUE(chooseAnswer(game, wrongAnswer(game)));
  game.turn();
  EXPECT_EQ(game.findAll("stripToken").size(), 4);
  // Fifteen of the 30 seconds have passed, so the bar stands at half its length, and the turn must
  // not start it moving again.
  EXPECT_NEAR(game.find("timerBar")->xScale, 0.5, 0.01);

  game.run(1500ms);
  // A third turn, now with the verdict and the buttons on screen, which have to survive the new
  // layout too.
  game.turn();
  EXPECT_TRUE(game.shows("cross"));
  EXPECT_TRUE(game.shows("nextButton"));
  game.press("back");
  EXPECT_TRUE(game.runUntil([&] { return openQuestion(game) == nullptr; }, 1s));
}

TEST(PictureQuestion, IsRecordedUnlessTheDeviceTurnsAndPreviewedForTheThirdSeat) {
  // Stands in for the recorder and counts the calls instead of capturing or showing anything.
  struct Recorder : MegacoolManager {
    using MegacoolManager::MegacoolManager;
    void captureFrame() override { ++frames; }
    void showPreview(std::optional<Bounds>) override { ++previews; }
    int frames = 0;
    int previews = 0;
  };
  for (const bool turns : {false, true}) {
    // Two seats are filled in the run without a turn, so a right answer there makes the third and
    // earns the preview. The turned run starts with one and ends at two.
    ReadyGame game({.seatsFilled = turns ? 1 : 2}, pictureEdition());
    auto& installed = game.modules().screens->megacoolManager;
    // Installed before the seat is opened so that no frame is missed. The screens own it, which
    // keeps the reference below valid.
    installed = std::make_unique<Recorder>(game.context());
    const auto& recorder = static_cast<Recorder&>(*installed);
    ASSERT_TRUE(openSeat(game, 3));
    game.run(8s);
    EXPECT_EQ(recorder.frames, 10 + 5);
    if (turns) game.turn();
    ASSERT_TRUE(chooseAnswer(game, rightAnswer(game)));
    game.run(8s);
    // The first 8 seconds give 15 frames in both runs. Without a turn 8 more follow the answer,
    // making 23; after a turn the count stands still.
    EXPECT_EQ(recorder.frames, turns ? 15 : 15 + 8);
    EXPECT_EQ(recorder.getDisabledThisQuestion(), turns);
    EXPECT_EQ(recorder.previews, turns ? 0 : 1);
  }
}

TEST(PictureQuestion, OnlyWhatWasDecipheredIsDeleted) {
  ReadyGame game({}, pictureEdition());
  ASSERT_TRUE(openSeat(game, 3));
  ASSERT_TRUE(game.waitFor("qImgDefault"));
  // Puts a readable picture where the game looks for one, without the game having deciphered it.
  // The turn makes the question pick it up, and the file must still be there afterwards.
  ASSERT_TRUE(game->files.copy("qImgs/qImgDefault.jpg", Directory::resources, "missing.jpg"));
  game.turn();
  game.run(1s);
  EXPECT_TRUE(game.shows("missing"));
  EXPECT_TRUE(game->files.exists("missing.jpg"));
}

TEST(PictureFiles, GoThroughTheCipherWithThePassPhraseOnly) {
  TestPlatform test({.settings = Json::object({{"picturePassPhrase", "one"}}),
                     .resources = {{"source.jpg", "picture bytes"}}});
  // Makes the enciphered file with the first pass phrase; it is then handed back as a shipped
  // resource, and the restart lets the platform start with it.
  ASSERT_TRUE(QuestionImageDataManager(*test).convertJpgToTxt("source.jpg", "abc"));
  test.options.resources["qData/abc"] = test->files.read("abc").value();
  test.restart();
  {
    // The inner block ends this manager before the platform is restarted below.
    QuestionImageDataManager pictures(*test);
    // The source is good here, so the refusal comes from the target name; the next line has a
    // proper target but no source.
    EXPECT_FALSE(pictures.decrypt("abc", "userData.json"));
    EXPECT_FALSE(pictures.decrypt("absent", "absent.jpg"));
    ASSERT_TRUE(pictures.decrypt("abc", "abc.jpg"));
    EXPECT_EQ(test->files.read("abc.jpg"), "picture bytes");
  }
  // With another pass phrase the same source must fail and leave no picture behind, which also
  // requires that the copy written above has gone by now.
  test.options.settings.set("picturePassPhrase", "two");
  test.restart();
  EXPECT_FALSE(QuestionImageDataManager(*test).decrypt("abc", "abc.jpg"));
  EXPECT_FALSE(test->files.exists("abc.jpg"));
}

TEST(WaterEffect, RipplesOnlyWhenSwitchedOn) {
  for (const bool isOn : {false, true}) {
    // Seat 1 is already filled, and the countdown of a filled seat stands still, so the bar does
    // not shrink between two pictures and any difference is the ripple.
    ReadyGame game({.seatsFilled = 1},
                   pictureEdition({.settings = Json::object({{"waterTimerBar", isOn}})}));
    game.enableDrawing();
    ASSERT_TRUE(openSeat(game, 1));
    const auto drawBar = [&] {
      game.run(3s);
      game.saveScreenshot(game->files.path("screen.png"));
      EXPECT_TRUE(game->stage.save(game->stage.capture(*game.find("timerBar")), "bar.png"));
      return game->files.read("bar.png");
    };
    // Each call runs the game for 3 seconds and returns the picture's bytes, so two separate
    // moments are compared. Which call is made first does not matter.
    EXPECT_EQ(drawBar() != drawBar(), isOn);
  }
}

TEST(BulkCapture, SavesEveryQuestionAndFreesTheHints) {
  TestOptions options = pictureEdition();
  Json bank = Json::parseOrNull(options.resources["questionsData_en.json"]);
  // The category has to be changed in the questions and in the list of categories alike, so that
  // the two still match.
  for (const char* key : {"1", "2", "3"}) bank.edit(key).set("cat", "../Sights");
  options.resources["questionsData_en.json"] =
      bank.set("categories", Json::array({"../Sights"})).dump();
  ReadyGame game({}, options);
  game.enableDrawing();

  // One call walks through all three questions unaided; the first wait looks in midway, the second
  // is long enough for the rest.
  game.modules().questions->captureAllQuestions();
  game.run(2500ms);
  EXPECT_TRUE(game.shows("planet"));
  game.run(15s);
  EXPECT_FALSE(game.find("bulkCapture"));
  EXPECT_FALSE(game.context().showing.isLookingAtShare());
  // The slash in the category becomes an underscore, so "../Sights" yields "q_.._Sights_1.jpg", a
  // plain name in the game's own folder. Other files may be present too.
  EXPECT_THAT(game->files.list(), testing::IsSupersetOf({"q_.._Sights_3.jpg", "q_.._Sights_2.jpg",
                                                         "q_.._Sights_1.jpg"}));
}

}  // namespace
}  // namespace vantoro
