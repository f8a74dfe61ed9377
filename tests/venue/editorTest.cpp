// The venue editor of debug builds: what it reads and writes, and the rules of its block panel.

#include <gmock/gmock.h>

#include <cmath>

#include "platform/desktop/desktopServices.hpp"
#include "platform/files/files.hpp"
#include "platform/platform.hpp"
#include "player/shell.hpp"
#include "progression/progression.hpp"
#include "seating/challengePatterns.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/state/visibleArea.hpp"
#include "shared/storage/jsonHandler.hpp"
#include "support/savedGame.hpp"
#include "venue/crowd/sceneryCharacter.hpp"
#include "venue/editor/editorCamera.hpp"
#include "venue/editor/editorScene.hpp"
#include "venue/editor/panelValues.hpp"
#include "venue/venue.hpp"

namespace vantoro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Opens the venue editor in a debug build, changes the layout by taps, drags and panel fields, and
// compares the files it saves with the shipped or prepared ones. Most game tests enter through
// openEditor(), then read the editor's layout, shapes, panel and camera directly while acting on
// the screen like a user. Other tests run the camera, the panel's values and the edited layout as
// plain objects without a game. Blocks and Json items are numbered from 1, but a block's corners
// from 0: 0 and 3 are the top edge, 1 and 2 the bottom.
const Json debugBuild = Json::object({{"isDebug", true}});

// Gives null when there is no editor scene, which the tests use to see that the editor is gone or
// was never opened.
EditorScene* editorOf(GameDriver& game) {
  return dynamic_cast<EditorScene*>(game.context().platform.scenes.find("editScene"));
}

/// Opens the editor from the venue, as the debug panel's button does.
EditorScene& openEditor(GameDriver& game) {
  EXPECT_TRUE(waitForVenue(game));
  game.modules().shell.switchToEditMode();
  EXPECT_TRUE(game.waitFor("editorToolbar"));
  game.run(200ms);
  // The reference belongs to the scene now standing. A test that makes the editor start anew has
  // to fetch it again with editorOf().
  return *editorOf(game);
}

// A file that cannot be read does not stop the test here; it shows up in the caller's comparison.
Json documentsFile(GameDriver& game, const char* file) {
  return Json::parseOrNull(game.context().platform.files.read(file).value_or(""));
}

Json shippedFile(GameDriver& game, const char* file) {
  return game.context().jsonHandler.loadFile(file, Directory::resources);
}

// A block 400 units on a side whose corners run top left, bottom left, bottom right, top right.
// rowSeats has one entry for each row, so {3, 3} is two rows of three seats.
BlockLayout square(std::string section, Numbered<int> rowSeats, double left = 0) {
  return {.corners = {Vec2(left, 0), Vec2(left, 400), Vec2(left + 400, 400), Vec2(left + 400, 0)},
          .rowSeats = std::move(rowSeats),
          .section = std::move(section)};
}

TEST(Editor, SavingTheShippedLayoutUnchangedGivesBackItsMeaning) {
  ReadyGame game({}, {.settings = debugBuild});
  EditorScene& editor = openEditor(game);
  EXPECT_EQ(editor.layout().numBlocks(), 18);
  EXPECT_TRUE(game.showsTextContaining("seats"));
  ASSERT_TRUE(editor.save());

  // Both sides are parsed before they are compared, so a difference in formatting does not count,
  // but a difference in meaning does.
  EXPECT_EQ(readLayout(documentsFile(game, layoutFile)), readLayout(shippedFile(game, layoutFile)));
  // Reduces each figure to its frame, position and scale, the values that are compared here, and
  // keeps their order in the file.
  const auto figures = [](const Json& document) {
    std::vector<std::tuple<int, Vec2, double>> list;
    for (const SceneryPlacement& figure : readScenery(document)) {
      list.emplace_back(figure.frame, figure.position, figure.scale);
    }
    return list;
  };
  EXPECT_EQ(figures(documentsFile(game, sceneryFile)), figures(shippedFile(game, sceneryFile)));
  // The shipped patterns are what the editor derives from the shipped layout.
  EXPECT_EQ(readChallengePatterns(documentsFile(game, challengePatternsFile)),
            readChallengePatterns(shippedFile(game, challengePatternsFile)));
  EXPECT_TRUE(game.shows("Saved"));

  // The venue is built again on the editor's view.
  game.touchDown(game.find("Zoom\nIn")->contentBounds().center());
  game.run(300ms);
  game.touchUp(game.find("Zoom\nIn")->contentBounds().center());
  // Both poses are taken after this step with no frame between them, so they can be compared
  // exactly.
  game.step();
  const CameraPose seen{editor.camera().position(), editor.camera().scale()};
  const CameraPose kept = game.modules().venue->savedCamera().pose();
  EXPECT_EQ(kept.position, seen.position);
  EXPECT_EQ(kept.scale, seen.scale);
  EXPECT_GT(kept.scale, 0.45);

  game.tap("Return\nTo Game");
  EXPECT_TRUE(waitForVenue(game));
  EXPECT_FALSE(game.context().debug.isEditMode);
}

TEST(Editor, AnOldLayoutIsScaledUpAndKeptAsItWasUntilSaved) {
  Json old = writeLayout({square("A", {3, 3})});
  Json block = old.item(1);
  // A block without configWidth is taken for an old one, and that is what sets off the scaling.
  block.erase("configWidth");
  const std::string stored = Json::array({block}).dump();
  ReadyGame game({}, {.settings = debugBuild});
  ASSERT_TRUE(waitForVenue(game));
  // Written after the venue has come up and before the editor opens, so the editor finds the old
  // layout.
  ASSERT_TRUE(game.context().platform.files.write(layoutFile, stored));

  EditorScene& editor = openEditor(game);
  // The corner at 400, 400 arrives at 1600, 1984: four times as far across and 4.96 times as far
  // down.
  EXPECT_EQ(editor.layout().block(1).corners[2], Vec2(1600, 1984));
  // Opening scales the layout in memory alone; the stored text changes with save().
  EXPECT_EQ(game.context().platform.files.read(layoutFile), stored);
  ASSERT_TRUE(editor.save());
  const Json saved = documentsFile(game, layoutFile).item(1);
  // The width is written as text, while the coordinates are written as numbers. Once it is there,
  // the block no longer counts as old.
  EXPECT_EQ(saved["configWidth"], Json("1600"));
  // Items count from 1, so item(3) is the corner that corners[2] names above.
  EXPECT_EQ(saved["corners"].item(3)["x"], Json(1600));
  EXPECT_EQ(saved["corners"].item(3)["y"], Json(1984));
}

TEST(Editor, RefusesASaveWithARepeatedSectionAndReportsAFailedWrite) {
  ReadyGame game({}, {.settings = debugBuild});
  EditorScene& editor = openEditor(game);
  game.tap(editor.shapes().quad(1));
  ASSERT_TRUE(editor.panel().isShown());
  game.tap("Copy");
  game.run(100ms);
  // Each block name has its block already.
  EXPECT_THAT(game.alertText(), HasSubstr("18 block names"));
  game.answerAlert(1);

  // Deleting a block frees its name, so "New Block" is allowed where "Copy" was refused. The new
  // block goes to the end as number 18 and takes the freed section "A".
  game.tap(editor.shapes().quad(1));
  game.tap("Delete");
  game.run(100ms);
  ASSERT_EQ(editor.layout().numBlocks(), 17);
  game.tap("New Block");
  game.run(100ms);
  ASSERT_EQ(editor.layout().numBlocks(), 18);
  EXPECT_EQ(editor.layout().block(18).section, "A");

  game.tap(editor.shapes().quad(18));
  game.tap("field4");
  game.press("deleteBack");
  // The lower case letter is stored as "C", which another block already has. The panel accepts the
  // clash; it is save() that refuses it.
  game.type("c");
  game.press("enter");
  game.tap("OK");
  game.run(100ms);
  EXPECT_EQ(editor.layout().block(18).section, "C");

  // Opens a panel first, to show that save() closes it even when it then refuses the layout.
  game.tap(editor.shapes().quad(2));
  EXPECT_FALSE(editor.save());
  EXPECT_FALSE(editor.panel().isShown());
  EXPECT_THAT(game.alertText(), HasSubstr("section C"));
  game.answerAlert(1);

  // A full disk: nothing is said to be saved.
  game.tap(editor.shapes().quad(18));
  // With the repeated section gone the layout could be saved again, so the refused file operations
  // are all that makes the next save fail.
  game.tap("Delete");
  game.run(100ms);
  game.context().platform.files.permit = [](const FileOperation&) { return false; };
  EXPECT_FALSE(editor.save());
  EXPECT_TRUE(game.shows("Not saved"));
}

// The game's writes are queued, but the editor waits for its own to say how they went.
TEST(Editor, SaysNotSavedWhenTheLayoutCouldNotBeWritten) {
  ReadyGame game({}, {.settings = debugBuild, .queuesWrites = true});
  openEditor(game);
  Files& files = game.context().platform.files;
  ASSERT_TRUE(files.remove(layoutFile));
  // A folder standing at the layout's own path makes the write fail in the file system itself. The
  // file has to be removed first, or the folder could not be created there.
  const std::filesystem::path folder = files.path(layoutFile);
  ASSERT_TRUE(std::filesystem::create_directory(folder));
  game.tap("Save Data");
  EXPECT_TRUE(game.shows("Not saved"));
  EXPECT_FALSE(game.shows("Saved"));

  // With the folder gone the same editor can save, so a failed write does not spoil later ones.
  std::filesystem::remove(folder);
  game.run(2s);
  game.tap("Save Data");
  EXPECT_TRUE(game.shows("Saved"));
  EXPECT_TRUE(files.exists(layoutFile));
}

TEST(Editor, ABlockIsMovedAndReshapedByItsQuadAndItsCorners) {
  ReadyGame game({}, {.settings = debugBuild});
  EditorScene& editor = openEditor(game);
  const Corners before = editor.layout().block(1).corners;
  const double scale = editor.camera().scale();
  const Vec2 middle = editor.shapes().quad(1)->contentBounds().center();
  game.drag(middle, middle + Vec2(45, 0));
  game.run(100ms);
  // The drag is in screen units and the corners are in level units, hence the division: at a scale
  // of 0.5, a drag of 45 would move the block by 90.
  EXPECT_NEAR(editor.layout().block(1).corners[0].x, before[0].x + 45 / scale, 1e-6);
  EXPECT_EQ(editor.layout().block(1).corners[0].y, before[0].y);

  // With "t" held a top corner moves the whole top edge.
  const Corners moved = editor.layout().block(1).corners;
  // The key must be down for the whole drag; it is released before the result is read.
  game.keyDown("t");
  const Vec2 dot = editor.shapes().dot(1, 1)->contentBounds().center();
  game.drag(dot, dot + Vec2(0, 18));
  game.keyUp("t");
  game.run(100ms);
  const Corners reshaped = editor.layout().block(1).corners;
  // Dot 1 is corners[0]. Its partner corners[3] ends at the same height, and the bottom corner
  // stays exactly where it was.
  EXPECT_NEAR(reshaped[0].y, moved[0].y + 18 / scale, 1e-6);
  EXPECT_EQ(reshaped[3].y, reshaped[0].y);
  EXPECT_EQ(reshaped[1], moved[1]);

  // The file holds whole level units, as the shipped layout does.
  ASSERT_TRUE(editor.save());
  for (const Json& block : documentsFile(game, layoutFile).items()) {
    for (const Json& corner : block["corners"].items()) {
      for (const char* axis : {"x", "y"}) {
        // The fallback makes a missing coordinate fail as well: 0.5 rounds to 1, and the two sides
        // differ. Drags divided by the scale can leave fractions in memory, so the rounding has to
        // happen on the way to the file.
        EXPECT_EQ(corner[axis].numberOr(0.5), std::round(corner[axis].numberOr(0.5)))
            << corner.dump();
      }
    }
  }
}

TEST(Editor, MailsTheThreeFilesOrSaysWhereTheyLie) {
  // Declared before the options and the game, because the launcher kept in them writes to it by
  // reference.
  std::vector<std::string> started;
  TestOptions options{.settings =
                          Json(debugBuild).set(layoutMailboxSetting, "layouts@example.test")};
  options.addServices = [&](Platform& platform) {
    // Records the command instead of running it, and returns true so that the editor takes the
    // mail as started and shows no alert.
    addDesktopServices(platform, {.startMailProgram = [&](const std::vector<std::string>& argv) {
                         started = argv;
                         return true;
                       }});
  };
  ReadyGame game({}, options);
  EditorScene& editor = openEditor(game);
  editor.mail();
  const Files& files = game.context().platform.files;
  EXPECT_THAT(started,
              ElementsAre("xdg-email", "--utf8", "--subject", "Vantoro Ondrela: Level data",
                          "--attach", files.path(layoutFile).string(), "--attach",
                          files.path(challengePatternsFile).string(), "--attach",
                          files.path(sceneryFile).string(), "layouts@example.test"));
  EXPECT_EQ(game.alertText(), "");

  // Without the mailbox setting the alert has to name both the setting and the folder that holds
  // the files.
  ReadyGame plain({}, {.settings = debugBuild});
  openEditor(plain).mail();
  EXPECT_THAT(plain.alertText(), HasSubstr(layoutMailboxSetting));
  EXPECT_THAT(plain.alertText(),
              HasSubstr(plain.context().platform.files.path(layoutFile).parent_path().string()));
}

TEST(Editor, ABlockLabelBreaksOnlyBetweenWords) {
  ReadyGame game({}, {.settings = debugBuild});
  ASSERT_TRUE(waitForVenue(game));
  // A block narrower than the word "Curtain" of its name, where the editor opens.
  BlockLayout narrow = square("A", {2});
  // 60 units wide and 400 high, with the corners in the same order as in square().
  narrow.corners = {Vec2(1000, 1200), Vec2(1000, 1600), Vec2(1060, 1600), Vec2(1060, 1200)};
  ASSERT_TRUE(game.context().platform.files.write(layoutFile, writeLayout({narrow}).dump()));
  openEditor(game);
  const auto label = game.findTextContaining("Curtain");
  ASSERT_TRUE(label);
  EXPECT_EQ(label->text(), "Curtain Raiser 1");
  // One line a word at most: no word is split.
  EXPECT_LE(label->lineCount(), 3);
  // Three lines in so narrow a block call for small type, so the size must stay below a twentieth
  // of the screen's width.
  EXPECT_LT(label->fontSize(), 0.05 * game.context().screen.W);
}

TEST(Editor, OpensClearOfTheHostAndBringsHimBackOnReturn) {
  struct Case {
    const char* name;
    bool isNewPlayer;
  };
  for (const Case& test :
       {Case{"the welcome of a new player", true}, Case{"a daily bonus", false}}) {
    SCOPED_TRACE(test.name);
    GameDriver game({.settings = debugBuild});
    if (test.isNewPlayer) {
      ASSERT_TRUE(waitForVenue(game));
    } else {
      startSavedGame(game, {.seatsFilled = 12});
      // A saved game does not open with the welcome, so the bonus is created by hand to bring the
      // popup up.
      game.modules().progression->challenges.createDailyBonus();
    }
    ASSERT_TRUE(game.waitFor("infoPopUp", 5s));
    // openEditor() is not used here, because the popup has to be showing at the moment of the
    // switch.
    game.modules().shell.switchToEditMode();
    ASSERT_TRUE(game.waitFor("editorToolbar"));
    // Long enough for a popup that was still on its way to appear over the editor.
    game.run(5s);
    EXPECT_FALSE(game.shows("infoPopUp"));
    EXPECT_FALSE(game.shows("pemble"));

    game.tap("Return\nTo Game");
    ASSERT_TRUE(waitForVenue(game));
    // The popup was put off by the editor and not used up, so it must come back by itself.
    EXPECT_TRUE(game.waitFor("infoPopUp", 10s));
  }
}

TEST(Editor, AReleaseBuildHasNone) {
  ReadyGame game;
  game.modules().shell.switchToEditMode();
  // Leaves time for a delayed switch, so that the checks do not pass merely by being early.
  game.run(500ms);
  EXPECT_EQ(game.context().platform.scenes.currentSceneName(), "game");
  EXPECT_EQ(editorOf(game), nullptr);
}

TEST(Editor, AWideWindowHoldsTheLevelStillZoomedOutAndPansFromTheToolbar) {
  ReadyGame game({}, {.window = Vec2(1280, 800), .settings = debugBuild});
  EditorScene& editor = openEditor(game);
  game.touchDown(game.find("Zoom\nOut")->contentBounds().center());
  // Held long enough to bring the view to rest zoomed out, where the level must not shake from one
  // frame to the next.
  game.run(2500ms);
  game.touchUp(game.find("Zoom\nOut")->contentBounds().center());
  std::vector<Vec2> positions;
  for (int frame = 0; frame < 4; ++frame) {
    game.step();
    positions.push_back(editor.camera().position());
  }
  EXPECT_THAT(positions, testing::Each(positions.front()));

  // A drag from the toolbar's band, or from a button without a touch guard, pans the view.
  game.touchDown(game.find("Zoom\nIn")->contentBounds().center());
  // Zooms in first: a level smaller than the window is held in its middle, and a drag could not
  // move it.
  game.run(1s);
  game.touchUp(game.find("Zoom\nIn")->contentBounds().center());
  for (const Vec2 start : {game.find("seatCount")->contentBounds().center() + Vec2(300, 0),
                           game.find("Save Data")->contentBounds().center()}) {
    const Vec2 before = editor.camera().position();
    game.drag(start, start - Vec2(200, 0));
    game.run(100ms);
    // Asks for more than half of the 200 units dragged, and not for an exact distance.
    EXPECT_LT(editor.camera().position().x, before.x - 100);
  }
}

TEST(EditorCamera, CentresALevelSmallerThanTheScreenAndOtherwiseKeepsItsEdgesIn) {
  struct Case {
    Vec2 level;
    Vec2 start;
    Vec2 held;
  };
  // The free area is 1280 wide and 700 high, since it starts at 100. The position is where the
  // level's top left corner lies on the screen.
  const EditorCamera::Bounds bounds{.left = 0, .top = 100, .right = 1280, .bottom = 800};
  // In the first case (1280 - 1000) / 2 = 140 across and 100 + (700 - 500) / 2 = 200 down. In the
  // third the far edges meet the area's: 1280 - 5000 = -3720 and 800 - 5000 = -4200. In the last
  // both coordinates lie too far in and return to the near edges, 0 and 100.
  const Case cases[] = {
      {{1000, 500}, {-300, 900}, {140, 200}},   // Smaller both ways: in the middle.
      {{1000, 5000}, {-300, 900}, {140, 100}},  // Narrower only: centred across, top held.
      {{5000, 5000}, {-9000, -9000}, {-3720, -4200}},
      {{5000, 5000}, {50, 150}, {0, 100}},
  };
  for (const Case& each : cases) {
    EditorCamera::Bounds these = bounds;
    these.levelSize = each.level;
    // At a scale of 1 level units equal screen units, so the expected positions follow from the
    // sizes alone.
    EditorCamera camera(each.start, 1, these);
    camera.clamp();
    EXPECT_EQ(camera.position(), each.held) << each.level.x << " x " << each.level.y;
    // A second clamp must change nothing, or a camera at rest would creep.
    camera.clamp();
    EXPECT_EQ(camera.position(), each.held);
  }
}

TEST(EditorPanel, EachBlocksPanelOpensAtItsTop) {
  ReadyGame game({}, {.settings = debugBuild});
  EditorScene& editor = openEditor(game);
  const Bounds screen = game.visibleBounds();
  const Vec2 column{screen.xMax - 100, screen.center().y};
  // Drags upwards along a column near the right edge, inside the panel, by 60 percent of the
  // screen's height.
  const auto scrollDown = [&] { game.drag(column, column - Vec2(0, 0.6 * screen.height())); };
  // A block clear of the panel, whose tap closes it.
  int clear = 1;
  while (editor.shapes().quad(clear)->contentBounds().center().x > screen.center().x) ++clear;

  game.tap(editor.shapes().quad(clear));
  game.tap("field0");
  game.press("deleteBack");
  game.press("deleteBack");
  game.type("40");
  game.press("enter");
  game.run(100ms);
  // Forty rows make the panel taller than the screen, so "OK" has to be scrolled into view. The
  // limit of 12 drags ends the loop if it does not appear.
  for (int drag = 0; drag < 12 && !game.find("OK"); ++drag) scrollDown();
  game.tap("OK");
  game.run(100ms);
  ASSERT_EQ(editor.layout().block(clear).numRows(), 40);

  // Opened after the last panel was scrolled to its OK.
  game.tap(editor.shapes().quad(clear));
  ASSERT_TRUE(game.find("field0"));
  const Vec2 rowsField = game.find("field0")->contentBounds().center();
  scrollDown();
  // Lets the scrolling come to rest, so that the field is really out of view before the panel is
  // closed.
  game.run(1s);
  ASSERT_FALSE(game.find("field0"));
  // While the panel is open this tap closes it; the next one opens it again.
  game.tap(editor.shapes().quad(clear));
  ASSERT_FALSE(editor.panel().isShown());
  game.tap(editor.shapes().quad(clear));
  ASSERT_TRUE(game.find("field0"));
  EXPECT_EQ(game.find("field0")->contentBounds().center(), rowsField);
}

TEST(EditorPanel, TakesWholeNumbersInRangeAndGivesBackWhatWasThere) {
  struct Case {
    PanelField field;
    std::string typed;
    std::string shown;
  };
  const Case cases[] = {
      {PanelField::rows, "0", "2"},         {PanelField::rows, "60", "45"},
      {PanelField::rows, "2.5", "3"},       {PanelField::seats, "60", "45"},
      {PanelField::seats, "2.5", "4"},      {PanelField::seats, "-1", "2"},
      {PanelField::seats, "", "4"},         {PanelField::difficulty, "7", "5"},
      {PanelField::difficulty, "1.5", "2"}, {PanelField::rotation, "-400", "-360"},
      {PanelField::rotation, "abc", "10"},  {PanelField::rotation, "12.5", "12.5"}};
  // What each field showed before the typing. Whole numbers out of range move to the nearest
  // limit, but text that is not accepted gives this value back: "2.5" seats become "4", so the "3"
  // for rows is no rounding. Rotation does take fractions, as "12.5" shows.
  const std::map<PanelField, std::string> before{{PanelField::rows, "3"},
                                                 {PanelField::seats, "4"},
                                                 {PanelField::difficulty, "2"},
                                                 {PanelField::rotation, "10"}};
  for (const Case& each : cases) {
    PanelValues values = PanelValues::of(square("A", {4, 4, 4}));
    EXPECT_EQ(values.accept(each.field, 1, each.typed, before.at(each.field)), each.shown)
        << each.typed;
    EXPECT_TRUE(values.canSave());
  }

  PanelValues values = PanelValues::of(square("A", {7, 6, 5, 4, 3}));
  // Fewer rows drop the last ones. Going back to five adds rows of 2 seats, the least a row may
  // have; the 4 and 3 dropped earlier are not remembered.
  values.accept(PanelField::rows, 0, "3", "5");
  EXPECT_THAT(values.rowSeats, ElementsAre(7, 6, 5));
  values.accept(PanelField::rows, 0, "5", "3");
  EXPECT_THAT(values.rowSeats, ElementsAre(7, 6, 5, 2, 2));
  // The field keeps showing the letter as typed; edit() turns it into a capital.
  EXPECT_EQ(values.accept(PanelField::section, 0, "c", "A"), "c");
  EXPECT_EQ(values.edit().section, "C");
  // A block without a section shows "A" and takes it with OK.
  EXPECT_EQ(PanelValues::of(square("", {3})).edit().section, "A");
}

TEST(EditedLayoutTest, CopiesMirrorsAndDeletesBlocks) {
  // Five names allow five blocks. A block that comes without a category is given the name at its
  // own place in the list.
  EditedLayout layout({square("A", {3}), square("B", {3}, 100), square("C", {3})},
                      {"One", "Two", "Three", "Four", "Five"});
  EXPECT_EQ(layout.block(2).category, "Two");

  // Mirrors across x = 500, so x becomes 1000 - x: the edges at 100 and 500 go to 900 and 500. The
  // corners keep their places in the list, so corners[0] now lies on the right.
  const int flipped = layout.flipBlock(2, EditedLayout::middleOf(1000)).value();
  EXPECT_EQ(layout.block(flipped).corners[0], Vec2(900, 0));
  EXPECT_EQ(layout.block(flipped).corners[3], Vec2(500, 0));
  EXPECT_EQ(layout.block(flipped).section, "Z");
  EXPECT_EQ(layout.block(flipped).category, "Four");
  // "Z" is taken now, so the next copy gets the first free letter.
  EXPECT_EQ(layout.block(layout.copyBlock(1).value()).section, "D");
  // Three blocks and two copies use up the five names, so the result is empty.
  EXPECT_FALSE(layout.copyBlock(1));

  // The later blocks move down by one, and their index must follow: "C" goes from 3 to 2.
  layout.deleteBlock(2);
  EXPECT_EQ(layout.numBlocks(), 4);
  EXPECT_EQ(layout.block(2).section, "C");
  EXPECT_EQ(layout.block(4).index, 4);

  // A block whose section sorts second is block 2 in the saved layout and in its patterns.
  layout.apply(4, {.rowSeats = {3, 3, 3}, .section = "B"});
  // The result lists the old numbers in their new order. The sections were A, C, Z, B, so old
  // block 4 comes second.
  EXPECT_THAT(layout.sortBySection(), ElementsAre(1, 4, 2, 3));
  // Block 2 is now the one with three rows, and the first pattern carries its new number.
  EXPECT_EQ(defineBlockChallenges(layout.blocks()).front().block, 2);
}

TEST(EditedLayoutTest, AnEmptyLayoutWritesNoPatterns) {
  ReadyGame game({}, {.settings = debugBuild});
  openEditor(game);
  game.tap("Delete Whole Layout");
  game.answerAlert("Yes");
  // The new editor may stand where the old one stood, so wait for the bounce in between.
  ASSERT_TRUE(game.runUntil([&] { return !editorOf(game); }, 5s));
  ASSERT_TRUE(game.runUntil([&] { return editorOf(game) != nullptr; }, 5s));
  EXPECT_EQ(editorOf(game)->layout().numBlocks(), 0);
  game.run(500ms);
  ASSERT_TRUE(editorOf(game)->save());
  // An empty layout still writes the file, as an empty list, so no patterns of the deleted blocks
  // remain.
  EXPECT_EQ(game.context().platform.files.read(challengePatternsFile), "[]");
}

}  // namespace
}  // namespace vantoro
