// Picture questions recorded as animated pictures, previewed and shared, and the chooser between
// the still and the animated picture, in the picture test edition.

#include <gif_lib.h>
#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "platform/desktop/desktopServices.hpp"
#include "platform/display/stage.hpp"
#include "platform/files/diskFile.hpp"
#include "screens/screens.hpp"
#include "screens/sharing/chooserLayout.hpp"
#include "shared/state/showingGate.hpp"
#include "shared/state/visibleArea.hpp"
#include "support/questionDriver.hpp"
#include "support/savedGame.hpp"
#include "support/venueDriver.hpp"

namespace vantoro {
namespace {

namespace fs = std::filesystem;

/// Seat 3 answered right makes three filled seats, which shows the preview.
constexpr int previewSeat = 3;

// Looks the recorder up on each call, because a test may put another in its place. A reference
// kept from before such a swap would dangle.
MegacoolManager& recorder(GameDriver& game) {
  return *game.modules().screens->megacoolManager;
}

SharePopupGif& chooser(GameDriver& game) {
  return game.modules().screens->sharePopupGif;
}

// The tests ask for three types: "gif", "static" and "cancel". Events of another name are passed
// over before their parameters are read.
int imageShares(GameDriver& game, const char* imageType) {
  return static_cast<int>(
      std::ranges::count_if(game.fakes.analytics.events, [&](const auto& event) {
        return event.name == "imageShare" && event.params.at("imageType") == imageType;
      }));
}

/// Answers the seat's question right and waits for its share button.
testing::AssertionResult answerForShare(GameDriver& game, int seat, bool turnsMidway = false) {
  // Each step hands back its own failure, so the caller's ASSERT_TRUE prints the reason of the
  // step that failed.
  if (auto opened = openSeat(game, seat); !opened) return opened;
  if (auto counting = waitForCountdown(game); !counting) return counting;
  // The turn falls after the countdown has begun and before the answer, and so in the middle of
  // the recording.
  if (turnsMidway) game.turn();
  if (auto chosen = chooseAnswer(game, rightAnswer(game)); !chosen) return chosen;
  return game.waitFor("shareButton");
}

/// The encoder works on a thread of its own, in real time.
bool runUntilReally(GameDriver& game, const std::function<bool()>& isDone) {
  // Measured on the real clock, since game time says nothing about the encoder's progress. The
  // short sleep in the loop gives its thread time to work, and after 30 s the wait fails instead
  // of hanging.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!isDone()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    game.step();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

// Width and height are those of the whole GIF canvas, not of a single frame.
struct GifFacts {
  int frames = 0;
  int width = 0;
  int height = 0;
};

// Empty if the file cannot be opened or decoded in full. The facts are copied out before the
// close, which frees the structure they come from, and the close happens whether or not decoding
// worked.
std::optional<GifFacts> readGif(const fs::path& file) {
  int error = 0;
  GifFileType* gif = DGifOpenFileName(file.c_str(), &error);
  if (!gif) return {};
  std::optional<GifFacts> facts;
  if (DGifSlurp(gif) == GIF_OK) facts = GifFacts{gif->ImageCount, gif->SWidth, gif->SHeight};
  DGifCloseFile(gif, &error);
  return facts;
}

/// The picture edition on an iPhone, whose recorder is the desktop's, with a Pictures folder and a
/// clipboard of its own.
struct RecordingPhone {
  explicit RecordingPhone(int seatsFilled = previewSeat - 1) {
    TestOptions options = pictureEdition({.device = "iphone"});
    // The services keep hold of this object through the captured pointer, so a RecordingPhone must
    // stay where it was built and not be copied or moved.
    options.addServices = [this](Platform& platform) {
      addDesktopServices(platform, {.picturesFolder = home.path() / "Pictures",
                                    .copyToClipboard = [this](const std::string& text) {
                                      clipboard = text;
                                      return true;
                                    }});
    };
    // Built here and not in an initializer, because the options have to be filled in first.
    game.emplace(SavedGame{.seatsFilled = seatsFilled}, std::move(options));
  }

  std::vector<fs::path> pictures() const {
    std::vector<fs::path> found;
    std::error_code ignored;
    // With an error code, a Pictures folder that does not exist yet gives an empty list instead of
    // an exception. The order of the files is unspecified.
    for (const auto& entry : fs::directory_iterator(home.path() / "Pictures", ignored)) {
      found.push_back(entry.path());
    }
    return found;
  }

  TemporaryFolder home;
  std::string clipboard;
  // Declared last so that it is destroyed first, while the folder and clipboard its services use
  // still exist.
  std::optional<ReadyGame> game;
};

TEST(EndPictures, FollowTheShapeOfTheScreenAndHowItIsHeld) {
  struct Case {
    Vec2 screen;
    Orientation orientation;
    const char* picture;
  };
  // The proportions choose between the two families: 1080 by 1920 is 9 to 16 and takes the iPhone
  // picture, 1536 by 2048 is 3 to 4 and takes the iPad one. Upside down still counts as portrait,
  // and both landscape directions share the L pictures.
  for (const Case& test : {
           Case{{1080, 1920}, Orientation::portrait, "images/GIF_EndFrame_iPhone_P.png"},
           Case{{1536, 2048}, Orientation::portraitUpsideDown, "images/GIF_EndFrame_iPad_P.png"},
           Case{{1920, 1080}, Orientation::landscapeLeft, "images/GIF_EndFrame_iPhone_L.png"},
           Case{{2048, 1536}, Orientation::landscapeRight, "images/GIF_EndFrame_iPad_L.png"},
       }) {
    EXPECT_EQ(endPictureFor(test.screen, test.orientation), test.picture);
  }
}

TEST(AnimatedShare, AQuestionIsRecordedPreviewedIntoItsButtonAndSharedAsAGif) {
  RecordingPhone phone;
  ReadyGame& game = *phone.game;
  ASSERT_TRUE(recorder(game).getIsLive());
  ASSERT_TRUE(answerForShare(game, previewSeat));

  // The preview plays a fifth of a second a frame, then shrinks into the button for 1.5 s.
  ASSERT_TRUE(game.runUntil([&] { return bool(game.find("animatedPreview")); }, 2s));
  // Read while the preview is up, because the count is back at 0 once the preview has gone. The
  // later timing and the GIF's length are both worked out from it.
  const int frames = recorder(game).getFrameCount();
  EXPECT_GE(frames, 10 + 5 + 8);
  const Ref<DisplayObject> shadow = game.find("previewShadow");
  ASSERT_TRUE(shadow);
  const Bounds button = game.find("shareButton")->contentBounds();
  // The preview sits over its button, within a quarter of the button's width from the middle, and
  // its centre is higher up, as y grows downwards.
  EXPECT_NEAR(shadow->x, button.center().x, button.width() / 4);
  EXPECT_LT(shadow->contentBounds().center().y, button.yMin);
  // With 23 frames the preview plays for 4.6 s. The checks fall at 4.55 s, still at full size, and
  // at 4.65 s, already shrinking; another 1.5 s goes just past the end of the shrinking.
  game.run(frames * 200ms - 50ms);
  EXPECT_DOUBLE_EQ(shadow->xScale, 1);
  game.run(100ms);
  EXPECT_LT(shadow->xScale, 1);
  game.run(1500ms);
  EXPECT_FALSE(game.find("previewShadow"));
  EXPECT_FALSE(game.find("animatedPreview"));
  EXPECT_EQ(recorder(game).getFrameCount(), 0);

  // The chooser of an iPhone plays it again on its preview frame.
  game.tap("shareButton");
  ASSERT_TRUE(game.waitFor("default"));
  EXPECT_TRUE(game.find("animatedPreview"));
  game.tap("default");
  // The share is counted at the tap, before the file has been written.
  EXPECT_EQ(imageShares(game, "gif"), 1);
  ASSERT_TRUE(runUntilReally(game, [&] { return !game.alertText().empty(); }));
  EXPECT_THAT(game.alertText(), testing::HasSubstr("Ready to share"));
  EXPECT_EQ(phone.clipboard,
            "I think you'll really enjoy \"Vantoro: Fenwarra\"! Get the game here:");

  const auto pictures = phone.pictures();
  ASSERT_EQ(pictures.size(), 1U);
  EXPECT_EQ(pictures[0].extension(), ".gif");
  const auto gif = readGif(pictures[0]);
  ASSERT_TRUE(gif);
  EXPECT_EQ(gif->frames, frames + 1);  // And the end picture.
  // The longer side is 480 and the other follows the screen's shape, so a screen of 1080 by 1920
  // would give 270 by 480. The tolerance below leaves room for rounding to whole pixels.
  EXPECT_EQ(std::max(gif->width, gif->height), 480);
  const Vec2 screen = game.context().screen.size();
  EXPECT_NEAR(static_cast<double>(gif->width) / gif->height, screen.x / screen.y, 0.01);
  EXPECT_FALSE(game.find("animatedPreview"));
}

TEST(AnimatedShare, AQuestionDuringWhichTheDeviceTurnedIsRefused) {
  RecordingPhone phone;
  ReadyGame& game = *phone.game;
  ASSERT_TRUE(answerForShare(game, previewSeat, /*turnsMidway=*/true));
  // Long enough for a preview to have appeared, had there been one.
  game.run(8s);
  EXPECT_TRUE(recorder(game).getDisabledThisQuestion());
  EXPECT_FALSE(game.find("animatedPreview"));
  EXPECT_DOUBLE_EQ(game.find("shareButton")->alpha, 0.5);
  // The button is still there at half opacity, but a tap on it must not open the chooser.
  game.tap("shareButton");
  EXPECT_FALSE(chooser(game).isShowing());

  // Goes past the dimmed button straight to the recorder, which has to refuse by itself with an
  // alert and write no picture.
  recorder(game).share(MegacoolManager::ShareMode::sheet,
                       {.bounds = game.find("shareButton")->contentBounds()});
  EXPECT_THAT(game.alertText(), testing::HasSubstr("Unable to share gif"));
  game.answerAlert("OK");
  game.run(2s);
  EXPECT_TRUE(phone.pictures().empty());
}

TEST(ShareChooser, OpensOnceClosesOnceAndCountsEachChoiceOnce) {
  ReadyGame game(
      {},
      pictureEdition({.settings = Json::object({{"autoFwdAddress", "https://games.example"}})}));
  ASSERT_TRUE(answerForShare(game, 1));
  const auto open = [&] {
    game.tap("shareButton");
    return game.waitFor("stillPanel");
  };

  // The back key closes it without a word, once; it cannot open again until it has gone.
  ASSERT_TRUE(open());
  EXPECT_TRUE(game.context().showing.isLookingAtShare());
  EXPECT_FALSE(chooser(game).open());
  game.press("back");
  EXPECT_FALSE(game.context().showing.isLookingAtShare());
  // Closing has two stages. The game stops looking at the share at once, but the chooser goes on
  // showing until its slide-out ends, and open() returns false during that time.
  EXPECT_TRUE(chooser(game).isShowing());
  EXPECT_FALSE(chooser(game).open());
  game.run(1s);
  EXPECT_FALSE(chooser(game).isShowing());
  EXPECT_TRUE(game.shows("nextButton"));
  EXPECT_EQ(game.fakes.analytics.count("imageShare"), 0);

  // The veil.
  ASSERT_TRUE(open());
  // A point one hundredth of the height above the foot of the screen, where the tap meets the veil
  // and not a panel. Unlike the back key, this counts as a cancel.
  game.tap(game.visibleBounds().center() + Vec2(0, 0.49 * game.visibleBounds().height()));
  EXPECT_EQ(imageShares(game, "cancel"), 1);
  game.run(1s);
  EXPECT_FALSE(chooser(game).isShowing());

  // The still. Closing again, and the sheet's answer, do not start the slide-out afresh.
  ASSERT_TRUE(open());
  game.tap("stillPanel");
  EXPECT_EQ(imageShares(game, "static"), 1);
  // Stops the test here if nothing was shared, since the next lines read the first entry.
  ASSERT_EQ(game.fakes.shareSheet.shared.size(), 1U);
  EXPECT_THAT(game.fakes.shareSheet.shared[0].text,
              testing::StartsWith("I think you'll really enjoy \"Vantoro: Fenwarra\"! Get the "
                                  "game here:\niOS App Store: "));
  // On Android the link follows the text's closing blank line.
  EXPECT_THAT(game.fakes.shareSheet.shared[0].text,
              testing::EndsWith("\n#Vantoro\n\nhttps://games.example"));
  game.run(200ms);
  // The slide-out began with the tap 200 ms ago. The chooser must be gone 350 ms after that tap,
  // although only 150 ms have passed since this second close and the sheet's result.
  chooser(game).close();
  game.fakes.shareSheet.finish(ShareResult::sent);
  game.run(150ms);
  EXPECT_FALSE(chooser(game).isShowing());
  EXPECT_FALSE(game.find("stillPicture"));
  EXPECT_TRUE(game.shows("nextButton"));
  // The two events are the veil's cancel and the still.
  EXPECT_EQ(game.fakes.analytics.count("imageShare"), 2);
}

TEST(ShareChooser, DimsTheAnimatedPanelWithTheReasonWhenItCannotShare) {
  // Changes only the answer to whether recording is live, so that the refusal for a turned device
  // can be reached on the edition's default device.
  struct LiveRecorder : MegacoolManager {
    using MegacoolManager::MegacoolManager;
    bool getIsLive() const override { return true; }
  };
  for (const bool isLive : {false, true}) {
    ReadyGame game({}, pictureEdition());
    if (isLive) {
      // Replaced before the question opens, so the new recorder is in place when the device turns.
      game.modules().screens->megacoolManager = std::make_unique<LiveRecorder>(game.context());
    }
    ASSERT_TRUE(answerForShare(game, 1, /*turnsMidway=*/isLive));
    game.tap("shareButton");
    ASSERT_TRUE(game.waitFor("animatedPanel"));
    EXPECT_TRUE(game.shows(isLive ? "GIF not available if device rotated"
                                  : "Animated GIF sharing coming soon!"));
    EXPECT_DOUBLE_EQ(game.find("shareGifButton")->alpha, 0.5);
    // The tap on the dimmed button is still counted as a gif share, but it leaves the chooser
    // open.
    game.tap("shareGifButton");
    EXPECT_EQ(imageShares(game, "gif"), 1);
    EXPECT_TRUE(chooser(game).isShowing());
  }
}

TEST(ShareChooser, KeepsItsArrangementWhenTurnedAndOnlyThePreviewFrameTurns) {
  const Bounds upright = Bounds::around({0, 0}, {720, 1152});
  const Bounds sideways = Bounds::around({0, 0}, {1152, 720});

  // The third argument decides the arrangement: false sets the panels side by side and true stacks
  // them, on the same sideways screen.
  const ChooserPanels panels(ChooserMeasures(sideways, 720, false, true));
  EXPECT_LT(panels.still.area.xMax, panels.animated.area.xMin);
  EXPECT_EQ(panels.still.area.center().y, panels.animated.area.center().y);
  // The frame is 302.4 wide and 483.84 high, so it stands upright here although the screen passed
  // in is wider than it is high.
  EXPECT_NEAR(panels.animated.previewFrame.width(), 0.42 * 720, 1e-9);
  EXPECT_NEAR(panels.animated.previewFrame.height(), 0.42 * 1152, 1e-9);
  const ChooserPanels stacked(ChooserMeasures(sideways, 720, true, true));
  EXPECT_LT(stacked.still.area.yMax, stacked.animated.area.yMin);

  // The services in their order: a row upright, a column in landscape.
  for (const bool isLandscape : {false, true}) {
    const ChooserServices services(
        ChooserMeasures(isLandscape ? sideways : upright, 720, isLandscape, isLandscape));
    for (int index = 1; index < ChooserServices::services; ++index) {
      // Neighbours must advance strictly along the row or column and agree exactly across it, so
      // two buttons in one place would fail.
      const Vec2 before = services.buttons[index - 1];
      const Vec2 after = services.buttons[index];
      EXPECT_LT(isLandscape ? before.y : before.x, isLandscape ? after.y : after.x);
      EXPECT_EQ(isLandscape ? before.x : before.y, isLandscape ? after.x : after.y);
    }
  }

  // In the game: opened upright and turned, the panels stay side by side.
  ReadyGame game({}, pictureEdition());
  ASSERT_TRUE(answerForShare(game, 1));
  game.tap("shareButton");
  ASSERT_TRUE(game.waitFor("stillPanel"));
  game.turn();
  game.run(500ms);
  const Bounds still = game.find("stillPanel")->contentBounds();
  const Bounds animated = game.find("animatedPanel")->contentBounds();
  EXPECT_LT(still.xMax, animated.xMin);
  // Shows that the picture moved along with its panel and was not left where it stood before the
  // turn.
  EXPECT_TRUE(still.contains(game.find("stillPicture")->contentBounds().center()));
}

TEST(ShareChooser, ShowsTheServicesOfAnIPhoneInTheirOrder) {
  ReadyGame game({}, pictureEdition({.device = "iphone"}));
  ASSERT_TRUE(answerForShare(game, 1));
  game.tap("shareButton");
  ASSERT_TRUE(game.waitFor("default"));
  std::vector<double> xs;
  // The names are listed in the expected order, so their centres come out sorted only if the
  // buttons run from left to right in that order.
  for (const char* name : {"messenger", "twitter", "iMessage", "email", "default"}) {
    xs.push_back(game.find(name)->contentBounds().center().x);
  }
  EXPECT_TRUE(std::ranges::is_sorted(xs));
  // On an iPhone the service buttons take the place of the panel for the still.
  EXPECT_FALSE(game.find("stillPanel"));
}

}  // namespace
}  // namespace vantoro
