/*
 * Gathers progress, account, device and locale values into one flat JSON object for the server.
 * The larger tables are built as JSON and then dumped, so their fields travel as strings that hold
 * JSON, not as nested arrays. Nothing is sent or changed here; the caller gets the finished
 * object.
 */
#include "server/sync/playerSave.hpp"

#include "platform/device/device.hpp"
#include "platform/platform.hpp"
#include "player/player.hpp"
#include "player/profile.hpp"
#include "server/client/serverIdentity.hpp"
#include "shared/catalogue/edition.hpp"
#include "shared/device/gameClock.hpp"
#include "shared/state/context.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/storage/jsonHandler.hpp"

namespace vantoro {
namespace {

/// What the platform gives, or the text that tells the server it gave nothing.
std::string orNil(const std::optional<std::string>& value) {
  // An empty text counts as none, so an absent country and "" both go out as "nil".
  return value && !value->empty() ? *value : "nil";
}

// The triples have no keys, so their order carries the meaning: an unfilled row with 3 of 20 seats
// remaining becomes [3, 0, 20].
Json filledRowTriples(const FilledRows& rows) {
  return Json::arrayOf(rows, [](const FilledRow& row) {
    return Json::array({row.seatsRemaining, row.filled ? 1 : 0, row.totalSeats});
  });
}

}  // namespace

Json encodeSeatAnswers(const SeatAnswers& answers) {
  return Json::arrayOf(answers, [](const AnswerMarks& marks) { return answerCode(marks); });
}

Json playerSaveFields(const Context& context, const Player& player, std::string_view method) {
  const LoginState& login = context.login;
  const Counters& counters = player.progress().counters;
  const Locale& locale = context.platform.device.locale;
  // Content that is no container, whatever the reason, goes out as "[]", so the field still parses
  // as a list.
  const Json unlockData = context.jsonHandler.loadFile(unlockDataFile);

  Json fields = Json::object({
      {"method", std::string(method)},
      {"game", context.unique.key()},
      {"version", context.config.versionNumber},
      {"os", std::string(context.platform.device.platformName())},
      {"device_id", player.progress().install.deviceid},
      {"player_id", login.account.userID.empty() ? "0" : login.account.userID},
      {"credit_data", writeCreditData(player.creditData).dump()},
      {"consumable_data", writeConsumableData(player.consumableData).dump()},
      {"achieve_data", writeBlocksFilled(player.blocksFilled, player.seating.numBlocks()).dump()},
      {"saveversion", login.account.serverSaveVersion},
      {"last_question", counters.lastQuestion},
      {"seat_data", encodeSeatAnswers(player.prevA).dump()},
      {"times_data", writeLockTimes(player.prevT).dump()},
      {"unlock_data", (unlockData.isContainer() ? unlockData : Json::array()).dump()},
      {"filled_rows", filledRowTriples(player.filledRows).dump()},
      {"timezone", context.clock.offsetNow().time_since_epoch().count()},
      {"country", orNil(locale.country)},
      {"language", orNil(locale.language)},
      {"score", player.progress().scores.seatsFilled},
  });
  // The identity is built even for a player without a login, but then both fields are left out
  // rather than sent empty, unlike `player_id`, which falls back to "0".
  if (const NetworkIdentity identity = networkIdentity(login);
      login.account.userType != UserType::none) {
    fields.set("facebook_id", identity.id);
    fields.set("facebook_name", identity.name);
  }
  return fields;
}

}  // namespace vantoro
