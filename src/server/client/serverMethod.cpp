/*
 * Holds the table of how each server method travels and finds an entry by the enumerator's
 * position. The name in the entry is the one that goes out, and it can differ from the enumerator:
 * submitUGC travels as "postUGC".
 */
#include "server/client/serverMethod.hpp"

#include <array>
#include <cstddef>

namespace vantoro {
namespace {

using Reply = MethodForm::Reply;
using Address = MethodForm::Address;

// Leaves the defaults: no package, a JSON reply, the API's address, 7 s in all and 6 s for each
// send.
constexpr MethodForm plain(std::string_view name) {
  return {.name = name};
}
constexpr MethodForm sealed(std::string_view name) {
  return {.name = name, .hasPackage = true, .reply = Reply::enciphered};
}
constexpr MethodForm toPartner(std::string_view name, Address address) {
  return {.name = name, .address = address, .timer = 10s, .networkTimeout = 10s};
}

// In the order of ServerMethod. The two plain methods whose replies nobody reads
// (publishPushGameThrive, getGlobalScore) are read as plain JSON, as they were sent.
constexpr std::array forms{
    plain("postPicPurchase"),
    plain("trackAttribution"),
    MethodForm{.name = "getAttributionTimes", .reply = Reply::text},
    sealed("createPlayer"),
    sealed("updatePlayer"),
    sealed("removePlayer"),
    sealed("editPlayer"),
    sealed("updateFriends"),
    sealed("postScore"),
    plain("postStat"),
    sealed("postTime"),
    sealed("postHistory"),
    sealed("getFriendsHistory"),
    sealed("getFriendsTimeEdit"),
    plain("getGlobalScore"),
    sealed("getBestScores"),
    plain("getLatestVersion"),
    plain("getLatestVersionCatalog"),
    MethodForm{.name = "createPushEndpoint", .address = Address::root},
    plain("publishPushGameThrive"),
    sealed("postUGC"),
    sealed("postUGCAnswer"),
    toPartner("getPubAdvert", Address::partner),
    toPartner("postPubReport", Address::beacon),
    sealed("getPromotion"),
    sealed("getUGC"),
    sealed("getInfoUGC"),
    plain("errorReport"),
    plain("trackCrossPromo"),
    plain("getImageAuth"),
    sealed("checkPicsTokens"),
};
// Notices an entry too few or too many while checkPicsTokens stays the last enumerator. Two
// entries in the wrong order still pass, and each method would then travel as the other.
static_assert(forms.size() == static_cast<std::size_t>(ServerMethod::checkPicsTokens) + 1);

}  // namespace

// The table lives as long as the program, so the reference may be kept.
const MethodForm& formOf(ServerMethod method) {
  return forms.at(static_cast<std::size_t>(method));
}

}  // namespace vantoro
