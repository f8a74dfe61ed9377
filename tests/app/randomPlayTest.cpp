// Seeded random input from several stages of progress: taps, drags, pinches, keys, turns,
// suspends, clock jumps and restarts. Whatever it did, a player must still be able to open a
// question afterwards. A failure names its seed and the last events, so that it can be repeated.
//
// VANTORO_RANDOM_SEEDS (how many seeds), VANTORO_RANDOM_FIRST_SEED and VANTORO_RANDOM_EVENTS
// (events a seed) make another run than the one that the tests make by default.

#include <gmock/gmock.h>

#include <cstdlib>
#include <deque>
#include <random>

#include "platform/device/lifecycle.hpp"
#include "platform/platform.hpp"
#include "player/player.hpp"
#include "support/questionDriver.hpp"
#include "support/savedGame.hpp"
#include "support/touchPlayer.hpp"
#include "support/venueDriver.hpp"

namespace vantoro {
namespace {

int fromEnvironment(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text != nullptr && std::atoi(text) > 0 ? std::atoi(text) : fallback;
}

struct Stage {
  const char* name;
  int seatsFilled;  ///< A new player when negative.
  const char* device;
};

void PrintTo(const Stage& stage, std::ostream* out) {
  *out << stage.name;
}

const Stage stages[] = {{"newPlayer", -1, "tablet"},
                        {"firstBlock", 6, "phone"},
                        {"manyBlocks", 120, "tablet"},
                        {"television", 40, "tv"},
                        {"nearlyFull", 355, "tablet"}};

constexpr const char* keys[] = {"up",      "down",    "left",    "right",   "enter",
                                "center",  "back",    "menu",    "buttonA", "buttonB",
                                "buttonY", "buttonX", "numPad5", "tab"};

/// Plays random events, and keeps the last few in words.
class RandomPlayer {
public:
  RandomPlayer(GameDriver& game, std::uint64_t seed) : game_(game), random_(seed) {}

  void playOne() {
    const Bounds screen = game_.visibleBounds();
    const auto anywhere = [&] {
      return Vec2{uniform(screen.xMin, screen.xMax), uniform(screen.yMin, screen.yMax)};
    };
    const int roll = whole(0, 99);
    if (roll < 30) {
      const Vec2 at = anywhere();
      note("tap", at);
      game_.tap(at);
    } else if (roll < 40) {
      const Vec2 from = anywhere();
      const Vec2 to = anywhere();
      note("drag", from, to);
      game_.drag(from, to, Milliseconds(whole(30, 900)));
    } else if (roll < 44) {
      const Vec2 at = anywhere();
      note("pinch", at);
      game_.pinch(at, uniform(50, 900), uniform(50, 900), Milliseconds(whole(100, 600)));
    } else if (roll < 46) {
      const Vec2 at = anywhere();
      note("double tap", at);
      game_.doubleTap(at);
    } else if (roll < 66) {
      const char* key = keys[whole(0, std::size(keys) - 1)];
      note(key);
      game_.press(key, Milliseconds(whole(16, 1200)));
    } else if (roll < 69) {
      note("turn");
      game_.turn();
    } else if (roll < 72) {
      const Seconds away(whole(1, 10 * 3600));
      note("suspend", away);
      game_.suspendFor(away);
    } else if (roll < 75) {
      const Seconds jump(whole(-3600, 30 * 3600));
      note("clock jump", jump);
      game_.jumpClock(jump);
    } else if (roll < 77) {
      note("restart");
      game_.restart(Seconds(whole(0, 8 * 3600)));
    } else if (roll < 78) {
      note("crash");
      game_.crashAndRestart(Seconds(whole(0, 3600)));
    } else {
      const Milliseconds wait(whole(16, 3000));
      note("wait", wait);
      game_.run(wait);
    }
    // A random tap may have said yes to leaving the game: the player starts it again.
    if (game_->lifecycle.isExitRequested()) {
      note("started again after leaving");
      game_.restart();
    }
  }

  std::string lastEvents() const {
    std::string text;
    for (const std::string& event : events_) text += event + "; ";
    return text;
  }

private:
  int whole(int from, int to) { return std::uniform_int_distribution(from, to)(random_); }
  double uniform(double from, double to) {
    return std::uniform_real_distribution(from, to)(random_);
  }

  template <typename... Parts>
  void note(std::string_view what, const Parts&... parts) {
    std::string event(what);
    ((event += " " + describe(parts)), ...);
    events_.push_back(std::move(event));
    if (events_.size() > 30) events_.pop_front();
  }
  static std::string describe(Vec2 point) {
    return fmt::format("({:.0f},{:.0f})", point.x, point.y);
  }
  template <typename Rep, typename Period>
  static std::string describe(std::chrono::duration<Rep, Period> span) {
    return fmt::format("{}ms", std::chrono::duration_cast<Milliseconds>(span).count());
  }

  GameDriver& game_;
  std::mt19937_64 random_;
  std::deque<std::string> events_;
};

class RandomPlay : public testing::TestWithParam<Stage> {};

TEST_P(RandomPlay, LeavesAQuestionThatCanBeOpened) {
  const Stage& stage = GetParam();
  const int firstSeed = fromEnvironment("VANTORO_RANDOM_FIRST_SEED", 1);
  const int seeds = fromEnvironment("VANTORO_RANDOM_SEEDS", 2);
  const int events = fromEnvironment("VANTORO_RANDOM_EVENTS", 150);
  for (int seed = firstSeed; seed < firstSeed + seeds; ++seed) {
    SCOPED_TRACE(fmt::format("seed {}", seed));
    GameDriver game({.device = stage.device, .seed = static_cast<std::uint64_t>(seed)});
    if (stage.seatsFilled >= 0) loadSavedGame(game, {.seatsFilled = stage.seatsFilled});
    RandomPlayer player(game, seed);
    for (int event = 0; event < events; ++event) player.playOne();
    EXPECT_TRUE(canStillOpenAQuestion(game)) << "after " << player.lastEvents();
  }
}

INSTANTIATE_TEST_SUITE_P(Stages, RandomPlay, testing::ValuesIn(stages),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace vantoro
