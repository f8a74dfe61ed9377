/*
 * Plays a two-bone figure through a fixed clock and checks where its one slot's piece lands, which
 * frame it shows and how often a loop is reported. The fixture writes sheet and figure as
 * in-memory resources, so angles and times in the tests follow from the keys written there.
 */
#include "platform/display/skeleton.hpp"

#include <gmock/gmock.h>

#include "support/stageRig.hpp"

namespace vantoro {
namespace {

class SkeletonTest : public testing::Test, public StageRig {
protected:
  SkeletonTest() : StageRig({100, 100}, {100, 100}) {
    addResource("parts.png", png(4, 2, Color::white()));
    addResource("parts.json", R"({"frames": [{"name": "hand", "width": 2, "height": 2},
                                             {"name": "glove", "x": 2, "width": 2, "height": 2}]})");
    addResource("figure.json", R"({
      "bones": [{"name": "arm"}, {"name": "wrist", "parent": "arm", "x": 10}],
      "slots": [{"name": "hand", "bone": "wrist", "attachment": "open"}],
      "skins": {"default": {"hand": {"open": {"frame": "hand"}}},
                "winter": {"hand": {"open": {"frame": "glove"}}}},
      "animations": {
        "raise": {"duration": 1,
                  "bones": {"arm": {"rotate": [{"time": 0}, {"time": 0.5, "angle": 90}]}},
                  "slots": {"hand": {"attachment": [{"time": 0.9, "name": null}]}}},
        "rest": {"duration": 1}}})");
    figure = root.add<Skeleton>({.file = "figure.json", .sheet = "parts.png"});
  }

  // The wrist sits 10 along x from the arm's joint, so the piece's origin points the way the arm
  // is turned. A piece must be showing.
  double armAngle() const {
    const Vec2 hand = figure->pieces().at(0).transform.origin;
    return degrees(std::atan2(hand.y, hand.x));
  }

  Ref<Skeleton> figure;
};

TEST_F(SkeletonTest, KeysMoveBonesAndSwapPictures) {
  figure->play("raise");
  figure->advance(250ms);
  EXPECT_NEAR(armAngle(), 45, 1e-6);
  figure->setSkin("winter");
  EXPECT_EQ(figure->pieces().at(0).frame.name(), "glove");
  // A skin the figure lacks falls back to the default one.
  figure->setSkin("summer");
  EXPECT_EQ(figure->pieces().at(0).frame.name(), "hand");
  // Now at 950 ms, past the null attachment keyed at 0.9.
  figure->advance(700ms);
  EXPECT_TRUE(figure->pieces().empty());
}

TEST_F(SkeletonTest, FadesBetweenAnimationsAndReportsEachLoop) {
  int loops = 0;
  figure->onLoopComplete([&] { ++loops; });
  figure->setMix("raise", "rest", 200ms);
  figure->play("raise");
  figure->advance(600ms);
  figure->play("rest");
  figure->advance(100ms);
  // Raise holds 90 degrees after its last key and rest leaves the arm at 0; 100 of the 200 ms mix
  // gives 45.
  EXPECT_NEAR(armAngle(), 45, 1e-6);
  for (int frame = 0; frame < 120; ++frame) figure->advance(frameDuration);
  EXPECT_EQ(loops, 2);
}

}  // namespace
}  // namespace vantoro
