/*
 * Composes an invitation and opens the device's share sheet with it. The first press also starts a
 * download of the edition's picture, but the sheet never waits for it: each press takes whatever
 * file is there at that moment. The two meet only through the file name, under which the download
 * is stored and later looked for.
 */
#include "server/social/inviteShare.hpp"

#include <fmt/format.h>

#include "platform/alerts/alerts.hpp"
#include "platform/device/settings.hpp"
#include "platform/files/files.hpp"
#include "platform/platform.hpp"
#include "platform/services/services.hpp"
#include "platform/services/sharing.hpp"
#include "server/game/remoteConnect.hpp"
#include "shared/catalogue/downloads.hpp"
#include "shared/catalogue/edition.hpp"
#include "shared/catalogue/phrases.hpp"
#include "shared/state/context.hpp"
#include "shared/state/gameConfig.hpp"

namespace vantoro {
namespace {

constexpr std::string_view pictureFile = "inviteShare.png";
constexpr std::string_view familyPicture = "images/AllVantoro.png";
constexpr Milliseconds pictureTimeout = 15s;

}  // namespace

std::string inviteText(const Edition& edition) {
  // The text ends with an empty line, which sets the link apart when share() appends it on
  // Android.
  return fmt::format(
      "I think you'll really enjoy \"{}\"! Get the game here:\n"
      "iOS App Store: {}\nGoogle Play: {}\nAmazon: {}\n#Vantoro\n\n",
      edition.fullQuizName, edition.iOSURL, edition.googleURL, edition.amazonURL);
}

InviteShare::InviteShare(const Context& context, ServerEvents& events)
    : context_(context), events_(events), scope_(context.scheduler) {}

void InviteShare::share(const Bounds& button) {
  // The flag is set before the download starts, and even when no sheet turns out to be available,
  // so one object asks only once, whether or not the picture arrives.
  if (!std::exchange(hasFetched_, true)) fetchPicture();

  ShareSheet& sheet = *context_.platform.services.shareSheet;
  if (!sheet.isAvailable()) {
    context_.platform.alerts.show(scope_, {.title = context_.phrases("err"),
                                           .message = context_.phrases("errorRequest"),
                                           .buttons = {"OK"}});
    return;
  }
  const FileRef picture = context_.platform.files.exists(pictureFile)
                              ? FileRef{std::string(pictureFile), Directory::documents}
                              : FileRef{std::string(familyPicture), Directory::resources};
  const std::string link = context_.platform.settings.text("inviteLink");
  // Emitted only once the sheet is known to be available; the error alert above leaves without it.
  events_.shareSheetOpening.emit();
  // Android's share service takes one message, which the link ends; elsewhere the link is an item
  // of its own, and a tablet's sheet grows out of the button.
  if (context_.config.isAndroid()) {
    sheet.share({.picture = picture, .text = inviteText(context_.unique) + link}, {});
  } else {
    sheet.share(
        {.picture = picture, .text = inviteText(context_.unique), .link = link, .origin = button},
        {});
  }
}

void InviteShare::fetchPicture() {
  const std::string url = context_.downloads.contentUrl(
      fmt::format("/invite/{}/{}", context_.unique.key(), pictureFile));
  // Without an address nothing is fetched, and as hasFetched_ is already set, later presses do not
  // try again.
  if (url.empty()) return;
  // A failed download leaves the earlier copy, or none.
  context_.downloads.fetchPicture(
      scope_, {.url = url, .file = std::string(pictureFile), .timeout = pictureTimeout});
}

}  // namespace vantoro
