// A game played online against every server on this machine, as the whole online game's test plays
// it but shorter: Ada logs in on a tablet, Bram on a television, Bram answers three seats and comes
// back, Ada comes back with him as a friend, plays on by touch with a check-in halfway, and Bram
// comes back to see her score. Every frame is drawn, at 720x1152 for Ada and at the television's
// own size for Bram.
//
// The game's own work in a frame is the processor time of the game's thread over its step and the
// building of what it draws, as in measureFrames(); the whole frame is that and the drawing, by the
// wall clock, with the wait for the servers' answers left out. A frame that a reply lands in is one
// in which the network handed over the last report of a transfer. No frame may take more than 8 ms
// of the game's own work, and no frame that a reply lands in more than 16.7 ms as a whole.

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "frameTimes.hpp"
#include "platform/net/http.hpp"
#include "platform/platform.hpp"
#include "platform/render/renderer.hpp"
#include "player/player.hpp"
#include "support/onlineWorld.hpp"
#include "support/questionDriver.hpp"
#include "support/savedGame.hpp"
#include "support/touchPlayer.hpp"
#include "support/venueDriver.hpp"

namespace vantoro {
namespace {

constexpr Milliseconds ownWorkBudget = 8ms;
constexpr Milliseconds frameBudget{1000.0 / 60};
constexpr Vec2 tabletWindow{720, 1152};

/// The frames of one stage of the game: every one, and those that a reply landed in.
struct StageFrames {
  std::vector<TimeSpent> all;  ///< Own work: wall and processor.
  std::vector<Milliseconds> whole;
  std::vector<TimeSpent> replies;
  std::vector<Milliseconds> wholeReplies;
  int overOwnBudget = 0;
  int repliesOverFrameBudget = 0;
};

/// Times and draws every frame of the games that it watches, under the stage that the story says.
class FrameWatch {
public:
  void watch(GameDriver& game) {
    game.aroundFrame = [this, &game](const std::function<void()>& runFrame) {
      Renderer& renderer = game.enableDrawing();  // Each game draws on a context of its own.
      const int answered = game->http.answeredCount();
      TimeSpent own;
      const Milliseconds whole = timeOf([&] {
        own = timeSpentOn([&] {
          runFrame();
          renderer.build(game.scope().now());
        });
        renderer.submit();
        renderer.finish();
      });
      add(own, whole, game->http.answeredCount() > answered);
    };
  }

  void beginStage(std::string name) {
    stage_ = std::move(name);
    if (std::ranges::find(order_, stage_) == order_.end()) order_.push_back(stage_);
  }

  void report(benchmark::State& state) const {
    std::vector<Milliseconds> ownWork;
    std::vector<Milliseconds> replyOwnWork;
    std::vector<Milliseconds> replyWhole;
    int over = 0;
    int repliesOver = 0;
    fmt::print("{:<28} {:>7} {:>7} {:>9} {:>9} {:>9} {:>9} {:>6} {:>6}\n", "stage", "frames",
               "replies", "own_med", "own_max", "reply_own", "reply_all", ">8ms", ">16.7");
    for (const std::string& name : order_) {
      if (!stages_.contains(name)) continue;
      const StageFrames& frames = stages_.at(name);
      const TimeSummary own = summarise(frames.all);
      Milliseconds replyOwn{};
      Milliseconds replyAll{};
      for (const TimeSpent& frame : frames.replies) {
        replyOwn = std::max(replyOwn, frame.processor);
        replyOwnWork.push_back(frame.processor);
      }
      for (const Milliseconds frame : frames.wholeReplies) {
        replyAll = std::max(replyAll, frame);
        replyWhole.push_back(frame);
      }
      for (const TimeSpent& frame : frames.all) ownWork.push_back(frame.processor);
      over += frames.overOwnBudget;
      repliesOver += frames.repliesOverFrameBudget;
      fmt::print("{:<28} {:>7} {:>7} {:>9.2f} {:>9.2f} {:>9.2f} {:>9.2f} {:>6} {:>6}\n", name,
                 frames.all.size(), frames.replies.size(), own.median.processor.count(),
                 own.worst.processor.count(), replyOwn.count(), replyAll.count(),
                 frames.overOwnBudget, frames.repliesOverFrameBudget);
    }
    if (ownWork.empty()) return;
    auto& counters = state.counters;
    counters["frames"] = static_cast<double>(ownWork.size());
    counters["reply_frames"] = static_cast<double>(replyOwnWork.size());
    counters["ownWork_cpu_ms"] = median(ownWork).count();
    counters["worst_ownWork_cpu_ms"] = std::ranges::max(ownWork).count();
    std::ranges::sort(ownWork);
    counters["ownWork99_cpu_ms"] = ownWork[ownWork.size() * 99 / 100].count();
    counters["frames_over_8ms_cpu"] = over;
    if (replyOwnWork.empty()) return;
    counters["reply_ownWork_cpu_ms"] = median(replyOwnWork).count();
    counters["worst_reply_ownWork_cpu_ms"] = std::ranges::max(replyOwnWork).count();
    counters["reply_frame_ms"] = median(replyWhole).count();
    counters["worst_reply_frame_ms"] = std::ranges::max(replyWhole).count();
    counters["reply_frames_over_16.7ms"] = repliesOver;
  }

private:
  void add(TimeSpent own, Milliseconds whole, bool hasReply) {
    StageFrames& frames = stages_[stage_];
    frames.all.push_back(own);
    frames.whole.push_back(whole);
    frames.overOwnBudget += own.processor > ownWorkBudget;
    if (!hasReply) return;
    frames.replies.push_back(own);
    frames.wholeReplies.push_back(whole);
    frames.repliesOverFrameBudget += whole > frameBudget;
  }

  std::string stage_ = "start";
  std::vector<std::string> order_{stage_};
  std::map<std::string, StageFrames> stages_;
};

/// Ada answers seats through the game by touch until she has `seats`, and comes back once halfway.
testing::AssertionResult playOn(GameDriver& ada, FrameWatch& watch, int seats) {
  TouchPlayer player(ada);
  bool hasComeBack = false;
  while (ada.progress().scores.seatsFilled < seats) {
    if (auto settled = player.settle(); !settled) return settled;
    const std::optional<int> seat = player.nextSeat();
    if (!seat || player.credits() < CreditData::creditsToAnswer) {
      ada.suspendFor(6h);
      continue;
    }
    if (auto opened = player.openSeat(*seat); !opened) return opened;
    if (auto answered = player.answer(true); !answered) return answered;
    if (!hasComeBack && ada.progress().scores.seatsFilled >= seats / 2) {
      hasComeBack = true;
      watch.beginStage("Ada comes back halfway");
      if (auto back = comeBack(ada, 1h); !back) return back;
      player.follow();
      watch.beginStage("Ada plays on");
    }
  }
  return player.settle();
}

/// The whole story, watched; a message if it went astray.
std::string playOnline(FrameWatch& watch, int seats) {
  OnlineWorld world;
  StandIns& servers = world.servers;
  TestOptions tablet = world.options("tablet");
  tablet.window = tabletWindow;
  GameDriver ada(tablet);
  GameDriver bram(world.options("tv"));
  ada.enableDrawing();
  bram.enableDrawing();
  watch.watch(ada);
  watch.watch(bram);

  const auto failed = [](const testing::AssertionResult& result) {
    return std::string(result ? "" : result.message());
  };
  watch.beginStage("Ada's welcome and log-in");
  if (auto done = passWelcome(ada, false); !done) return failed(done);
  if (auto done = logInFromTheStrip(ada, servers.graph, adaID); !done) return failed(done);
  watch.beginStage("Bram's welcome and log-in");
  if (auto done = passWelcome(bram, false); !done) return failed(done);
  if (auto done = logInFromTheStrip(bram, servers.graph, bramID); !done) return failed(done);
  watch.beginStage("Bram plays three seats");
  for (const int seat : {1, 2, 3}) {
    if (auto done = openSeat(bram, seat); !done) return failed(done);
    if (auto done = answerRight(bram); !done) return failed(done);
  }
  watch.beginStage("Bram comes back");
  if (auto done = comeBack(bram, 1h); !done) return failed(done);
  watch.beginStage("Ada comes back to a friend");
  if (auto done = comeBack(ada, 1h); !done) return failed(done);
  ada.run(10s);  // Bram's score, photo and seat come in.
  watch.beginStage("Ada plays");
  if (auto done = playOn(ada, watch, seats); !done) return failed(done);
  watch.beginStage("Bram comes back to her score");
  if (auto done = comeBack(bram, 1h); !done) return failed(done);
  bram.run(10s);
  if (ada.progress().scores.seatsFilled < seats) return "Ada did not get her seats";
  return {};
}

/// The argument is the seats that Ada fills; 360 plays the whole house.
void onlineGame(benchmark::State& state) {
  for ([[maybe_unused]] auto game : state) {
    FrameWatch watch;
    if (const std::string error = playOnline(watch, static_cast<int>(state.range(0)));
        !error.empty()) {
      return state.SkipWithError(error.c_str());
    }
    watch.report(state);
  }
}

BENCHMARK(onlineGame)->Arg(40)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace vantoro
