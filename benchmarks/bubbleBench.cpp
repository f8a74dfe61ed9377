// The frames in which the column of notification bubbles moves up after the top one has gone, so
// that one from below the screen comes into sight and is drawn for the first time.

#include <deque>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "frameTimes.hpp"
#include "overlay/bubbles/bubble.hpp"
#include "overlay/overlay.hpp"
#include "platform/render/renderer.hpp"
#include "shared/catalogue/edition.hpp"
#include "shared/state/visibleArea.hpp"
#include "support/savedGame.hpp"

namespace vantoro {
namespace {

constexpr Milliseconds slideTime = 500ms;  // The slide with its stagger, and some frames after.

/// Gives, over the slides, the median and the worst of the worst frame of a slide and of the frame
/// in which a picture first reached the graphics device, from the game's step to the driver's end.
///
/// Achievements show one at a time, so the column is made of downloads, with the achievement at
/// its foot just out of sight. Each slide brings it into sight; between slides it is pressed away,
/// the next one takes the foot and a new download the place above it.
void bubbleComingIntoSight(benchmark::State& state) {
  ReadyGame game({}, {.window = Vec2{720, 1152}});
  Renderer& renderer = game.enableDrawing();
  NotificationBubbles& bubbles = game.modules().overlay->notificationBubbles;
  const double screenFoot = game.context().screen.maxVisY;
  std::deque<BubbleId> downloads;
  const auto addDownload = [&] {
    downloads.push_back(BubbleId::imageDownload(fmt::format("{}.jpg", downloads.size() + 1000)));
    bubbles.createBubble(downloads.back());
  };
  const auto footIsInSight = [&] {
    const auto faces = bubbles.getBubbles();
    return !faces.empty() && faces.back()->localToContent().y - Bubble::size / 2 < screenFoot;
  };
  for (addDownload(); footIsInSight(); addDownload()) {
  }
  bubbles.removeOne(downloads.back());
  downloads.pop_back();
  for (const int achievement : game.context().unique.achievementDetails.numbers()) {
    bubbles.createBubble(BubbleId::ofAchievement(achievement));
  }
  const auto settle = [&] {
    game.run(10s);  // The foot's bubble grows in after those above it.
    renderer.draw(game.scope().now());
  };
  /// The worst frame of one slide, and of those in which a picture reached the graphics device.
  const auto slide = [&]() -> std::pair<WorstFrame, std::optional<WorstFrame>> {
    bubbles.removeOne(downloads.front());
    downloads.pop_front();
    WorstFrame worst;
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
    const BubbleId shown = bubbles.ids().back();
    addDownload();
    bubbles.removeOne(shown);
    settle();
    return {worst, firstDraw};
  };
  settle();
  slide();  // The first picture of an achievement that the run draws costs more than any other.

  std::vector<WorstFrame> slides;
  std::vector<WorstFrame> firstDraws;
  for ([[maybe_unused]] auto iteration : state) {
    const auto [worst, firstDraw] = slide();
    slides.push_back(worst);
    if (firstDraw) firstDraws.push_back(*firstDraw);
  }
  state.counters["first_draws"] = static_cast<double>(firstDraws.size());
  reportWorstFrames(state, "slide", slides);
  reportWorstFrames(state, "first_draw", firstDraws);
}

BENCHMARK(bubbleComingIntoSight)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantoro
