/*
 * Pins down exact results of the text, colour and identifier helpers, edge cases included, in
 * tests that share no state.
 */
#include <gmock/gmock.h>

#include "shared/util/hsl.hpp"
#include "shared/util/identifiers.hpp"
#include "shared/util/text.hpp"

namespace vantoro {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

TEST(TextUtil, SplitKeepsOnlyInnerEmptyPieces) {
  EXPECT_THAT(split("&a&&b&", "&"), ElementsAre("a", "", "b"));
  EXPECT_THAT(split("plain", "&"), ElementsAre("plain"));
  EXPECT_THAT(split("", "&"), ElementsAre());
}

TEST(TextUtil, FillsEscapesAndCapitalises) {
  // Text that has been filled in is not scanned again: the @ inside a@b stays, and so does the #
  // of #1.
  EXPECT_EQ(fillPhrase("# beat @ in #", "a@b", "#1"), "a@b beat #1 in a@b");
  EXPECT_EQ(fillPhrase("# and @", "7"), "7 and @");
  // Escaping works on bytes in lower-case hexadecimal, so é, two bytes in UTF-8, becomes %c3%a9.
  EXPECT_EQ(urlencode("a_1 é-"), "a_1%2b%c3%a9%2d");
  EXPECT_EQ(toUpper("não, sí, weiß ÷ œ"), "NÃO, SÍ, WEISS ÷ Œ");
}

TEST(Hsl, ConvertsBothWaysInEverySector) {
  // Steps of 30 degrees land on the start and the middle of each 60-degree sector.
  for (double hue = 0; hue < 360; hue += 30) {
    const Hsl back = RGBtoHSL(HSLtoRGB({hue, 0.6, 0.7}));
    EXPECT_NEAR(back.h, hue, 1e-9);
    EXPECT_NEAR(back.s, 0.6, 1e-9);
    EXPECT_NEAR(back.l, 0.7, 1e-9);
  }
  EXPECT_EQ(HSLtoRGB({360, 1, 0.5}), (Color{1, 0, 0}));
  // A negative hue gives black even at half lightness, and the alpha is kept.
  EXPECT_EQ(HSLtoRGB({-1, 1, 0.5}, 0.3), Color::black(0.3));
  EXPECT_EQ(RGBtoHSL(Color::grey(0.4)).s, 0);
}

TEST(Identifiers, HaveTheirFormsAndDifferWithinOneSecond) {
  EXPECT_THAT(newDeviceID(), MatchesRegex("[A-Za-z0-9]{32}"));
  EXPECT_THAT(newGuid(), MatchesRegex("[A-F1-9]{8}(-[A-F1-9]{4}){3}-[A-F1-9]{12}"));
  EXPECT_NE(newDeviceID(), newDeviceID());
  EXPECT_NE(newGuid(), newGuid());
}

}  // namespace
}  // namespace vantoro
