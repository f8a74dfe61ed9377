/*
 * Drives a popup through opening, turning, closing and dismissal on a test stage, and checks its
 * effect on touches, the back key, the cursor's row, the dim and the showing claims. The fixture's
 * open helper supplies a layOut callback that builds one button named "yes" and counts its own
 * calls, while a rectangle beneath counts the presses that get through. Tests move time on with
 * test.run, so slides and fades can be looked at midway.
 */
#include "shared/widgets/popup.hpp"

#include <gmock/gmock.h>

#include "platform/display/stage.hpp"
#include "platform/display/texture.hpp"
#include "shared/state/backKey.hpp"
#include "shared/state/showingGate.hpp"
#include "shared/widgets/popupBGClass.hpp"
#include "shared/widgets/popupButton.hpp"
#include "shared/widgets/view.hpp"
#include "support/contextDriver.hpp"

namespace vantoro {
namespace {

// Keeps the latest options handed over. An empty row means that the popup has withdrawn its
// buttons, as it does on closing.
struct RecordingCursor : PopupCursor {
  void setMiscOptions(std::optional<MiscOptions> options) override { row = std::move(options); }
  void backToGame() override {}

  std::optional<MiscOptions> row;
};

class PopupTest : public testing::Test {
protected:
  PopupTest() {
    context.cursor.attach(&cursor);
    // The rectangle reaches far past the screen, so a tap that the popup fails to stop is counted
    // wherever it lands.
    onPress(*context.stage.root().add<Rect>({{9000, 9000}}), [this] { ++pressesBehind; });
  }

  // Replaces any layOut in the given options, so callers vary everything but the content. Returns
  // what Popup::open returns, which is false while the popup is already open.
  bool open(Popup::Options options = {}) {
    options.layOut = [this](Group& content) {
      ++layouts;
      const PopupBGClass background(context, content, {.size = Vec2{900, 900}});
      const auto yes = newPopupButton(
          context, content,
          {.position = context.screen.center(), .size = {500, 200}, .icon = "tick", .name = "yes"});
      popup->closeOnPress(*yes, [this] { ++acts; });
      popup->setMiscOptions({.buttons = {yes}});
    };
    return popup->open(std::move(options));
  }

  // The order of these members matters: context is bound from test and popup is built on context.
  // Destruction runs in reverse, so the popup goes while the cursor and the context still exist.
  ContextDriver test;
  Context& context = test.context();
  RecordingCursor cursor;
  std::unique_ptr<Popup> popup = std::make_unique<Popup>(context);
  int acts = 0;
  int pressesBehind = 0;
  int layouts = 0;
};

TEST_F(PopupTest, BlocksTheScreenActsOnceAndLeavesNothingBehind) {
  ASSERT_TRUE(open());
  EXPECT_FALSE(open());
  EXPECT_EQ(cursor.row->delay, 500ms);
  test.run(500ms);
  test.tap(Vec2{20, 20});
  const auto yes = test.find("yes");
  test.tap(yes);
  // Fires the button directly, past the touch handling, to show that a popup already closing does
  // not act a second time.
  yes->firePress();
  test.tap(Vec2{20, 20});
  EXPECT_TRUE(popup->isClosing());
  EXPECT_FALSE(cursor.row);
  // The back key is given up as soon as closing starts, not when the slide has ended.
  EXPECT_FALSE(context.backKey.press());

  test.run(300ms);
  EXPECT_EQ(acts, 1);
  EXPECT_EQ(pressesBehind, 0);
  // One sound for sliding in and one for sliding out; the refused second open adds none.
  EXPECT_EQ(test.timesPlayed("Menu_Slide"), 2);
  EXPECT_FALSE(popup->isShowing());
  EXPECT_TRUE(yes->isRemoved());
  test.tap(Vec2{20, 20});
  EXPECT_EQ(pressesBehind, 1);
}

TEST_F(PopupTest, LaysOutAgainWhenTurnedButNotWhileClosing) {
  int arrivals = 0;
  open({.onShown = [&] { ++arrivals; }});
  test.run(100ms);
  test.turn();
  EXPECT_EQ(test.find("yes")->localToContent(), context.screen.center());
  // The row given after the turn carries no delay, although the slide in would have lasted longer
  // than the 100ms run so far.
  EXPECT_FALSE(cursor.row->delay);
  test.run(1s);
  EXPECT_EQ(arrivals, 1);

  cursor.row->buttons.at(0)->firePress();
  // The press above has started the closing. A turn now must neither lay the popup out again nor
  // stop it from going.
  test.turn();
  test.run(300ms);
  EXPECT_EQ(acts, 1);
  EXPECT_FALSE(popup->isShowing());
}

TEST_F(PopupTest, TheBackKeyClosesItAndItsOwnerMayThenGo) {
  // The owner destroys the popup from inside its own callback, so the popup must not touch its
  // members once onClosed has been called.
  open({.onClosed = [this] { popup.reset(); }});
  EXPECT_TRUE(context.backKey.press());
  test.run(1s);
  EXPECT_EQ(popup, nullptr);
  EXPECT_EQ(acts, 0);
}

TEST_F(PopupTest, LeavesTheBackKeyToAPopupThatTookItLater) {
  open();
  Popup later(context);
  later.open({});
  // Closing the earlier popup must leave alone the handler that the later one has since put in the
  // same slot.
  popup->close();
  context.backKey.press();
  EXPECT_TRUE(later.isClosing());
}

TEST_F(PopupTest, TheFingerThatOpenedItDoesNotPressTheBackdrop) {
  test.touchDown({20, 20});
  open({.dim = 0.5, .onBackdrop = [this] { popup->close(); }});
  // This finger went down before the backdrop existed, so lifting it must not count as a press
  // there and close the popup at once.
  test.touchUp({20, 20});
  EXPECT_TRUE(popup->isOpen());
  test.run(500ms);
  test.tap(Vec2{20, 20});
  EXPECT_TRUE(popup->isClosing());
}

TEST_F(PopupTest, ClaimsItsCoverUntilItHasGoneHoweverItGoes) {
  const ShowingGate& showing = context.showing;
  open({.claim = Cover::unlockPopup});
  EXPECT_TRUE(showing.unlockPopupExists());
  popup->close();
  test.run(200ms);
  // The claim outlasts close() and is dropped only when the slide out has ended, between 200ms and
  // 400ms here.
  EXPECT_TRUE(showing.unlockPopupExists());
  test.run(200ms);
  EXPECT_FALSE(showing.unlockPopupExists());

  open({.claim = Cover::share});
  // Destroying an open popup skips the closing altogether, and the claim must still be released.
  popup.reset();
  EXPECT_FALSE(showing.isLookingAtShare());
}

TEST_F(PopupTest, SlidesAndFadesAsAsked) {
  const double width = context.screen.W;
  open({.slideIn = {.by = -0.5, .time = 200ms, .easing = easing::linear, .fades = true},
        .slideOut = {.by = -1, .time = 200ms, .easing = easing::linear, .fades = true}});
  const Ref<Group> content = popup->content();
  // The slide distance is a share of the screen width: -0.5 starts half a width to the left, and
  // halfway through the linear 200ms a quarter is left.
  EXPECT_DOUBLE_EQ(content->x, -width / 2);
  EXPECT_DOUBLE_EQ(content->alpha, 0);
  EXPECT_EQ(cursor.row->delay, 200ms);
  test.run(100ms);
  EXPECT_NEAR(content->x, -width / 4, width / 20);
  EXPECT_NEAR(content->alpha, 0.5, 0.1);
  test.run(150ms);
  EXPECT_DOUBLE_EQ(content->x, 0);
  EXPECT_DOUBLE_EQ(content->alpha, 1);

  popup->close();
  test.run(100ms);
  EXPECT_NEAR(content->x, -width / 2, width / 20);
  EXPECT_NEAR(content->alpha, 0.5, 0.1);
}

TEST_F(PopupTest, KeepsItsContentThroughATurnWhenAsked) {
  int fits = 0;
  open({.onTurn = Popup::OnTurn::layOutInPlace, .onTurned = [&] { ++fits; }});
  test.turn();
  EXPECT_EQ(fits, 1);
  // The content was fitted by onTurned alone; layOut has run only for the opening.
  EXPECT_EQ(layouts, 1);
  popup->dismiss();

  open({.onTurn = Popup::OnTurn::recentre});
  test.run(1s);
  const auto yes = test.find("yes");
  test.turn();
  // The second layout comes from this opening and not from the turn, which moves the same button
  // to the new centre.
  EXPECT_EQ(layouts, 2);
  EXPECT_FALSE(yes->isRemoved());
  EXPECT_EQ(yes->localToContent(), context.screen.center());
  popup->dismiss();

  // A turn in mid-slide brings it to its place before it is fitted.
  int arrivals = 0;
  open({.onTurn = Popup::OnTurn::arriveAndLayOutInPlace,
        .onShown = [&] { ++arrivals; },
        .onTurned = [&] { fits += popup->content()->x == 0 ? 1 : 100; }});
  test.run(100ms);
  test.turn();
  EXPECT_EQ(fits, 2);
  EXPECT_EQ(arrivals, 1);
  EXPECT_EQ(layouts, 3);
  test.run(1s);
  // The turn reported the arrival early, so the time at which the slide would have ended must not
  // report it again.
  EXPECT_EQ(arrivals, 1);
}

TEST_F(PopupTest, FadesABorrowedDimAndLeavesItToItsOwner) {
  const auto dimmer = context.stage.root().add<Rect>({{100, 100}});
  dimmer->alpha = 0.3;
  open({.dimmer = dimmer});
  // No dim was asked for, so the borrowed rectangle keeps the alpha its owner gave it.
  EXPECT_DOUBLE_EQ(dimmer->alpha, 0.3);
  popup->dismiss();

  open({.dim = 1,
        .dimTime = 200ms,
        .dimFadesOut = true,
        .dimOutTime = 400ms,
        .dimEasing = easing::linear,
        .dimmer = dimmer});
  EXPECT_DOUBLE_EQ(popup->backdrop()->alpha, 0);
  test.run(300ms);
  EXPECT_DOUBLE_EQ(dimmer->alpha, 1);
  popup->close();
  test.run(320ms);
  ASSERT_FALSE(popup->isShowing());
  EXPECT_FALSE(dimmer->isRemoved());
  // The fade out takes longer than the slide and goes on without the popup: after 320ms of 400ms,
  // 1 - 320/400 leaves 0.2.
  EXPECT_NEAR(dimmer->alpha, 0.2, 0.05);
  test.run(200ms);
  EXPECT_DOUBLE_EQ(dimmer->alpha, 0);
}

// Drawn, not only set: the backdrop must darken the screen beside the panel by as much as it asks.
TEST_F(PopupTest, DarkensWhatLiesBesideThePanelByItsDim) {
  test.enableDrawing();
  const auto besidePanel = [this] {
    return test->stage.captureScreen().texture->pixels().at(2, 2);
  };
  const Color bare = besidePanel();
  // On a dark screen the expected values would all be near zero and the comparisons below would
  // prove little.
  ASSERT_GT(bare.g, 0.5);
  for (const double dim : {0.0, 0.5, 1.0}) {
    SCOPED_TRACE(dim);
    open({.dim = dim});
    test.run(500ms);
    EXPECT_NEAR(besidePanel().g, bare.g * (1 - dim), 0.02);
    popup->dismiss();
  }
}

TEST_F(PopupTest, ADimInAPlaceOfItsOwnLeavesTheWholeScreenBlocked) {
  const auto place = [this](Rect& dim) {
    // A strip 100 high whose centre lies 50 above the visible bottom edge, so it just touches that
    // edge.
    dim.setSize({context.screen.W, 100});
    dim.setPosition({context.screen.centerX, context.screen.maxVisY - 50});
  };
  open({.dim = 0.5, .dimColor = Color::white(), .placeDim = place});
  const Ref<Rect> dim = popup->dim();
  ASSERT_NE(dim, popup->backdrop());
  EXPECT_DOUBLE_EQ(dim->alpha, 0.5);
  EXPECT_DOUBLE_EQ(popup->backdrop()->alpha, 0);
  test.turn();
  // The turn changes maxVisY, so this holds only if the placing callback has run again.
  EXPECT_DOUBLE_EQ(dim->y, context.screen.maxVisY - 50);
  // The tap lands far from the strip; the invisible backdrop is what stops it.
  test.tap(Vec2{20, 20});
  EXPECT_EQ(pressesBehind, 0);
}

TEST_F(PopupTest, HearsEveryPhaseOfAHoldBesideItAndQuietensTheBackKeyBeneath) {
  std::vector<TouchPhase> phases;
  open({.holdsEmptyBackButton = true,
        .onBackdropTouch = [&](TouchPhase phase) { phases.push_back(phase); }});
  test.run(500ms);
  test.touchDown({20, 20});
  test.touchUp({20, 20});
  EXPECT_THAT(phases, testing::ElementsAre(TouchPhase::began, TouchPhase::ended));
  EXPECT_TRUE(context.backKey.backButtonFunction);
  popup->close();
  // The popup filled the slot itself because it was empty, so it empties it again on closing.
  EXPECT_FALSE(context.backKey.backButtonFunction);
  test.run(1s);

  // One that lay there first is kept for afterwards.
  int questionBacks = 0;
  context.backKey.backButtonFunction.set([&] { ++questionBacks; });
  open({.holdsEmptyBackButton = true});
  popup->close();
  context.backKey.backButtonFunction.call();
  // The slot was taken before the popup opened, so the earlier handler must come through the
  // opening and the closing unchanged.
  EXPECT_EQ(questionBacks, 1);
}

TEST_F(PopupTest, StaysBehindAsABlockerUntilItIsDismissed) {
  int closings = 0;
  int backs = 0;
  open({.backSlot = Popup::BackSlot::backButtonFunction,
        .claim = Cover::unlockPopup,
        .keepsBlocker = true,
        .onBack = [&] { ++backs; },
        .onClosed = [&] { ++closings; }});
  popup->close({.by = -1, .time = 100ms});
  test.run(1s);
  EXPECT_EQ(closings, 1);
  EXPECT_TRUE(context.showing.unlockPopupExists());
  // The blocker swallows the back key without running onBack, so the press counts as handled while
  // backs stays at 0.
  EXPECT_TRUE(context.backKey.press());
  EXPECT_EQ(backs, 0);
  test.tap(Vec2{20, 20});
  EXPECT_EQ(pressesBehind, 0);

  popup->dismiss();
  EXPECT_FALSE(context.showing.unlockPopupExists());
  EXPECT_FALSE(context.backKey.press());
  test.tap(Vec2{20, 20});
  EXPECT_EQ(pressesBehind, 1);
}

TEST_F(PopupTest, TakesTheBackKeyInTheSlotItIsGivenAndAgainWhenLeftEmpty) {
  int backs = 0;
  open({.backSlot = Popup::BackSlot::none});
  EXPECT_FALSE(context.backKey.press());
  popup->takeBackKey(Popup::BackSlot::backButtonFunction, [&] { ++backs; });
  // Taking one slot must leave the other empty, or one press could find two handlers.
  EXPECT_FALSE(context.backKey.pressPopupBackKey);
  context.backKey.backButtonFunction.clear();
  // Called without arguments, it takes the key again with the handler given before, which is why
  // backs reaches 1.
  popup->takeBackKey();
  EXPECT_TRUE(context.backKey.press());
  EXPECT_EQ(backs, 1);
}

}  // namespace
}  // namespace vantoro
