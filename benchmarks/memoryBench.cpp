// The memory that a whole game holds, played by touch with a frame drawn after each question: at
// the 20th question, halfway and at the last. What grows between them should be the crowd itself.
//
// Beside the resident figure it splits the heap's growth: the crowd, the notification bubbles that
// the player has left unopened (one for each achievement), the pictures on the graphics device, and
// the rest. The rest is given for the later half too, where it should be lower still once the
// caches have filled. What the crowd and each bubble hold is measured at the end, by taking them
// away one by one and seeing what the heap gives back.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <ranges>
#include <string>
#include <utility>
#include <vector>

#include "overlay/overlay.hpp"
#include "platform/render/renderer.hpp"
#include "player/player.hpp"
#include "residentMemory.hpp"
#include "shared/globals.hpp"
#include "support/savedGame.hpp"
#include "support/touchPlayer.hpp"
#include "support/venueDriver.hpp"
#include "venue/venueScene.hpp"

namespace vantoro {
namespace {

constexpr double megabyte = 1 << 20;

/// The blocks in use, those with pages of their own included; not what the allocator keeps free.
double heapMegabytes() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / megabyte;
}

/// The test platform notes every sound, event and log line for the tests to look at. A real device
/// keeps none of that, so it is let go after each question.
void forgetWhatWasNoted(ReadyGame& game) {
  game.sounds.clear();
  game.sounds.shrink_to_fit();
  game.logLines.clear();
  game.logLines.shrink_to_fit();
  game.fakes.analytics.events.clear();
  game.fakes.analytics.events.shrink_to_fit();
}

int seatedPeople(ReadyGame& game, int seats) {
  const Crowd& crowd = venueScene(game).theatre.crowd;
  int count = 0;
  for (int seat = 1; seat <= seats; ++seat) count += crowd.person(seat) ? 1 : 0;
  return count;
}

NotificationBubbles& notificationBubbles(ReadyGame& game) {
  return game.modules().overlay->notificationBubbles;
}

/// What the heap gives back when `letGo` has run, in kilobytes.
template <class LetGo>
double kilobytesFreedBy(LetGo letGo) {
  const double before = heapMegabytes();
  letGo();
  return (before - heapMegabytes()) * 1024;
}

/// What is counted after a question.
struct Census {
  double resident = 0;
  double heap = 0;
  double textures = 0;
  int people = 0;
  std::vector<BubbleId> bubbles;

  static Census of(ReadyGame& game, const Renderer& renderer, int seats) {
    return {.resident = residentMegabytes(),
            .heap = heapMegabytes(),
            .textures = static_cast<double>(renderer.textureBytes()) / megabyte,
            .people = seatedPeople(game, seats),
            .bubbles = notificationBubbles(game).ids()};
  }
};

/// What the heap gave back as each bubble went, in kilobytes.
class BubbleCosts {
public:
  /// Takes every bubble away, one by one from the foot of the column, so that none comes into sight
  /// meanwhile and takes up its picture.
  explicit BubbleCosts(NotificationBubbles& bubbles) {
    for (const BubbleId& id : std::vector(bubbles.ids()) | std::views::reverse) {
      costs_.emplace_back(id, kilobytesFreedBy([&] { bubbles.removeOne(id); }));
    }
  }

  /// A bubble that had gone before the end costs what those of its kind cost at the end.
  double of(const BubbleId& id) const {
    const auto same = std::ranges::find(costs_, id, &Cost::first);
    if (same != costs_.end()) return same->second;
    double sum = 0;
    int count = 0;
    for (const auto& [other, cost] : costs_) {
      if (other.kind == id.kind) {
        sum += cost;
        ++count;
      }
    }
    return count > 0 ? sum / count : 0;
  }

  double of(const std::vector<BubbleId>& ids) const {
    double sum = 0;
    for (const BubbleId& id : ids) sum += of(id);
    return sum;
  }

private:
  using Cost = std::pair<BubbleId, double>;
  std::vector<Cost> costs_;
};

/// Where the heap's growth between two counts went, in kilobytes a question.
struct Growth {
  double crowd = 0;
  double bubbles = 0;
  double textures = 0;
  double rest = 0;

  static Growth between(const Census& from, const Census& to, int questions, double kbAPerson,
                        const BubbleCosts& bubbleCosts) {
    Growth growth{.crowd = kbAPerson * (to.people - from.people),
                  .bubbles = bubbleCosts.of(to.bubbles) - bubbleCosts.of(from.bubbles),
                  .textures = (to.textures - from.textures) * 1024};
    growth.rest = (to.heap - from.heap) * 1024 - growth.crowd - growth.bubbles - growth.textures;
    for (double* share : {&growth.crowd, &growth.bubbles, &growth.textures, &growth.rest}) {
      *share /= questions;
    }
    return growth;
  }
};

void memoryOverAWholeGame(benchmark::State& state) {
  for ([[maybe_unused]] auto game : state) {
    ReadyGame venue({}, {.window = Vec2{720, 1152}});
    Renderer& renderer = venue.enableDrawing();
    TouchPlayer player(venue);
    const int total = venue.player().seating.venueSeatTotal();
    constexpr int first = 20;
    const int middle = (first + total) / 2;
    int answered = 0;
    Census atFirst;
    Census atMiddle;
    while (venue.globals().seatsFilled < total) {
      if (!player.settle()) return state.SkipWithError("the venue stayed busy");
      const std::optional<int> seat = player.nextSeat();
      if (!seat || player.credits() < CreditData::creditsToAnswer) {
        venue.suspendFor(6h);  // For a lock to end, or the energy to come back.
        continue;
      }
      const auto opened = player.openSeat(*seat);
      const auto answeredRight = opened ? player.answer(true) : opened;
      if (!answeredRight) return state.SkipWithError(answeredRight.message());
      renderer.draw(venue.scope().now());
      forgetWhatWasNoted(venue);
      ++answered;
      if (answered == first) atFirst = Census::of(venue, renderer, total);
      if (answered == middle) atMiddle = Census::of(venue, renderer, total);
    }
    const Census atLast = Census::of(venue, renderer, total);

    // What each person and each bubble holds, as they are taken away.
    Crowd& crowd = venueScene(venue).theatre.crowd;
    const double crowdKb = kilobytesFreedBy([&] {
      for (int seat = 1; seat <= total; ++seat) crowd.removePerson(seat);
    });
    const double aPerson = atLast.people > 0 ? crowdKb / atLast.people : 0;
    const BubbleCosts bubbleCosts(notificationBubbles(venue));
    const Growth whole = Growth::between(atFirst, atLast, answered - first, aPerson, bubbleCosts);
    const Growth lateHalf =
        Growth::between(atMiddle, atLast, answered - middle, aPerson, bubbleCosts);

    auto& counters = state.counters;
    counters["at_20th_mb"] = atFirst.resident;
    counters["at_last_mb"] = atLast.resident;
    counters["growth_kb_a_question"] =
        (atLast.resident - atFirst.resident) * 1024 / (answered - first);
    counters["heap_at_20th_mb"] = atFirst.heap;
    counters["heap_at_last_mb"] = atLast.heap;
    counters["crowd_kb_a_person"] = aPerson;
    counters["crowd_kb_a_question"] = whole.crowd;
    counters["bubbles"] = static_cast<double>(atLast.bubbles.size());
    counters["bubbles_kb_a_question"] = whole.bubbles;
    counters["textures_kb_a_question"] = whole.textures;
    counters["rest_kb_a_question"] = whole.rest;
    counters["rest_late_half_kb_a_question"] = lateHalf.rest;
  }
}

BENCHMARK(memoryOverAWholeGame)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace vantoro
