/*
 * Builds addresses within the content store, and downloads pictures and JSON files, keeping a body
 * only when it passes a check. The one-shot downloads differ in the name test and the body check
 * that they hand to `fetch`, which refuses, requests, judges and writes. `fetchPictureInSteps`
 * goes its own way, through a second file beside the real one. Name and address are tested before
 * a request is made, and a refusal is reported through `scope.after`, so that the callback does
 * not run inside the call that started the download.
 */
#include "shared/catalogue/downloads.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "platform/core/random.hpp"
#include "platform/device/settings.hpp"
#include "platform/display/pictureLibrary.hpp"
#include "platform/display/pixels.hpp"
#include "platform/display/scope.hpp"
#include "platform/display/stage.hpp"
#include "platform/files/files.hpp"
#include "platform/json/json.hpp"
#include "platform/net/http.hpp"
#include "platform/net/url.hpp"
#include "platform/platform.hpp"
#include "platform/services/links.hpp"
#include "platform/services/services.hpp"
#include "shared/storage/jsonHandler.hpp"
#include "shared/util/plainHttp.hpp"
#include "shared/util/text.hpp"

namespace vantoro {
namespace {

constexpr int cacheBusterRange = 10'000;
constexpr std::string_view defaultS3Folder = "dud3o8d";

/// A JPEG that was cut short still decodes, in part, so its closing mark is looked for.
bool isCutShortJpeg(std::string_view bytes) {
  // Other formats are not judged here; `Pixels::decode` has to turn down a damaged one.
  if (!bytes.starts_with("\xff\xd8")) return false;
  // Looking from the last scan onwards passes over the closing mark of a thumbnail embedded ahead
  // of it. Without a scan `rfind` gives `npos`, the search from there finds nothing, and the
  // picture counts as cut short.
  const std::size_t lastScan = bytes.rfind("\xff\xda");
  return bytes.find("\xff\xd9", lastScan) == std::string_view::npos;
}

}  // namespace

bool Downloads::isWholePicture(std::string_view bytes) {
  return !isCutShortJpeg(bytes) && !Pixels::decode(bytes).empty();
}

// The slashes are trimmed because `contentUrl` and `inS3Folder` put in their own. A folder
// "/bank/" is kept as "bank", so "/a.json" becomes "/bank/a.json"; a folder of slashes alone ends
// up empty and adds nothing.
Downloads::Downloads(Platform& platform)
    : platform_(platform),
      s3Path_(platform.settings.text("s3Path")),
      s3Folder_(platform.settings.text("s3Folder", defaultS3Folder)) {
  while (s3Path_.ends_with('/')) s3Path_.pop_back();
  while (s3Folder_.ends_with('/')) s3Folder_.pop_back();
  while (s3Folder_.starts_with('/')) s3Folder_.erase(0, 1);
}

std::string Downloads::inS3Folder(std::string_view path) const {
  return s3Folder_.empty() ? std::string(path) : "/" + s3Folder_ + std::string(path);
}

std::string Downloads::contentUrl(std::string_view path) const {
  if (s3Path_.empty()) return {};
  std::string url = s3Path_;
  for (const std::string& piece : split(path, "/")) {
    // Such pieces are resolved when an address is used, so the path could end up in another folder
    // than the one it names.
    if (piece == "." || piece == "..") return {};
    // Escaping each piece after the split keeps the slashes between them as separators.
    url += "/" + urlEscape(piece);
  }
  return url;
}

std::string Downloads::freshContentUrl(std::string_view path, FreshQuery query) const {
  const std::string url = contentUrl(path);
  // An empty address stays empty. With a query added, a caller could no longer tell that there is
  // none.
  return url.empty() ? url : url + freshQuery(query);
}

std::string Downloads::freshQuery(FreshQuery query) const {
  if (query == FreshQuery::fraction) return fmt::format("?r={}", platform_.random.fraction());
  return fmt::format("?r={}", platform_.random.between(1, cacheBusterRange));
}

std::string Downloads::freshContentUrl(std::string_view path, EpochTime now) const {
  const std::string url = contentUrl(path);
  if (url.empty()) return {};
  // Two calls within the same second give the same address, unlike the random query.
  return fmt::format("{}?{}", url, now.time_since_epoch().count());
}

Downloads::Ended Downloads::savedOnly(Done onDone) {
  // Wrapping an empty function would make a callback that throws when it is called. Null is passed
  // on instead, and `fetch` puts a callback that does nothing in its place.
  if (!onDone) return nullptr;
  return [onDone = std::move(onDone)](const Outcome& outcome) { onDone(outcome.isSaved); };
}

Task Downloads::fetchPicture(Scope& scope, Request request, Done onDone) {
  return fetchPicture(scope, std::move(request), savedOnly(std::move(onDone)));
}

Task Downloads::fetchPicture(Scope& scope, Request request, Ended onEnded) {
  // Worked out before the request is moved from, since the order in which arguments are evaluated
  // is not fixed.
  const bool isNameSafe = isPlainPictureName(request.file);
  return fetch(scope, std::move(request), isNameSafe, {.isSound = isWholePicture, .isAside = true},
               std::move(onEnded));
}

// Decodes once and uses the result twice: the check leaves the decoded picture in a slot shared
// with the callback, which hands it to the stage and to `onDone`.
Task Downloads::fetchPictureToShow(
    Scope& scope, Request request,
    std::function<void(std::shared_ptr<const PictureAhead>)> onDone) {
  // Written by the check on the transfer thread, and read only once the answer has been handed
  // over to this one.
  auto decoded = std::make_shared<std::shared_ptr<PictureAhead>>();
  const auto isSound = [decoded](std::string_view body) {
    // A picture that was cut short is not decoded, so the slot stays null and the check fails.
    if (!isCutShortJpeg(body)) *decoded = PictureAhead::decode(body);
    return *decoded != nullptr;
  };
  const bool isNameSafe = isPlainPictureName(request.file);
  const std::string file = request.file;
  const Directory directory = request.directory;
  return fetch(scope, std::move(request), isNameSafe, {.isSound = isSound, .isAside = true},
               [&stage = platform_.stage, decoded, file, directory,
                onDone = std::move(onDone)](const Outcome& outcome) {
                 // Emptying the slot leaves the picture to the stage and the receiver of `onDone`,
                 // not to the callbacks that share the slot.
                 std::shared_ptr<const PictureAhead> ahead = std::exchange(*decoded, nullptr);
                 // The body may decode and still fail to be written. The picture is then withheld,
                 // so what is shown agrees with what is on disk.
                 if (!outcome.isSaved) ahead.reset();
                 stage.adoptPicture(file, directory, ahead);
                 if (onDone) onDone(std::move(ahead));
               });
}

Task Downloads::fetchPictureInSteps(Scope& scope, Request request,
                                    std::vector<std::pair<std::string, std::string>> headers,
                                    std::function<void(const DownloadEvent&)> onEvent) {
  if (!onEvent) onEvent = [](const DownloadEvent&) {};
  if (!isPlainPictureName(request.file) || !isAllowed(request.url)) {
    return scope.after(0ms, [onEvent = std::move(onEvent)] { onEvent({}); });
  }
  // The transfer writes under this name, so an earlier good file stays in place until the new one
  // has been checked.
  std::string beside = request.file + ".download";
  return platform_.http.download(
      scope, {.url = request.url, .headers = std::move(headers), .timeout = request.timeout},
      beside, request.directory,
      [&files = platform_.files, request, beside,
       onEvent = std::move(onEvent)](const DownloadEvent& event) {
        if (event.phase != DownloadEvent::Phase::ended) return onEvent(event);
        DownloadEvent ended = event;
        const auto body = event.isSaved ? files.read(beside, request.directory) : std::nullopt;
        // The order counts: the rename runs only after the body was read back and found whole, and
        // its own failure also makes `isSaved` false.
        ended.isSaved =
            body && isWholePicture(*body) && files.rename(beside, request.file, request.directory);
        // Clears away a body that was refused or could not be renamed. The end is reported after
        // this, when the files are settled.
        files.remove(beside, request.directory);
        onEvent(ended);
      });
}

Task Downloads::fetchJson(Scope& scope, Request request, Done onDone, JsonCheck accept) {
  return fetchJson(scope, std::move(request), savedOnly(std::move(onDone)), std::move(accept));
}

Task Downloads::fetchJson(Scope& scope, Request request, Ended onEnded, JsonCheck accept) {
  // Besides being plain, the name must end in ".json" and must not be that of a progress file, so
  // a download cannot overwrite a player's save.
  const bool isNameSafe = isPlainFileName(request.file) && request.file.ends_with(".json") &&
                          !JsonHandler::isProgressFile(request.file);
  // Runs in the frame of the answer, as `isAside` is not set, so `accept` may use the game's
  // state. It sees only an object or array: a body that does not parse becomes null and fails
  // first.
  const auto isSound = [accept = std::move(accept)](std::string_view body) {
    const Json document = Json::parseOrNull(body);
    return document.isContainer() && (!accept || accept(document));
  };
  return fetch(scope, std::move(request), isNameSafe, {.isSound = isSound}, std::move(onEnded));
}

bool Downloads::isAllowed(std::string_view url) const {
  const auto parts = Url::parse(url);
  if (!parts) return false;
  return parts->scheme == "https" ||
         (parts->scheme == "http" && mayUsePlainHttp(platform_.settings, parts->host));
}

bool Downloads::openLink(const std::string& url) const {
  return platform_.services.urlOpener->open(url);
}

bool Downloads::openFirstOf(std::initializer_list<std::string> urls) const {
  // Stops at the first link that opens, so no more than one is opened.
  return std::ranges::any_of(
      urls, [this](const std::string& url) { return !url.empty() && openLink(url); });
}

Task Downloads::fetch(Scope& scope, Request request, bool isNameSafe, BodyCheck check,
                      Ended onEnded) {
  if (!onEnded) onEnded = [](const Outcome&) {};
  if (!isNameSafe || !isAllowed(request.url)) {
    return scope.after(0ms, [onEnded = std::move(onEnded)] { onEnded({}); });
  }
  HttpRequest asked{.url = request.url, .timeout = request.timeout};
  // `exchange` leaves `isSound` empty for certain, which a plain move does not promise. The
  // callback below relies on that to know that the verdict comes with the response.
  if (check.isAside) asked.check = std::exchange(check.isSound, nullptr);
  return platform_.http.request(
      scope, std::move(asked),
      [&files = platform_.files, request, isSound = std::move(check.isSound),
       onEnded = std::move(onEnded)](const HttpResponse& response) {
        const bool isSuccess = response.status / 100 == 2;
        const bool isBodySound = isSound ? isSuccess && isSound(response.body) : response.isSound;
        // The file is written only after a sound verdict, so a bad answer leaves the old file
        // alone. A 200 with a broken body gives `isSaved` false but `isAnswered` and `isSuccess`
        // true; a 404 gives only `isAnswered`.
        onEnded(
            {.isSaved = isBodySound && files.write(request.file, response.body, request.directory),
             .isAnswered = !response.isNetworkError(),
             .isSuccess = isSuccess && !response.isNetworkError()});
      });
}

}  // namespace vantoro
