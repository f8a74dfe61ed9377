/*
 * Finds out which friends play, downloads their pictures and the player's own, and then finishes
 * the log-in or refresh that asked. The server's answer, or the stored friends if there is none,
 * leads to `startDownloads`; each picture reports to `arrived`, and the last one or a timer leads
 * to `complete`. `waitingFor_` holds the ids still under way, and `isComplete_` lets each fetch
 * finish once. After that the friends' news is asked for if none is there, and the listeners are
 * told whatever came of it.
 */
#include "server/social/friendsPictures.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "platform/alerts/activityIndicator.hpp"
#include "platform/files/fileNames.hpp"
#include "platform/files/files.hpp"
#include "platform/json/json.hpp"
#include "platform/net/socialGraph.hpp"
#include "platform/net/url.hpp"
#include "platform/platform.hpp"
#include "player/player.hpp"
#include "server/account/loginOwner.hpp"
#include "server/game/remoteConnect.hpp"
#include "shared/catalogue/catList.hpp"
#include "shared/catalogue/catalogue.hpp"
#include "shared/catalogue/downloads.hpp"
#include "shared/catalogue/edition.hpp"
#include "shared/device/gameClock.hpp"
#include "shared/state/context.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/state/loginState.hpp"
#include "shared/util/text.hpp"

namespace vantoro {
namespace {

/// The wait after the last picture that came, before the log-in ends without the rest.
constexpr Milliseconds pictureWait = 4s;
/// How far back the friends' news is asked for when none of it came from the server.
constexpr std::chrono::days newsSpan{30};
/// The edition that names itself in full in the history event.
constexpr std::string_view tournamentEdition = "Talbrisk";

}  // namespace

// Skips the edition itself, names without an entry, entries not marked complete and those without
// a scheme. A scheme "fb123" gives "123", and a bare "fb" leaves nothing and is dropped. The order
// is that of `servernames`.
std::vector<std::string> socialContextTargets(const Catalogue& catalogue, std::string_view ownKey) {
  std::vector<std::string> targets;
  for (const std::string& key : catalogue.servernames) {
    const CatalogueEntry* entry = catalogue.entry(key);
    if (key == ownKey || entry == nullptr || !entry->complete || entry->logtab.scheme.empty()) {
      continue;
    }
    std::string id = replaceAll(entry->logtab.scheme, "fb", "");
    if (!id.empty()) targets.push_back(std::move(id));
  }
  return targets;
}

// Two scopes, because they end at different times: `downloads_` is cleared at the start of each
// fetch, while `scope_` carries the server's replies and the timer for as long as the object
// lives.
FriendsPictures::FriendsPictures(Context& context, RemoteConnect& client, LoginOwner& login,
                                 Player& player)
    : context_(context),
      client_(client),
      login_(login),
      player_(player),
      downloads_(context.scheduler),
      scope_(context.scheduler) {}

// The name is checked first, so an id that makes no plain file name is never looked up on the
// device.
bool FriendsPictures::hasFile(const std::string& socialID) const {
  return isPlainPictureName(friendPhotoFile(socialID)) &&
         context_.platform.files.exists(friendPhotoFile(socialID));
}

void FriendsPictures::getFriendsPics(bool reuseFiles, const std::string& socialContext) {
  // The pictures and the timer of an earlier fetch are dropped first, so that they cannot end this
  // one.
  downloads_.clear();
  wait_.cancel();
  waitingFor_.clear();
  isComplete_ = false;

  using Friends = std::optional<std::vector<FriendRecord>>;
  // The reply has two layers: an empty outer optional means that the server gave no answer, an
  // empty inner one that it answered with no friends.
  client_.updateFriends(
      context_.login.social.friendStr + socialContext,
      scope_.guard([this, reuseFiles](std::optional<Friends> friends) {
        if (!friends) return fallBack(reuseFiles);
        if (!*friends) {
          // The server knows no friend of the player who plays.
          login_.setUserHasPhoto(reuseFiles && hasFile(context_.login.social.facebookID));
        } else {
          std::string joined;
          // Each id is led by a comma, so 12 and 34 give ",12,34". The string is built before the
          // list is moved away.
          for (const FriendRecord& friendRecord : **friends) joined += "," + friendRecord.id;
          login_.setQuizFriends(std::move(**friends), std::move(joined));
        }
        // Runs after the friends are stored and before the save.
        player_.energy.setFriendsMultiplier();
        player_.saveGameData();
        // Moving the list out leaves the optional engaged, so `has_value` still tells whether
        // friends came.
        startDownloads(reuseFiles, /*withFriends=*/friends->has_value());
      }));
}

// The stored friends stand only if the table, the joined string and the count agree: five records
// with a count of 5 are kept, five with a count of 4 are not. Otherwise only the player's own
// picture is fetched.
void FriendsPictures::fallBack(bool reuseFiles) {
  const LoginState::Social& social = context_.login.social;
  const bool keepsFriends =
      !social.quizFriendsTable.empty() && !social.quizFriendsStr.empty() &&
      social.numberOfFriends == static_cast<int>(social.quizFriendsTable.size());
  if (keepsFriends) {
    player_.energy.setFriendsMultiplier();
  } else {
    login_.setUserHasPhoto(reuseFiles && hasFile(social.facebookID));
  }
  startDownloads(reuseFiles, keepsFriends);
}

void FriendsPictures::startDownloads(bool reuseFiles, bool withFriends) {
  const LoginState::Social& social = context_.login.social;
  // Only ever sets the mark; it is taken away by the callers, where no friends are at hand.
  if (reuseFiles && hasFile(social.facebookID)) login_.setUserHasPhoto(true);
  fetchPicture(social.facebookID);
  if (withFriends) {
    login_.clearFriendPhotos();
    for (const FriendRecord& friendRecord : social.quizFriendsTable) {
      // A file on the device counts at once but is fetched again all the same. If that download
      // fails the mark stays, since `arrived` only ever sets it.
      login_.markPhoto(friendRecord.id, reuseFiles && hasFile(friendRecord.id));
      fetchPicture(friendRecord.id);
    }
  }
  // Nothing could be asked for: the fetch ends now.
  if (waitingFor_.empty()) complete();
}

// Returns without a word when there is nothing to ask for, so `startDownloads` has to check
// whether anything is under way. An id already waited for is not asked for twice.
void FriendsPictures::fetchPicture(const std::string& socialID) {
  const std::string base = graphBase(context_.platform.settings);
  // An id that does not make a plain file name is never written.
  if (socialID.empty() || base.empty() || !isPlainPictureName(friendPhotoFile(socialID)) ||
      waitingFor_.contains(socialID)) {
    return;
  }
  // Entered before the request, so that an answer finds its id to remove however soon it comes.
  waitingFor_.insert(socialID);
  context_.downloads.fetchPicture(
      downloads_,
      {.url = fmt::format("{}/{}/picture?height={}&width={}", base, urlEscape(socialID),
                          client_.friendPictureSize(), client_.friendPictureSize()),
       .file = friendPhotoFile(socialID)},
      [this, socialID](bool isSaved) { arrived(socialID, isSaved); });
  // The first request starts the wait, and later ones leave it alone.
  if (!wait_.isActive()) armWait();
}

// A picture that comes after the end is still marked, but no longer moves the timer or ends
// anything. A failed one counts as an answer like any other.
void FriendsPictures::arrived(const std::string& socialID, bool isSaved) {
  context_.platform.activityIndicator.setShown(false);
  waitingFor_.erase(socialID);
  if (isSaved) login_.markPhoto(socialID, true);
  if (isComplete_) return;
  if (waitingFor_.empty()) return complete();
  armWait();
}

// Each answer starts the 4 s anew: with answers at 1 s and 3 s and one picture still out, the
// fetch ends at 7 s.
void FriendsPictures::armWait() {
  wait_.cancel();
  wait_ = scope_.after(pictureWait, [this] { complete(); });
}

void FriendsPictures::complete() {
  // The last picture, the timer and an empty fetch all lead here, and only the first to come gets
  // past this line.
  if (std::exchange(isComplete_, true)) return;
  wait_.cancel();
  // The member is emptied before the call, so a callback set from inside it is kept for the next
  // fetch.
  if (auto refreshed = std::exchange(refreshed_, nullptr)) refreshed();

  const LoginState& login = context_.login;
  if (login.account.firstConnect) {
    if (const int count = login.social.numberOfFriends; count > 0) {
      const std::string edition = context_.unique.key() == tournamentEdition
                                      ? context_.unique.fullQuizName
                                      : std::string("Vantoro");
      player_.saveHistoryEvent(
          {.name = applicationEventName,
           .value = fmt::format("connected with {} {} Facebook friends", count, edition),
           .type = HistoryEventType::connectedWithFriends,
           .id = count});
    }
    // Cleared even when no friends were found, so the event is not tried again at the next fetch.
    login_.setFirstConnect(false);
  }

  const auto& news = player_.friendsHistory;
  // News whose first entry has a server time above zero came from the server, so it is not asked
  // for again.
  if (!news.empty() && news.front().server_time.time_since_epoch().count() > 0) {
    return afterFriendsNews();
  }
  client_.getFriendsHistory(context_.clock.realNow() - newsSpan,
                            scope_.guard([this](bool) { afterFriendsNews(); }));
}

// Listeners get true when no save was settled or the device's own was chosen. The choice is then
// forgotten, so it cannot colour the next fetch.
void FriendsPictures::afterFriendsNews() {
  const bool reloads = !lastServerSync_ || *lastServerSync_ == SaveChoice::device;
  lastServerSync_.reset();
  client_.events_.friendsPicturesIn.emit(reloads);
  if (context_.login.account.notifyFriends) {
    // The server has just set the game up: the friends who play hear that the player has come.
    login_.setNotifyFriends(false);
    // The flag is already down, so the message is not repeated if sending fails; the outcome is
    // ignored.
    client_.publishPushGameThrive([](bool) {}, "installed");
  }
}

}  // namespace vantoro
