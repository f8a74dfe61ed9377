// The frames in which the column of notification bubbles moves up after the top one has gone, so
// that one from below the screen comes into sight and is drawn for the first time.

#include <optional>

#include "frameTimes.hpp"
#include "overlay/overlay.hpp"
#include "platform/render/renderer.hpp"
#include "shared/catalogue/edition.hpp"
#include "support/savedGame.hpp"

namespace vantoro {
namespace {

constexpr Milliseconds slideTime = 500ms;  // The slide with its stagger, and some frames after.

/// Gives, over the slides, the median and the worst of the worst frame of a slide and of the frame
/// in which a picture first reached the graphics device, from the game's step to the driver's end.
void bubbleComingIntoSight(benchmark::State& state) {
  ReadyGame game({}, {.window = Vec2{720, 1152}});
  Renderer& renderer = game.enableDrawing();
  NotificationBubbles& bubbles = game.modules().overlay->notificationBubbles;
  for (const int achievement : game.context().unique.achievementDetails.numbers()) {
    bubbles.createBubble(BubbleId::ofAchievement(achievement));
  }
  game.run(60s);  // They grow in one after another.
  renderer.draw(game.scope().now());

  std::vector<WorstFrame> slides;
  std::vector<WorstFrame> firstDraws;
  for ([[maybe_unused]] auto slide : state) {
    if (bubbles.ids().empty()) return state.SkipWithError("the column ran out");
    bubbles.removeOne(bubbles.ids().front());
    WorstFrame& worst = slides.emplace_back();
    std::optional<WorstFrame> firstDraw;
    for (Milliseconds start = game.scope().now(); game.scope().now() - start < slideTime;) {
      const std::size_t deviceBytes = renderer.textureBytes();
      const TimeSpent frame = timeSpentOn([&] {
        game.step();
        renderer.draw(game.scope().now());
        renderer.finish();
      });
      worst.add(frame, 0);
      if (renderer.textureBytes() > deviceBytes) {
        if (!firstDraw) firstDraw.emplace();
        firstDraw->add(frame, 0);
      }
    }
    if (firstDraw) firstDraws.push_back(*firstDraw);
  }
  state.counters["bubbles_left"] = static_cast<double>(bubbles.ids().size());
  reportWorstFrames(state, "slide", slides);
  reportWorstFrames(state, "first_draw", firstDraws);
}

BENCHMARK(bubbleComingIntoSight)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantoro
