#include "server/sync/playerSave.hpp"

#include "platform/device/device.hpp"
#include "platform/json/json.hpp"
#include "platform/platform.hpp"
#include "player/player.hpp"
#include "player/profile.hpp"
#include "player/tables/profileFields.hpp"
#include "server/sync/answerCodes.hpp"
#include "shared/catalogue/edition.hpp"
#include "shared/device/gameClock.hpp"
#include "shared/state/context.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/state/loginState.hpp"
#include "shared/storage/jsonHandler.hpp"

namespace vantoro {
namespace {

/// What the server is told of a locale value that the device does not give.
constexpr const char* none = "nil";
constexpr const char* noToken = "none";

Json seatCodes(const SeatAnswers& answers) {
  return Json::arrayOf(answers, [](const AnswerMarks& marks) { return encodeSeatAnswer(marks); });
}

Json rowTriples(const FilledRows& rows) {
  return Json::arrayOf(rows, [](const FilledRow& row) {
    return Json::array({row.seatsRemaining, row.filled ? 1 : 0, row.totalSeats});
  });
}

/// The player's id and name on the network that they log in with.
void addIdentity(Json& fields, const LoginState& login) {
  const auto identify = [&](const std::string& id, const std::string& name) {
    fields.set("facebook_id", id).set("facebook_name", name);
  };
  switch (login.account.userType) {
    case UserType::facebook: identify(login.social.facebookID, login.social.facebookName); break;
    case UserType::gamecenter:
      identify(login.gameNetwork.iOSUserID, login.gameNetwork.iOSUserName);
      break;
    case UserType::gameservices:
    case UserType::gamecircle:
      identify(login.gameNetwork.GPUserID, login.gameNetwork.GPUserName);
      break;
    case UserType::none: break;
  }
}

}  // namespace

Json playerSaveFields(const Context& context, const Player& player) {
  const LoginState& login = context.login;
  const Locale& locale = context.platform.device.locale;
  // The unlock record as it was last saved, which the player's working state may have moved on
  // from.
  const Json unlockData = context.jsonHandler.loadFile(unlockDataFile);
  Json fields = Json::object({
      {"game", context.unique.key()},
      {"version", context.config.versionNumber},
      {"os", std::string(context.platform.device.platformName())},
      {"device_id", player.progress().install.deviceid},
      {"player_id", login.account.userID},
      {"credit_data", writeCreditData(player.creditData).dump()},
      {"consumable_data", writeConsumableData(player.consumableData).dump()},
      {"achieve_data", writeBlocksFilled(player.blocksFilled, player.seating.numBlocks()).dump()},
      {"saveversion", login.account.serverSaveVersion},
      {"last_question", player.progress().counters.lastQuestion},
      {"seat_data", seatCodes(player.prevA).dump()},
      {"times_data", writeLockTimes(player.prevT).dump()},
      {"unlock_data", (unlockData.isContainer() ? unlockData : Json::array()).dump()},
      {"filled_rows", rowTriples(player.filledRows).dump()},
      {"timezone", context.clock.offsetNow().time_since_epoch().count()},
      {"country", locale.country.value_or(none)},
      {"language", locale.language.empty() ? std::string(none) : locale.language},
      {"score", player.progress().scores.seatsFilled},
  });
  addIdentity(fields, login);
  return fields;
}

Json createPlayerFields(const Context& context, const Player& player) {
  const LoginState& login = context.login;
  const LoginState::Social& social = login.social;
  const bool isSocial = login.account.userType == UserType::facebook;
  Json fields = playerSaveFields(context, player);
  fields.set("method", "createPlayer")
      .set("gamehelper", context.unique.key())
      .set("oshelper", std::string(context.platform.device.platformName()))
      .set("realm", writeField(login.account.userType))
      .set("devicenumber", login.account.device_count);
  if (!login.account.authenticated) {
    fields.set("authenticate", "yes")
        .set("token", social.facebookToken)
        .set("expiration", social.facebookExpiration);
  } else {
    fields.set("authenticate", "no")
        .set("token", noToken)
        .set("expiration", noToken)
        .set("token_hidden", isSocial ? social.facebookToken : noToken)
        .set("expiration_hidden", isSocial ? social.facebookExpiration : noToken);
  }
  if (isSocial) {
    if (!social.businessUserStr.empty()) fields.set("facebook_business", social.businessUserStr);
    fields.set("facebook_firstname", social.firstName).set("facebook_lastname", social.lastName);
  }
  const LoginState::GameNetwork& network = login.gameNetwork;
  if (network.usingGameCircle) {
    fields.set("game_network", "gamecircle");
  } else if (network.usingGooglePlayGameServices) {
    fields.set("game_network", "gameservices");
  } else if (network.usingGameCenter) {
    fields.set("game_network", "gamecenter");
  }
  if (!login.account.linkedSocials.empty()) {
    fields.set("links", writeField(login.account.linkedSocials).dump());
  }
  return fields;
}

}  // namespace vantoro
