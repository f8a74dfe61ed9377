// The memory that a whole game holds, played by touch with a frame drawn after each question: at
// the 20th question, halfway and at the last. What grows between them should be the crowd itself.
//
// Beside the resident figure it splits the heap's growth: the crowd; the notification bubbles that
// the player has left unopened (one for each achievement), and apart from them the pictures of
// those on the screen, on the graphics device; the other pictures there, and of those the ones that
// nothing shows any more; and the rest. The rest is given for the later half too, where it should
// be lower still once the caches have filled. What the crowd and the bubbles hold is measured at
// the end, by taking them away and seeing what the heap and the device give back.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <string>
#include <vector>

#include "overlay/overlay.hpp"
#include "platform/display/image.hpp"
#include "platform/render/renderer.hpp"
#include "player/player.hpp"
#include "residentMemory.hpp"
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
  double sparedTextures = 0;
  int people = 0;
  int bubbles = 0;
  int picturedBubbles = 0;  ///< Those that hold their pictures, being on the screen.

  static Census of(ReadyGame& game, const Renderer& renderer, int seats) {
    const auto faces = notificationBubbles(game).getBubbles();
    return {.resident = residentMegabytes(),
            .heap = heapMegabytes(),
            .textures = static_cast<double>(renderer.textureBytes()) / megabyte,
            .sparedTextures = static_cast<double>(renderer.sparedTextureBytes()) / megabyte,
            .people = seatedPeople(game, seats),
            .bubbles = static_cast<int>(notificationBubbles(game).ids().size()),
            .picturedBubbles = static_cast<int>(std::ranges::count_if(faces, [](const auto& face) {
              const auto* picture = dynamic_cast<const Image*>(face.get());
              return picture != nullptr && picture->isLoaded();
            }))};
  }
};

/// What a bubble holds, in kilobytes: in the heap, and on the graphics device for its picture.
struct BubbleCosts {
  double ofABubble = 0;
  double ofAPicture = 0;

  /// Takes every bubble away at once: one by one, those left would slide into new places each time
  /// and start transitions meanwhile. Their pictures are then spared on the device, as nothing else
  /// shows them.
  static BubbleCosts of(ReadyGame& game, Renderer& renderer, const Census& census) {
    const std::size_t spared = renderer.sparedTextureBytes();
    const double heapKb = kilobytesFreedBy([&] { notificationBubbles(game).removeAll(); });
    renderer.draw(game.scope().now());
    const double picturesKb = static_cast<double>(renderer.sparedTextureBytes() - spared) / 1024;
    const auto share = [](double kb, int count) { return count > 0 ? kb / count : 0; };
    return {.ofABubble = share(heapKb, census.bubbles),
            .ofAPicture = share(picturesKb, census.picturedBubbles)};
  }
};

/// Where the heap's growth between two counts went, in kilobytes a question.
struct Growth {
  double crowd = 0;
  double bubbles = 0;
  double bubblePictures = 0;
  double textures = 0;        ///< The other pictures on the graphics device,
  double sparedTextures = 0;  ///< of which those that nothing shows any more.
  double rest = 0;

  static Growth between(const Census& from, const Census& to, int questions, double kbAPerson,
                        const BubbleCosts& bubbleCosts) {
    const double device = (to.textures - from.textures) * 1024;
    Growth growth{
        .crowd = kbAPerson * (to.people - from.people),
        .bubbles = bubbleCosts.ofABubble * (to.bubbles - from.bubbles),
        .bubblePictures = bubbleCosts.ofAPicture * (to.picturedBubbles - from.picturedBubbles),
        .sparedTextures = (to.sparedTextures - from.sparedTextures) * 1024};
    growth.textures = device - growth.bubblePictures;
    growth.rest = (to.heap - from.heap) * 1024 - growth.crowd - growth.bubbles - device;
    for (double* share : {&growth.crowd, &growth.bubbles, &growth.bubblePictures, &growth.textures,
                          &growth.sparedTextures, &growth.rest}) {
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
    while (venue.player().progress().scores.seatsFilled < total) {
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

    // What the bubbles and each person hold, as they are taken away: the bubbles first, while the
    // crowd still shows the pictures that it shares with nobody.
    const BubbleCosts bubbleCosts = BubbleCosts::of(venue, renderer, atLast);
    Crowd& crowd = venueScene(venue).theatre.crowd;
    const double crowdKb = kilobytesFreedBy([&] {
      for (int seat = 1; seat <= total; ++seat) crowd.removePerson(seat);
    });
    const double aPerson = atLast.people > 0 ? crowdKb / atLast.people : 0;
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
    counters["bubbles"] = atLast.bubbles;
    counters["pictured_bubbles"] = atLast.picturedBubbles;
    counters["bubbles_kb_a_question"] = whole.bubbles;
    counters["bubble_pictures_kb_a_question"] = whole.bubblePictures;
    counters["textures_kb_a_question"] = whole.textures;
    counters["spared_textures_kb_a_question"] = whole.sparedTextures;
    counters["rest_kb_a_question"] = whole.rest;
    counters["rest_late_half_kb_a_question"] = lateHalf.rest;
  }
}

BENCHMARK(memoryOverAWholeGame)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace vantoro
