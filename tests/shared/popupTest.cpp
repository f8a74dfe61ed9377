#include "shared/widgets/popup.hpp"

#include <gmock/gmock.h>

#include "shared/state/backKey.hpp"
#include "shared/state/showingGate.hpp"
#include "shared/widgets/popupBGClass.hpp"
#include "shared/widgets/popupButton.hpp"
#include "shared/widgets/view.hpp"
#include "support/contextDriver.hpp"

namespace vantoro {
namespace {

struct RecordingCursor : PopupCursor {
  void setMiscOptions(std::optional<MiscOptions> options) override { row = std::move(options); }
  void backToGame() override {}

  std::optional<MiscOptions> row;
};

class PopupTest : public testing::Test {
protected:
  PopupTest() {
    context.cursor.attach(&cursor);
    onPress(*context.stage.root().add<Rect>({{9000, 9000}}), [this] { ++pressesBehind; });
  }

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
  yes->firePress();
  test.tap(Vec2{20, 20});
  EXPECT_TRUE(popup->isClosing());
  EXPECT_FALSE(cursor.row);
  EXPECT_FALSE(context.backKey.press());

  test.run(300ms);
  EXPECT_EQ(acts, 1);
  EXPECT_EQ(pressesBehind, 0);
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
  EXPECT_FALSE(cursor.row->delay);
  test.run(1s);
  EXPECT_EQ(arrivals, 1);

  cursor.row->buttons.at(0)->firePress();
  test.turn();
  test.run(300ms);
  EXPECT_EQ(acts, 1);
  EXPECT_FALSE(popup->isShowing());
}

TEST_F(PopupTest, TheBackKeyClosesItAndItsOwnerMayThenGo) {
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
  popup->close();
  context.backKey.press();
  EXPECT_TRUE(later.isClosing());
}

TEST_F(PopupTest, TheFingerThatOpenedItDoesNotPressTheBackdrop) {
  test.touchDown({20, 20});
  open({.dim = 0.5, .onBackdrop = [this] { popup->close(); }});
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
  EXPECT_TRUE(showing.unlockPopupExists());
  test.run(200ms);
  EXPECT_FALSE(showing.unlockPopupExists());

  open({.claim = Cover::share});
  popup.reset();
  EXPECT_FALSE(showing.isLookingAtShare());
}

TEST_F(PopupTest, SlidesAndFadesAsAsked) {
  const double width = context.screen.W;
  open({.slideIn = {.by = -0.5, .time = 200ms, .easing = easing::linear, .fades = true},
        .slideOut = {.by = -1, .time = 200ms, .easing = easing::linear, .fades = true}});
  const Ref<Group> content = popup->content();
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
  EXPECT_EQ(layouts, 1);
  popup->dismiss();

  open({.onTurn = Popup::OnTurn::recentre});
  test.run(1s);
  const auto yes = test.find("yes");
  test.turn();
  EXPECT_EQ(layouts, 2);
  EXPECT_FALSE(yes->isRemoved());
  EXPECT_EQ(yes->localToContent(), context.screen.center());
}

}  // namespace
}  // namespace vantoro
