/*
 * Plays one short sound on a TestPlatform and checks when a playback ends, what its completion
 * callback is told and which channels stay taken. The tests move time on with run and step, so an
 * ending can be pinned to within a few frames.
 */
#include "platform/audio/audio.hpp"

#include <gmock/gmock.h>

#include "platform/core/log.hpp"
#include "support/testPlatform.hpp"

namespace vantoro {
namespace {

using testing::ElementsAre;

constexpr const char* chime = "audio/SFX_Buy.ogg";

TEST(Audio, ASoundEndsWhenItsLoopsHavePlayedAtItsPitch) {
  TestPlatform test;
  const SoundHandle sound = test->audio.load(chime);
  ASSERT_GT(sound.duration(), 100ms);
  std::vector<bool> ends;
  const auto playback = test->audio.play(
      sound, {.loops = 2, .onComplete = [&](bool hasCompleted) { ends.push_back(hasCompleted); }});
  test->audio.setPitch(playback.value(), 2);

  // loops counts the repeats after the first pass, so three passes at double speed last 3 / 2 =
  // 1.5 durations. The run stops two frames short of that and the three steps cross it.
  test.run(sound.duration() * 1.5 - 2 * frameDuration);
  EXPECT_TRUE(ends.empty());
  test.step(3);
  EXPECT_THAT(ends, ElementsAre(true));
}

TEST(Audio, AnOldPlaybackCannotStopWhatItsChannelPlaysNow) {
  TestPlatform test;
  Audio& audio = test->audio;
  const SoundHandle sound = audio.load(chime);
  std::vector<bool> ends;
  const auto first =
      audio.play(sound, {.channel = 2, .onComplete = [&](bool is) { ends.push_back(is); }});
  EXPECT_FALSE(audio.play(sound, {.channel = 2}));
  audio.stopChannel(2);
  const auto second = audio.play(sound, {.channel = 2, .loops = PlayOptions::endless});
  audio.stop(first.value());
  test.run(10s);
  EXPECT_TRUE(audio.isPlaying(second.value()));
  // The one false is the first playback, cut short by stopChannel; the late stop with its old
  // handle reports nothing more.
  EXPECT_THAT(ends, ElementsAre(false));
}

TEST(Audio, AMissingOrBrokenSoundIsLoggedAndHoldsNoChannel) {
  TestPlatform test({.resources = {{"audio/broken.ogg", "not a sound"}}});
  test.allowMissingContent();
  EXPECT_FALSE(test->audio.play(test->audio.load("audio/absent.ogg")));
  test->audio.play(test->audio.load("audio/broken.ogg"), {.channel = 1});
  test.step();
  EXPECT_FALSE(test->audio.isChannelPlaying(1));
  EXPECT_EQ(test->log.missing().size(), 2U);
}

}  // namespace
}  // namespace vantoro
