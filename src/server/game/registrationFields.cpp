/*
 * Assembles the fields of a registration on top of the save that playerSaveFields gives. What is
 * added depends on two facts of the account, whether it is authenticated and whether it is a
 * Facebook one, and on the game network in use. Nothing is changed in the player or the login
 * state.
 */
#include "server/game/registrationFields.hpp"

#include "platform/device/device.hpp"
#include "platform/json/json.hpp"
#include "platform/platform.hpp"
#include "player/tables/profileFields.hpp"
#include "server/sync/playerSave.hpp"
#include "shared/catalogue/edition.hpp"
#include "shared/state/context.hpp"
#include "shared/state/loginState.hpp"

namespace vantoro {
namespace {

constexpr const char* noToken = "none";

/// The token's expiry in epoch seconds, or empty while the player has no token.
Json expirationField(const LoginState::Social& social) {
  // Presence is tested, not the value, so an expiry of 0 is still sent as a number.
  const std::optional<EpochTime>& expiry = social.facebookExpiration;
  return expiry ? Json(expiry->time_since_epoch().count()) : Json(std::string());
}

}  // namespace

Json createPlayerFields(const Context& context, const Player& player) {
  const LoginState& login = context.login;
  const LoginState::Social& social = login.social;
  const bool isSocial = login.account.userType == UserType::facebook;
  Json fields = playerSaveFields(context, player, "createPlayer");
  fields.set("gamehelper", context.unique.key())
      .set("oshelper", std::string(context.platform.device.platformName()))
      .set("realm", writeField(login.account.userType))
      .set("devicenumber", login.account.device_count);
  if (!login.account.authenticated) {
    fields.set("authenticate", "yes")
        .set("token", social.facebookToken)
        .set("expiration", expirationField(social));
  } else {
    // An authenticated Facebook player's token moves to the hidden fields, and the plain ones hold
    // "none". A player of another type sends "none" in all four.
    fields.set("authenticate", "no")
        .set("token", noToken)
        .set("expiration", noToken)
        .set("token_hidden", isSocial ? social.facebookToken : noToken)
        .set("expiration_hidden", isSocial ? expirationField(social) : Json(noToken));
  }
  if (isSocial) {
    if (!social.businessUserStr.empty()) fields.set("facebook_business", social.businessUserStr);
    fields.set("facebook_firstname", social.firstName).set("facebook_lastname", social.lastName);
    if (!social.token_for_business.empty()) {
      fields.set("token_for_business", social.token_for_business);
    }
  }
  const LoginState::GameNetwork& network = login.gameNetwork;
  // The first match wins, so a player with two flags set sends one network; with none set the
  // field is left out.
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
