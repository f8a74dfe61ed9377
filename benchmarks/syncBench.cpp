// The frame in which a check-in's answer with a whole save of the venue arrives and is compared
// with the device's, and the frame that merges the two once the player has chosen.

#include "app/modules/modules.hpp"
#include "frameTimes.hpp"
#include "platform/json/json.hpp"
#include "platform/render/renderer.hpp"
#include "player/profile.hpp"
#include "player/shell.hpp"
#include "server/server.hpp"
#include "server/sync/answerCodes.hpp"
#include "shared/device/gameClock.hpp"
#include "support/gameServerStandIn.hpp"
#include "support/savedGame.hpp"

namespace vantoro {
namespace {

constexpr int seatsFilled = 120;

/// The server's copy of the save: every seat of the venue, and most of them other than on the
/// device, in every kind.
Json wholeCloudSave(const Player& player, EpochTime now) {
  // Seats run from 1 in a cycle of three: seat 1 gets code 9, seat 2 the untried code, seat 3 code
  // 4. Only code 9 carries a lock time, keyed by the seat number as text and set that many seconds
  // back, so seat 10 has a time ten seconds before now.
  Json codes = Json::array();
  Json times = Json::object();
  for (int seat = 1; seat <= player.seating.venueSeatTotal(); ++seat) {
    const int code = seat % 3 == 0 ? 4 : seat % 3 == 1 ? 9 : untriedAnswerCode;
    codes.append(code);
    if (code == 9)
      times.set(std::to_string(seat), (now - Seconds(seat)).time_since_epoch().count());
  }
  // Starts from the device's own credit data, so this one field is all that is deliberately set
  // apart.
  Json credits = writeCreditData(player.creditData);
  credits.set("creditRatex2", true);
  Json achievements = writeBlocksFilled(player.blocksFilled, player.seating.numBlocks());
  // The benchmark looks for block 7 on the device after the merge, so this key has to stay in step
  // with that check.
  achievements.set("7", true);
  Json blocks = Json::array();
  // Flipped one by one, so the two copies disagree on every block.
  for (const bool unlocked : player.progress().unlocks.unlockedBlocks) blocks.append(!unlocked);
  Json rows = Json::array();
  for (const FilledRow& row : player.filledRows) {
    rows.append(Json::array({row.seatsRemaining, 1, row.totalSeats}));
  }
  return Json::object({{"creditData", credits},
                       {"achievements", achievements},
                       {"answers", codes},
                       {"lockTimes", times},
                       {"unlockData", Json::object({{"unlockedBlocks", blocks}})},
                       {"filledRows", rows}});
}

// Each iteration is one whole check-in: put the player back, seed the server, wait for the choice,
// answer it. The counters hold the result; the benchmark's own time also takes in the resets and
// the three seconds run at the end.
void checkInAndMerge(benchmark::State& state) {
  // Declared before the game, which is given its settings, so that it also outlives the game. The
  // networkID seeded here matches the GPUserID set at log-in.
  GameServerStandIn server;
  server.seed(Json::parseOrNull(
      R"({"players": [{"id": "17", "salt": "pepper-and-salt", "networkID": "gp-7"}]})"));
  ReadyGame game({.seatsFilled = seatsFilled,
                  .logIn =
                      [](LoginState& login) {
                        login.account.userType = UserType::gameservices;
                        login.account.hasLoggedIn = true;
                        login.gameNetwork.GPUserID = "gp-7";
                      }},
                 {.window = Vec2{720, 1152}, .settings = server.settings(), .isLikeTheGame = true});
  // Keeps the shell's own periodic check-in from falling among the measured frames.
  game.modules().shell.cancelPeriodicAuthentication();
  Renderer& renderer = game.enableDrawing();
  game.run(2s);
  renderer.draw(0ms);

  Player& player = game.player();
  // Copies, not references: the merge writes to the player, and every iteration has to start from
  // the same save.
  const SeatAnswers answers = player.prevA;
  const SeatLockTimes locks = player.prevT;
  const BlocksFilled achievements = player.blocksFilled;
  const FilledRows rows = player.filledRows;
  const CreditData credits = player.creditData;
  Json seed = Json::parseOrNull(
      R"({"players": [{"id": "17", "salt": "pepper-and-salt", "networkID": "gp-7"}]})");

  std::vector<WorstFrame> replies;
  std::vector<WorstFrame> merges;
  for ([[maybe_unused]] auto checkIn : state) {
    // Has to come before wholeCloudSave(), which builds the server's copy from the player as it
    // stands; otherwise it would start from the previous iteration's merge.
    player.prevA = answers;
    player.prevT = locks;
    player.blocksFilled = achievements;
    player.filledRows = rows;
    player.creditData = credits;
    Json cloud = seed["players"].item(1);
    cloud.set("save", wholeCloudSave(player, game.context().clock.utcSecond()))
        .set("saveVersion", 9)
        .set("devices", Json::array({player.progress().install.deviceid}));
    server.seed(Json::object({{"players", Json::array({cloud})}}));
    // The device claims to know version 4 while the server holds 9, and is not yet checked in.
    game.login().account.serverSaveVersion = 4;
    game.login().account.checkedInServer = false;

    game.modules().server.remoteConnect->authenticate({}, {}, true);
    WorstFrame& reply = replies.emplace_back();
    // The alert is tested after a frame has been added, so the frame that raises it is counted.
    // The limit of 600 frames keeps a missing answer from looping for ever.
    for (int frame = 0; frame < 600 && game.alertText().empty(); ++frame) {
      // The counter keeps running, so the difference gives this frame's file operations alone.
      const int files = game.fileOperationCount();
      reply.add(timeSpentOn([&] {
                  game.step();
                  renderer.build(0ms);
                }),
                game.fileOperationCount() - files);
    }
    if (game.alertText().empty()) return state.SkipWithError("no save choice");

    // The frame of the answer, and the two that follow, in which the venue takes the merge and
    // the save goes to the server.
    WorstFrame& merge = merges.emplace_back();
    const auto measure = [&](const std::function<void()>& frame) {
      const int files = game.fileOperationCount();
      merge.add(timeSpentOn([&] {
                  frame();
                  renderer.build(0ms);
                }),
                game.fileOperationCount() - files);
    };
    // The answer is given inside the timed span, so work that it does at once is counted in the
    // first of the three frames.
    measure([&] { game.answerAlert(3); });
    for (int frame = 0; frame < 2; ++frame) measure([&] { game.step(); });
    // Not measured: lets what the merge set going run on before the next iteration resets the
    // player.
    game.run(3s);
    // Without this, a merge that left the device's save alone would still report frame times.
    if (!player.blocksFilled.blocks.contains(7))
      return state.SkipWithError("the merge took nothing");
  }
  state.counters["seats"] = player.seating.venueSeatTotal();
  reportWorstFrames(state, "reply", replies);
  reportWorstFrames(state, "merge", merges);
}

// The fixed count gives twenty worst frames for the replies and twenty for the merges.
BENCHMARK(checkInAndMerge)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantoro
