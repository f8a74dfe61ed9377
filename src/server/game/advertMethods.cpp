// The server client's requests to the native-advert partner: an advert for a billboard, and the
// beacon that counts its impression.

#include <cmath>

#include "platform/device/device.hpp"
#include "platform/files/files.hpp"
#include "platform/platform.hpp"
#include "player/player.hpp"
#include "server/game/remoteConnect.hpp"
#include "server/partners/partnerAdverts.hpp"
#include "shared/catalogue/downloads.hpp"
#include "shared/catalogue/edition.hpp"
#include "shared/state/context.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/state/visibleArea.hpp"

namespace vantoro {
namespace {

/// The partner's icon comes within the request's own time.
constexpr Milliseconds iconTimeout = 10s;

// Rounds to the nearest whole number, halves away from zero, so 1023.5 gives "1024"; to_string on
// the double itself would write six decimals.
std::string wholePixels(double size) {
  return std::to_string(std::lround(size));
}

}  // namespace

Json RemoteConnect::partnerFields() const {
  const Device& device = context_.platform.device;
  const GameConfig& config = context_.config;
  if (requests_.settings().isTestMode) {
    // The partner's test advert, whatever the device. Test mode names the system itself, as
    // Android, in every request.
    const TestPartnerValues& test = requests_.settings().testPartner;
    return Json::object({{"app_token", test.appToken},
                         {"icon_size", "150x150"},
                         {"os_version", test.osVersion},
                         {"device_model", test.deviceModel},
                         {"bundle_id", test.bundleID}});
  }
  // The icon size follows the picture set in use: the "@2x" set asks for 150 pixels a side, any
  // other for 200.
  Json fields = Json::object({
      {"app_token", context_.unique.pubSecurity},
      {"icon_size", config.imageSuffix == "@2x" ? "150x150" : "200x200"},
      {"os_version", device.systemVersion},
      {"os", config.isAndroid() ? "android" : "ios"},
      {"device_model", device.model},
      {"device_resolution", wholePixels(context_.screen.W) + "x" + wholePixels(context_.screen.H)},
      {"partner", "Vantoro"},
      {"bundle_id", context_.unique.bundleID},
  });
  // Just one identifier goes out, and the two come from different places: Android's from the saved
  // install record, the other from the device itself.
  if (config.isAndroid()) {
    fields.set("android_advertiser_id_md5", player_.progress().install.deviceid);
  } else {
    fields.set("apple_idfa", device.id);
  }
  return fields;
}

// Gets an advert in up to two stages: the partner's answer, then its icon, unless that is already
// on disk. The callback receives a record only once the icon's file is there, and each way of
// failing ends in fallBack, which passes the same callback on with the request for a house advert.
void RemoteConnect::getPubAdvert(Callback<BillboardAdRecord> callback) {
  if (!callback) return;
  const GameConfig& config = context_.config;
  const bool isTvMakers = config.isNorvelt && !config.isVideoBuild;
  // Each failure hands over one of our own adverts, so the board never waits.
  const auto fallBack = [this, callback, isTvMakers] {
    events_.houseAdvertWanted.emit(isTvMakers, callback);
  };
  // These builds go straight to a house advert and send the partner nothing. A Norvelt or Amazon
  // video build gets past this test unless it runs on a TV.
  if (context_.screen.isTV || isTvMakers || (config.isAmazon && !config.isVideoBuild)) {
    fallBack();
    return;
  }

  const auto onEnded = [this, callback, fallBack](const ServerOutcome& outcome) {
    // Amazon's video build asks, but shows only adverts of our own.
    auto advert = outcome.isAnswered() && !context_.config.isAmazon
                      ? readPartnerAdvert(outcome.reply)
                      : std::nullopt;
    const std::string file = advert ? partnerIconFile(advert->iconUrl) : std::string();
    // Covers both an answer that gave no advert and an icon address that gives no file name, as
    // `file` is empty in either case.
    if (file.empty()) {
      fallBack();
      return;
    }
    advert->record.filename = file;
    // An icon fetched earlier is used as it is, without a second download.
    if (context_.platform.files.exists(file, Directory::temporary)) {
      callback(advert->record);
      return;
    }
    // The record is copied into the closure because `advert` is local to this handler and may be
    // gone when the download ends.
    context_.downloads.fetchPicture(scope_,
                                    {.url = advert->iconUrl,
                                     .file = file,
                                     .directory = Directory::temporary,
                                     .timeout = iconTimeout},
                                    [callback, fallBack, record = advert->record](bool isSaved) {
                                      if (isSaved) {
                                        callback(record);
                                      } else {
                                        fallBack();
                                      }
                                    });
  };
  // When send() returns false it does not call onEnded, so falling back here cannot answer the
  // board twice.
  if (!requests_.send({.method = ServerMethod::getPubAdvert, .fields = partnerFields()}, onEnded)) {
    fallBack();
  }
}

void RemoteConnect::postPubReport(std::string_view /*kind*/, std::string_view beaconUrl) {
  // Test mode shows the partner's test advert, and its impressions are not reported.
  if (requests_.settings().isTestMode) return;
  // The null handler means the answer goes unread, so a beacon that fails is not noticed here.
  requests_.send({.method = ServerMethod::postPubReport, .url = std::string(beaconUrl)}, nullptr);
}

}  // namespace vantoro
