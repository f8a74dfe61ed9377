// The score board with a hundred friends: every frame of a first visit, building its page again,
// the frames of its count-up and its scrolling; and the timeline with two hundred events, on a
// first visit and built again. The game's own work of a frame is its step and the building of what
// it draws, as in measureFrames().

#include "frameTimes.hpp"
#include "overlay/overlay.hpp"
#include "platform/render/renderer.hpp"
#include "player/player.hpp"
#include "screens/screens.hpp"
#include "support/friendsServer.hpp"
#include "support/savedGame.hpp"
#include "support/screensDriver.hpp"

namespace vantoro {
namespace {

constexpr int friends = 100;
constexpr int feedItems = 200;

/// A game on the lowered blind with friends; each visit of the scores page counts every row up. Its
/// saves are synced to the disk and it has a speaker, as on the desktop.
struct PageGame {
  PageGame() : game({.seatsFilled = 120}, {.window = Vec2{720, 1152}, .isLikeTheGame = true}) {
    seedFriends(game, {.friends = friends});
    renderer = &game.enableDrawing();
  }

  MenuOverlay& blind() const { return game.modules().overlay->menuOverlay; }
  HighscoresScreen& scores() const { return game.modules().screens->highscoresScreen; }

  /// What the board showed last: every row a few points lower, so that a visit counts.
  void forgetLastCount() {
    Player& player = game.player();
    player.prevScores = player.friendsScores;
    for (ScoreRow& row : player.prevScores) row.total -= 8;
  }

  /// One frame of the game's own work: its step and what it draws, after `before`.
  TimeSpent frame(const std::function<void()>& before = {}) {
    return timeSpentOn([&] {
      if (before) before();
      game.step();
      renderer->build(game.scope().now());
    });
  }

  /// The venue as the player sees it before a tab is pressed: drawn for a while, so that what it
  /// shows itself is on the device already.
  void showVenue() {
    for (int frame = 0; frame < 60; ++frame) this->frame();
  }

  ReadyGame game;
  Renderer* renderer = nullptr;
};

/// The frames of a first visit to a page in a game that has just drawn the venue: from the press of
/// its tab until `isSettled`, or ten seconds. Each visit is a new game, so nothing of an earlier
/// one is at hand; the worst frame is reported as `first_visit` and each visit's middle frame as
/// `visit_frame`.
void measureFirstVisits(benchmark::State& state, TabKind tab,
                        const std::function<void(PageGame&)>& setUp,
                        const std::function<bool(PageGame&)>& isSettled) {
  std::vector<WorstFrame> worst;
  std::vector<WorstFrame> middle;
  for ([[maybe_unused]] auto visit : state) {
    state.PauseTiming();
    PageGame page;
    setUp(page);
    page.showVenue();
    state.ResumeTiming();
    MenuOverlay& blind = page.blind();
    std::vector<TimeSpent> frames;
    frames.push_back(
        page.frame([&] { blind.autoTabPress(blind.menuTabs().numberOf(tab).value_or(0)); }));
    while (frames.size() < 600 && !(blind.getIsBlindLowered() && isSettled(page))) {
      frames.push_back(page.frame());
    }
    if (blind.getCurrentTab().kind != tab) return state.SkipWithError("the tab did not open");
    WorstFrame& visitWorst = worst.emplace_back();
    for (const TimeSpent& frame : frames) visitWorst.add(frame, 0);
    middle.emplace_back().add(summarise(frames).median, 0);
    state.counters["visit_frames"] = static_cast<double>(frames.size());
  }
  reportWorstFrames(state, "first_visit", worst);
  reportWorstFrames(state, "visit_frame", middle);
}

/// Two hundred events of a hundred friends, the newest first.
std::vector<FriendsHistoryItem> longFeed(const PageGame& page) {
  std::vector<FriendsHistoryItem> feed;
  while (feed.size() < feedItems) {
    for (FriendsHistoryItem& item : sampleFeed(page.game.clock.now(), friends)) {
      feed.push_back(std::move(item));
    }
  }
  feed.resize(feedItems);
  return feed;
}

void scoresPageBuild(benchmark::State& state) {
  PageGame page;
  if (!openTab(page.game, TabKind::scores)) return state.SkipWithError("no scores page");
  std::vector<WorstFrame> builds;
  std::vector<WorstFrame> counts;
  for ([[maybe_unused]] auto visit : state) {
    page.forgetLastCount();
    builds.emplace_back().add(page.frame([&page] { page.blind().reloadTab(); }), 0);
    if (!page.scores().getIsAnimating()) return state.SkipWithError("nothing to count");
    WorstFrame& count = counts.emplace_back();
    for (int frame = 0; frame < 600 && page.scores().getIsAnimating(); ++frame) {
      count.add(page.frame(), 0);
    }
    if (page.scores().getIsAnimating()) return state.SkipWithError("the count did not end");
  }
  state.counters["rows"] = static_cast<double>(page.scores().countUp()->drawn().size());
  reportWorstFrames(state, "build", builds);
  reportWorstFrames(state, "count_frame", counts);
}

/// Whole frames, drawn, while a finger flings the board up and down.
void scoresScrolling(benchmark::State& state) {
  PageGame page;
  if (!openTab(page.game, TabKind::scores)) return state.SkipWithError("no scores page");
  page.game.run(20s);  // The count is over.
  const BoardContainer* board = page.scores().board();
  if (board == nullptr || page.scores().getIsAnimating()) return state.SkipWithError("no board");
  const Vec2 middle = board->clip().contentBounds().center();
  int frameNumber = 0;
  const auto stepAndBuild = [&] {
    // A fling every second, alternately up and down, then the glide.
    const int phase = frameNumber % 60;
    const double way = (frameNumber / 60) % 2 == 0 ? -1 : 1;
    if (phase == 0) page.game.touchDown(middle);
    if (phase > 0 && phase <= 6) page.game.touchMove(middle + Vec2{0, way * 40 * phase});
    if (phase == 7) page.game.touchUp(middle + Vec2{0, way * 240});
    ++frameNumber;
    page.game.step();
    return page.renderer->build(page.game.scope().now()).drawCalls;
  };
  measureFrames(state, *page.renderer, stepAndBuild, "ownWork");
}

void timelineBuild(benchmark::State& state) {
  PageGame page;
  page.game.player().friendsHistory = longFeed(page);
  if (!openTab(page.game, TabKind::timeline)) return state.SkipWithError("no timeline");
  std::vector<WorstFrame> builds;
  std::vector<WorstFrame> rest;  // The frames that draw the rows below the first.
  for ([[maybe_unused]] auto visit : state) {
    builds.emplace_back().add(page.frame([&page] { page.blind().reloadTab(); }), 0);
    WorstFrame& frames = rest.emplace_back();
    for (int frame = 0; frame < 30; ++frame) frames.add(page.frame(), 0);
  }
  state.counters["rows"] =
      static_cast<double>(page.game.modules().screens->historyScreen.getButtons().size());
  reportWorstFrames(state, "build", builds);
  reportWorstFrames(state, "rest_frame", rest);
}

/// The first visit to the scores page, through the whole count.
void scoresFirstVisit(benchmark::State& state) {
  measureFirstVisits(
      state, TabKind::scores, [](PageGame& page) { page.forgetLastCount(); },
      [](PageGame& page) {
        return page.scores().countUp() != nullptr && !page.scores().getIsAnimating();
      });
}

/// The first visit to the timeline, until the most rows that the feed shows are drawn.
void timelineFirstVisit(benchmark::State& state) {
  measureFirstVisits(
      state, TabKind::timeline,
      [](PageGame& page) { page.game.player().friendsHistory = longFeed(page); },
      [](PageGame& page) {
        return page.game.modules().screens->historyScreen.getButtons().size() >= 100;
      });
}

BENCHMARK(scoresFirstVisit)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(timelineFirstVisit)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(scoresPageBuild)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(scoresScrolling)->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK(timelineBuild)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantoro
