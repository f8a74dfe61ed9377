/*
 * Checks that a set of enumerators drops duplicates, iterates in declaration order whatever order
 * it was filled in, and combines by union and intersection.
 */
#include "platform/core/enumSet.hpp"

#include <gmock/gmock.h>

#include <vector>

namespace vantoro {
namespace {

enum class Fruit { apple, pear, plum, quince };
using Fruits = EnumSet<Fruit, Fruit::quince>;

TEST(EnumSet, HoldsEachMemberOnceAndWalksThemInOrder) {
  using enum Fruit;
  Fruits basket{quince, apple, quince};
  EXPECT_THAT(std::vector(basket.begin(), basket.end()), testing::ElementsAre(apple, quince));
  EXPECT_TRUE(basket.contains(quince));
  EXPECT_FALSE(basket.contains(pear));

  EXPECT_TRUE(basket.containsAny({pear, apple}));
  EXPECT_FALSE(basket.containsAny({pear, plum}));
  EXPECT_EQ((basket & Fruits{apple, plum}), Fruits{apple});
  EXPECT_EQ(basket | Fruits{plum}, (Fruits{apple, plum, quince}));

  basket.erase(apple);
  // Quince is the highest value the set can hold; with it gone, begin must run right up to end.
  basket.erase(quince);
  EXPECT_TRUE(basket.empty());
  EXPECT_EQ(basket.begin(), basket.end());
}

}  // namespace
}  // namespace vantoro
