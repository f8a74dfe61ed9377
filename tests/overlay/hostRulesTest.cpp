/*
 * Checks the rules behind the host's speech: how a page is typed, how friends are spread over a
 * grid, which pages a popup kind has, and whether they fit. The last test lays out real bubbles
 * for every language on each device, because the line breaks are fixed in the phrases and a
 * translation may be too wide for them.
 */
#include <gmock/gmock.h>

#include "overlay/host/bonusRules.hpp"
#include "overlay/host/hostPages.hpp"
#include "overlay/host/speechBubble.hpp"
#include "overlay/host/typewriter.hpp"
#include "shared/widgets/view.hpp"
#include "support/contextDriver.hpp"

namespace vantoro {
namespace {

using Kind = InfoPopupKind;

TEST(Typewriter, TypesAtItsSpeedInWholeCharacters) {
  // In UTF-8 the é takes two bytes, so the text may not be cut at an arbitrary byte.
  Typewriter typewriter({"aé" + std::string(37, 'x'), ""});
  typewriter.advance(50ms);
  EXPECT_EQ(typewriter.shownText(), "a");
  typewriter.advance(50ms);
  EXPECT_EQ(typewriter.shownText(), "aé");

  typewriter.setSpeed(TypingSpeed::touched);
  // The 37 letters still to come take more than 370 ms at this speed, and no more than 380.
  EXPECT_FALSE(typewriter.advance(370ms));
  EXPECT_TRUE(typewriter.advance(10ms));
  EXPECT_FALSE(typewriter.advance(1s)) << "a page is finished once";

  // A turn by two would pass the last page, so it is refused and the page stays. The single turn
  // then still finds the second one.
  EXPECT_FALSE(typewriter.turn(2));
  EXPECT_TRUE(typewriter.turn());
  EXPECT_TRUE(typewriter.advance(0ms)) << "an empty page must not hold the player up";
}

TEST(FriendGrid, SpreadsTheLastRowOverTheWidth) {
  // Seven make a row of four and a row of three. Place 3 ends the first, (3 + 0.5) / 4 = 0.875,
  // and place 5 is the middle of the second, (1 + 0.5) / 3 = 0.5.
  const FriendGrid grid(7);
  ASSERT_EQ(grid.places.size(), 7);
  EXPECT_EQ(grid.places[3], Vec2(0.875, 0.25));
  EXPECT_EQ(grid.places[5], Vec2(0.5, 0.75));
  EXPECT_GT(FriendGrid(201).places.back().y, 1);
}

TEST(HostPages, FollowTheKindAndTheBuild) {
  const ContextDriver test;
  const Phrases& phrases = test.context().phrases;
  EXPECT_THAT(infoPopupPages(Kind::challengerow, phrases, {}, "3/10"),
              testing::ElementsAre(phrases("challengerow") + "3/10"));
  EXPECT_EQ(infoPopupPages(Kind::hint1, phrases, {}, "3/10").front(), phrases("hint1"));
  EXPECT_EQ(infoPopupPages(Kind::welcome2, phrases, {.isTV = true}).front(),
            "Pick a seat to open a\nquestion.");
  EXPECT_EQ(infoPopupPages(Kind::welcome1, phrases, {.isVideoBuild = true}).size(), 1);
  EXPECT_TRUE(infoPopupPages(Kind::unlocked, phrases, {}).empty());
}

void expectPagesToFit(const Context& context, Kind kind) {
  const Owned<Group> group = context.stage.root().add<Group>();
  SpeechBubble bubble(context, *group, kind);
  for (const auto& page :
       infoPopupPages(kind, context.phrases, {.isTV = context.screen.isTV}, "10/10")) {
    SCOPED_TRACE(page);
    bubble.setText(page);
    // The bubble grows a step at a time, so it is measured after thirty.
    for (int frame = 0; frame < 30; ++frame) bubble.grow();
    // A page with two line breaks must show three lines; a fourth would mean that one of them was
    // wrapped.
    EXPECT_EQ(bubble.text().lineCount(), std::ranges::count(page, '\n') + 1)
        << "a line is too long";
    EXPECT_LE(group->contentBounds().yMax, context.screen.maxVisY) << "there are too many lines";
  }
}

TEST(HostPages, AllFitTheirBubbleInEveryLanguageHoweverTheDeviceIsHeld) {
  for (const char* device : {"tablet", "phone", "tv"}) {
    ContextDriver test({.device = device});
    const Context& context = test.context();
    // A television is held one way, the other devices two, so those are turned once.
    for (int holding = 0; holding < (context.screen.isTV ? 1 : 2); ++holding) {
      if (holding > 0) test.turn();
      for (const Language language : allOf<Language>()) {
        SCOPED_TRACE(testing::Message() << device << " " << toText(language)
                                        << (context.screen.isLandscape() ? " landscape" : ""));
        context.phrases.setLanguage(language);
        for (const Kind kind : allOf<Kind>()) {
          if (isSpoken(kind)) expectPagesToFit(context, kind);
        }
      }
    }
  }
}

}  // namespace
}  // namespace vantoro
