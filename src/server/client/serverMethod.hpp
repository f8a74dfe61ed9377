#pragma once

#include <string_view>

#include "platform/core/time.hpp"

namespace vantoro {

/// Every method of the game server. Its name is also the stem of its address, "<name>.php".
enum class ServerMethod {
  postPicPurchase,
  trackAttribution,
  getAttributionTimes,
  createPlayer,
  updatePlayer,
  removePlayer,
  editPlayer,
  updateFriends,
  postScore,
  postStat,
  postTime,
  postHistory,
  getFriendsHistory,
  getFriendsTime,
  getGlobalScore,
  getBestScores,
  getLatestVersion,
  getLatestVersionCatalog,
  createPushEndpoint,
  publishPushGameThrive,
  submitUGC,
  postUGCAnswer,
  getPubAdvert,
  postPubReport,
  getPromotion,
  getUGC,
  getInfoUGC,
  errorReport,
  trackCrossPromo,
  getImageAuth,
  checkPicsTokens,
};

/// How a method travels.
struct MethodForm {
  enum class Reply {
    json,        ///< Plain JSON text.
    enciphered,  ///< The server's vector, then the enciphered JSON in Base64.
    text,        ///< Left as it is, so never a record.
  };
  enum class Address {
    api,      ///< Under the API's address.
    root,     ///< Under the server's root.
    partner,  ///< A GET to the advert partner, with the fields as its query.
    beacon,   ///< A GET of the address that the record names.
  };

  std::string_view name;
  bool hasPackage = false;  ///< All but the clear fields go enciphered in one field.
  Reply reply = Reply::json;
  Address address = Address::api;
  /// The request's own timer, in game time, which ends it whatever the network does.
  Milliseconds timer = 7s;
  /// For each send, in real time.
  Milliseconds networkTimeout = 6s;
};

const MethodForm& formOf(ServerMethod method);

}  // namespace vantoro
