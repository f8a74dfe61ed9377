/*
 * Takes a picture from the request for a key pair, through a signed download, to the photo
 * library. Control runs from getImage through keysArrived, askForStorage, start and send, and
 * transferred then handles the events of the download. Each started download has an entry in
 * transfers_ under its serial, which holds its tasks until end or cancel removes it. The key pair
 * in keys_ is shared by all downloads and read when a request is signed. Failures that offer a
 * retry go back to getImage, and so run the whole path again.
 */
#include "server/stores/s3Manager.hpp"

#include <fmt/format.h>

#include <cmath>

#include "platform/alerts/alerts.hpp"
#include "platform/core/clock.hpp"
#include "platform/core/random.hpp"
#include "platform/crypto/crypto.hpp"
#include "platform/device/settings.hpp"
#include "platform/files/fileNames.hpp"
#include "platform/files/files.hpp"
#include "platform/net/http.hpp"
#include "platform/net/url.hpp"
#include "platform/platform.hpp"
#include "platform/services/services.hpp"
#include "platform/services/sharing.hpp"
#include "server/stores/pictureStore.hpp"
#include "shared/catalogue/downloads.hpp"
#include "shared/catalogue/phrases.hpp"
#include "shared/state/context.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/state/loginState.hpp"

namespace vantoro {
namespace {

constexpr int debugQueryRange = 10'000;
constexpr std::string_view fullSizeEnding = "_1536.jpg";
/// Where the photo picker puts what the player picks, which is dropped again.
constexpr std::string_view pickedPicture = "pickedPicture.jpg";

constexpr std::string_view noKeysMessage =
    "Unable to download Pic. Please check your internet connection and try again.";
constexpr std::string_view generalMessage =
    "An error occurred while downloading the image, please try again (this will not cost you "
    "another Pic Token).";
constexpr std::string_view timedOutMessage =
    "The request timed out. Please check your internet connection and try again (this will not "
    "cost you another Pic Token).";

/// The key is the MD5 of the pass phrase in hexadecimal; without a pass phrase there is none.
std::string digestOf(const std::string& passPhrase) {
  // The empty digest marks a missing pass phrase, and decipher refuses to work with it.
  return passPhrase.empty() ? std::string() : crypto::md5Hex(passPhrase);
}

/// Base64 of the cipher text; nothing when it is absent or does not decipher.
std::optional<std::string> decipher(const std::string& text, const std::string& digest) {
  if (text.empty() || digest.empty()) return {};
  const auto cipher = crypto::base64Decode(text);
  auto plain = cipher ? crypto::aesDecrypt(*cipher, digest) : std::nullopt;
  // An empty plain text counts as a failure, so keysArrived never replaces a usable key with an
  // empty one.
  if (!plain || plain->empty()) return {};
  return plain;
}

}  // namespace

// The digests are worked out once, so a pass phrase that changes in the settings later does not
// reach this object.
S3Manager::S3Manager(Context& context, const ClientSlot& client)
    : context_(context),
      client_(client),
      keyDigest_(digestOf(context.platform.settings.text("picturePassPhrase"))),
      secretDigest_(digestOf(context.platform.settings.text("pictureSecretPassPhrase"))),
      scope_(context.scheduler) {}

S3Manager::~S3Manager() = default;

std::string S3Manager::downloadID(std::string_view image) {
  std::string_view stem = image.substr(0, image.rfind('.'));
  const auto mark = stem.rfind('_');
  // Only digits after the last underscore count as a size: "12_2048.jpg" gives "12", while
  // "12_b.jpg" gives "12_b" and "12_.jpg" gives "12_".
  const bool hasSize = mark != std::string_view::npos && mark + 1 < stem.size() &&
                       stem.find_first_not_of("0123456789", mark + 1) == std::string_view::npos;
  if (hasSize) stem = stem.substr(0, mark);
  // The check is made on the full object name, because that is the name the file is saved under.
  if (stem.empty() || !isPlainFileName(objectName(std::string(stem)))) return {};
  return std::string(stem);
}

std::string S3Manager::objectName(const std::string& pictureID) {
  return pictureID + std::string(fullSizeEnding);
}

void S3Manager::getImage(const std::string& pictureID, int seat, std::function<void()> onBegin,
                         std::function<void()> onClose) {
  Attempt attempt{pictureID, seat, std::move(onBegin), std::move(onClose)};
  client_->getImageAuth(scope_.guard(
      [this, attempt](const std::optional<ImageAuthKeys>& reply) { keysArrived(attempt, reply); }));
}

void S3Manager::keysArrived(const Attempt& attempt, const std::optional<ImageAuthKeys>& reply) {
  // An error reply returns before keys_ is touched, so the pair from an earlier answer stays as it
  // was.
  if (!reply || reply->isError) return showFailure(attempt, std::string(noKeysMessage));
  if (auto keyID = decipher(reply->key, keyDigest_)) keys_.keyID = std::move(*keyID);
  if (auto secret = decipher(reply->secret, secretDigest_)) keys_.secret = std::move(*secret);
  // Without a pair there is nothing to sign with, and the player is told so rather than left
  // waiting for a download that never comes.
  if (attempt.pictureID.empty() || keys_.keyID.empty() || keys_.secret.empty()) {
    return showFailure(attempt, std::string(generalMessage));
  }
  askForStorage(attempt);
}

void S3Manager::askForStorage(const Attempt& attempt) {
  PhotoLibrary& library = *context_.platform.services.photoLibrary;
  // Only notGranted leads to a question; any other state goes straight to the download.
  if (library.permission() != PhotoLibrary::Permission::notGranted) return start(attempt);
  // No transfer exists yet at this point, so a refusal has nothing to end. It calls neither
  // onBegin nor onClose.
  library.requestPermission(scope_.guard([this, attempt](bool isGranted) {
    if (isGranted) return start(attempt);
    context_.platform.alerts.show(
        scope_, {.title = "Storage access required",
                 .message = "Without the ability to store data, this app cannot download and "
                            "save this image. Please grant storage access within Settings.",
                 .buttons = {"OK"}});
  }));
}

void S3Manager::start(const Attempt& attempt) {
  // The serial, not the picture, is the key, so two downloads of one picture keep separate tasks
  // and ending one leaves the other running.
  const int serial = ++lastSerial_;
  Transfer& transfer = transfers_[serial];
  transfer.object = objectName(attempt.pictureID);
  // The delayed send sits in the request slot, so a cancel during the delay stops the download
  // before it is sent.
  transfer.request = scope_.after(startDelay, [this, attempt, serial] { send(attempt, serial); });
  // The time-out is counted from here and includes the delay: 1 s + 30 s, so it fires after 31 s.
  transfer.timer = scope_.after(startDelay + timeout, [this, attempt, serial] {
    end(serial);
    showFailure(attempt, std::string(timedOutMessage));
  });
}

void S3Manager::send(const Attempt& attempt, int serial) {
  const std::string object = objectName(attempt.pictureID);
  const auto address = PictureStoreAddress::fromSettings(context_.platform.settings);
  std::string url = address.url(object);
  // Debug builds get past any cache on the way; the query is not signed.
  if (!url.empty() && context_.config.isDebug) {
    url += fmt::format("?rand={}", context_.random.between(1, debugQueryRange));
  }
  // The date is taken once and used for both the signature and the Date header; reading the clock
  // twice could give two different seconds and a signature that does not match.
  const StoreRequest signing{.date = httpDate(context_.platform.clock.utcDate()),
                             .bucket = address.bucket,
                             .object = urlEscape(object)};
  // This replaces the finished delay task in the entry, so from now on end and cancel stop the
  // transfer itself.
  transfers_[serial].request = context_.downloads.fetchPictureInSteps(
      scope_, {.url = url, .file = object, .timeout = timeout},
      {{"Date", signing.date},
       {"Authorization", storeAuthorization(keys_.keyID, keys_.secret, signing)}},
      [this, attempt, serial](const DownloadEvent& event) { transferred(attempt, serial, event); });
}

void S3Manager::transferred(const Attempt& attempt, int serial, const DownloadEvent& event) {
  const std::string object = objectName(attempt.pictureID);
  switch (event.phase) {
    case DownloadEvent::Phase::began:
      if (attempt.onBegin) attempt.onBegin();
      if (attempt.onClose) attempt.onClose();
      // The bubble is given a cancel that goes by object name, and the guard ties it to the life
      // of this manager's scope.
      downloadBegan.emit(object, scope_.guard([this, object] { cancel(object); }));
      return;
    case DownloadEvent::Phase::progress:
      // Without an estimate there is no share to show, and the test also keeps a zero out of the
      // division.
      if (event.bytesEstimated.value_or(0) > 0) {
        const double share = 100.0 * static_cast<double>(event.bytesTransferred) /
                             static_cast<double>(*event.bytesEstimated);
        // Rounding up shows "1%" as soon as something has come: 1 of 300 bytes is 0.33, which
        // becomes 1.
        downloadProgressed.emit(object, fmt::format("{}%", static_cast<int>(std::ceil(share))));
      }
      return;
    case DownloadEvent::Phase::ended: break;
  }
  // The entry goes before the outcome is handled, so the time-out cannot add a second alert to
  // this one.
  end(serial);
  const HttpResponse& response = event.response;
  if (response.isNetworkError()) return showFailure(attempt, std::string(generalMessage));
  if (!response.isOk()) {
    // A refusal by the store takes the bubble away, whereas the network error above leaves it in
    // place for a retry.
    downloadRemoved.emit(object);
    return showFailure(attempt, std::string(generalMessage));
  }
  if (!event.isSaved) return showFailure(attempt, std::string(generalMessage));
  // Sent even when no progress event carried an estimate, so the bubble ends on a full share
  // either way.
  downloadProgressed.emit(object, "100%");
  kept(object);
}

void S3Manager::kept(const std::string& object) {
  PhotoLibrary& library = *context_.platform.services.photoLibrary;
  if (!library.isAvailable() || !library.save({.name = object})) {
    context_.platform.alerts.show(
        scope_, {.title = "Error",
                 .message = "Unable to save Pic to the Photo Library. Please try again and allow "
                            "access to the Photo Library if required.",
                 .buttons = {"OK"}});
    return;
  }
  // The name is captured by value, since the caller's string may be gone when the delay is over.
  scope_.after(successDelay, [this, object] {
    downloadRemoved.emit(object);
    showSuccess();
  });
}

// Drops one transfer and both its tasks; a serial that is already gone is ignored. It emits no
// signal, so each caller decides what becomes of the bubble.
void S3Manager::end(int serial) {
  const auto transfer = transfers_.find(serial);
  if (transfer == transfers_.end()) return;
  transfer->second.request.cancel();
  transfer->second.timer.cancel();
  transfers_.erase(transfer);
}

void S3Manager::cancel(const std::string& object) {
  std::erase_if(transfers_, [&](const auto& entry) {
    const Transfer& transfer = entry.second;
    if (transfer.object != object) return false;
    transfer.request.cancel();
    transfer.timer.cancel();
    return true;
  });
  // Emitted even when no transfer matched, so a bubble left standing after a failure can still be
  // dismissed.
  downloadRemoved.emit(object);
}

std::string S3Manager::libraryName() const {
  const GameConfig& config = context_.config;
  // An Android build for the Amazon shop gets "Photo Library", as do the other platforms.
  return config.isAndroid() && !config.isAmazon ? "Gallery" : "Photo Library";
}

void S3Manager::showSuccess() {
  const std::string& userID = context_.login.account.userID;
  // An account id of "0" counts as not logged in, just like an empty one.
  const bool isLoggedIn = !userID.empty() && userID != "0";
  std::string message = isLoggedIn
                            ? "Your image has been saved to your " + libraryName()
                            : "Purchase stored in local data. Login to back this up on our server.";
  Alert alert{.title = "Image saved successfully"};
  if (context_.config.isAndroid()) {
    // The logged-out text already ends in a full stop, so only the other one gets it here:
    // "...saved to your Gallery.", then "Open Gallery now?" on the next line.
    message += fmt::format("{}\nOpen {} now?", isLoggedIn ? "." : "", libraryName());
    alert.buttons = {context_.phrases("yes"), context_.phrases("no")};
    alert.onAnswer = scope_.guard([this](int button) {
      // Answers are numbered from 1 in the order of the buttons, so 1 is "yes".
      if (button != 1) return;
      Files& files = context_.platform.files;
      // The picker's callback is not guarded by the scope, so it captures the files object alone
      // and never this manager.
      context_.platform.services.photoLibrary->choose(
          {.name = std::string(pickedPicture), .directory = Directory::temporary},
          [&files](bool) { files.remove(pickedPicture, Directory::temporary); });
    });
  } else {
    alert.buttons = {context_.phrases("ok")};
  }
  alert.message = std::move(message);
  context_.platform.alerts.show(scope_, std::move(alert));
}

// A retry starts again at getImage, so it asks for a new key pair and checks the storage
// permission again. The attempt is captured by value, which keeps its callbacks alive until the
// player answers; the second button does nothing further.
void S3Manager::showFailure(const Attempt& attempt, const std::string& message) {
  context_.platform.alerts.show(scope_, {.title = context_.phrases("oops"),
                                         .message = message,
                                         .buttons = {"Try again", context_.phrases("cancel")},
                                         .onAnswer = scope_.guard([this, attempt](int button) {
                                           if (button == 1)
                                             getImage(attempt.pictureID, attempt.seat,
                                                      attempt.onBegin, {});
                                         })});
}

}  // namespace vantoro
