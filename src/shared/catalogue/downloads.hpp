#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/task.hpp"
#include "platform/core/time.hpp"
#include "platform/files/directory.hpp"

namespace vantoro {

class Json;
class PictureAhead;
class Platform;
class Scope;
struct DownloadEvent;

/// The random query of a fresh address.
enum class FreshQuery {
  wholeNumber,  ///< "?r=" and a whole number from 1 to 10000.
  fraction,     ///< "?r=" and a fraction between 0 and 1.
};

/// The content store's address, and downloads that never replace a good file with a bad one.
///
/// Content comes over HTTPS; plain HTTP is used only for a loopback address or with the setting
/// `allowPlainHttp`. A download that is refused fails like any other, in a later frame.
class Downloads {
public:
  struct Request {
    std::string url;
    std::string file;  ///< A plain name.
    Directory directory = Directory::documents;
    Milliseconds timeout = 6s;
  };
  struct Outcome {
    bool isSaved = false;
    bool isAnswered = false;  ///< The server replied, whatever it said; false on a network error.
    bool isSuccess = false;   ///< With a status of 2xx, whether or not the body was sound.
  };
  using Done = std::function<void(bool isSaved)>;
  using Ended = std::function<void(const Outcome& outcome)>;
  using JsonCheck = std::function<bool(const Json& document)>;

  explicit Downloads(Platform& platform);

  /// The setting of that name, without a closing slash; empty when there is no content store.
  const std::string& s3Path() const { return s3Path_; }
  /// A path such as "/news_info_v1.json" within the content store's folder of the news and the
  /// question banks, the setting `s3Folder`.
  std::string inS3Folder(std::string_view path) const;
  /// The address of a path such as "/catLists/downloads/a b.png", every piece escaped. Empty when
  /// there is no content store or a piece is "." or "..".
  std::string contentUrl(std::string_view path) const;
  /// The same with a query that gets it past caches, in the form that the list is asked for with.
  std::string freshContentUrl(std::string_view path,
                              FreshQuery query = FreshQuery::wholeNumber) const;
  /// Such a query alone, "?r=" and a new random number, for files that are asked for together.
  std::string freshQuery(FreshQuery query = FreshQuery::wholeNumber) const;
  /// The same with "?" and the epoch second `now`, as the house adverts' list is asked for.
  std::string freshContentUrl(std::string_view path, EpochTime now) const;

  /// Keeps a whole PNG or JPEG picture, under a plain picture name only.
  Task fetchPicture(Scope& scope, Request request, Done onDone = nullptr);
  /// The same, telling also whether the server answered at all.
  Task fetchPicture(Scope& scope, Request request, Ended onEnded);
  /// Keeps a whole picture as fetchPicture() does, for the stage to show soon: the picture that
  /// the check decoded goes on to the stage, so that neither the stage nor the frame that shows it
  /// decodes it again. `onDone` gets it, to hold until the picture is shown; null when nothing was
  /// kept.
  Task fetchPictureToShow(Scope& scope, Request request,
                          std::function<void(std::shared_ptr<const PictureAhead>)> onDone);
  /// Keeps a whole picture as fetchPicture() does, sending these headers, and reports each phase of
  /// the transfer as it comes. The body is written beside the file and renamed into place only
  /// when a 200 answer brought a whole picture, which the end's `isSaved` tells.
  Task fetchPictureInSteps(Scope& scope, Request request,
                           std::vector<std::pair<std::string, std::string>> headers,
                           std::function<void(const DownloadEvent&)> onEvent);
  /// Keeps a JSON object or array that passes `accept`, when given, and never under a save's name.
  Task fetchJson(Scope& scope, Request request, Done onDone = nullptr, JsonCheck accept = nullptr);
  /// The same, telling also how the server answered.
  Task fetchJson(Scope& scope, Request request, Ended onEnded, JsonCheck accept = nullptr);

  /// A PNG or JPEG picture that decodes and was not cut short.
  static bool isWholePicture(std::string_view bytes);
  /// Whether content may be fetched from there.
  bool isAllowed(std::string_view url) const;
  /// Opens a web, mail, store or social link. False for any other, and when nothing opened it.
  bool openLink(const std::string& url) const;
  /// Opens the first of the links that opens, passing over an empty one. False when none did.
  bool openFirstOf(std::initializer_list<std::string> urls) const;

private:
  /// Judges the body of a 2xx answer: on the transfer thread when `isAside`, for a test that
  /// touches nothing else and may take longer than a frame, and otherwise in the frame of the
  /// answer.
  struct BodyCheck {
    std::function<bool(std::string_view body)> isSound;
    bool isAside = false;
  };

  static Ended savedOnly(Done onDone);
  Task fetch(Scope& scope, Request request, bool isNameSafe, BodyCheck check, Ended onEnded);

  Platform& platform_;
  std::string s3Path_;
  std::string s3Folder_;
};

}  // namespace vantoro
