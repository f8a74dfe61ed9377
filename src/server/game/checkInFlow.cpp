/*
 * Runs the check-in as a chain of callbacks, each step starting the next request and naming itself
 * through checkInStep. A Facebook player's profile is read first; then the save is registered, the
 * two saves are reconciled, and friends and their news are fetched, the last two for Facebook
 * players only. Callers wait in one shared list, which each ending must empty while clearing the
 * running flag, or later check-ins would never start.
 */
#include "server/game/checkInFlow.hpp"

#include "platform/platform.hpp"
#include "player/player.hpp"
#include "server/account/loginOwner.hpp"
#include "server/game/remoteConnect.hpp"
#include "server/game/saveSync.hpp"
#include "shared/catalogue/edition.hpp"
#include "shared/catalogue/phrases.hpp"
#include "shared/device/gameClock.hpp"
#include "shared/state/context.hpp"
#include "shared/state/loginState.hpp"

namespace vantoro {
namespace {

/// How far back the friends' news is asked for when none is held.
constexpr std::chrono::days newsSpan{30};
constexpr std::string_view guestName = "Guest";

// The steps of ServerEvents::checkInStep.
constexpr int underWayStep = 7;
constexpr int answeredStep = 8;
constexpr int reconciledStep = 9;
constexpr int friendsStep = 10;
constexpr int doneStep = 11;
constexpr int unauthenticatedStep = 12;
constexpr int noAnswerStep = 13;
constexpr int tokenExpiredStep = 14;
constexpr int profileUnreadStep = 15;

bool isGameNetwork(UserType type) {
  return type == UserType::gamecenter || type == UserType::gameservices ||
         type == UserType::gamecircle;
}

}  // namespace

CheckInFlow::CheckInFlow(Context& context, RemoteConnect& client)
    : context_(context), client_(client), scope_(context.scheduler) {}

void CheckInFlow::start(std::function<void()> onFail, std::function<void()> onDone, bool silent) {
  // Queued before the running test, so a second caller joins the attempt under way: two calls make
  // one registration, and both hear the result. The joining caller's `silent` has no effect.
  waiters_.push_back({std::move(onFail), std::move(onDone)});
  if (isRunning_) return;
  if (!client_.requests_.hasServer()) {
    // A device without a network: the game stays offline.
    end(/*offersReconnect=*/true);
    return;
  }
  // Set before the first request, so that a start() made from inside any later step joins this
  // run.
  isRunning_ = true;
  client_.sync_->readQuestionList();
  if (context_.login.account.userType == UserType::facebook) {
    client_.getPlayerInfo(scope_.guard([this](bool isRead) { afterProfile(isRead); }), silent);
  } else {
    // Other accounts have no profile to fetch here and go on as if it had been read.
    afterProfile(true);
  }
}

// The marker token is accepted before the expiry is looked at. Any other token needs a known
// expiry that lies strictly ahead; one that expires this very moment is refused.
bool CheckInFlow::hasUsableToken() const {
  const LoginState::Social& social = context_.login.social;
  if (social.facebookToken.empty()) return false;
  if (social.facebookToken == client_.requests_.settings().markerToken) return true;
  const std::optional<EpochTime>& expiry = social.facebookExpiration;
  return expiry && *expiry > context_.platform.clock.now();
}

// The guest test must stand before the game-network one, which would also match. createPlayer
// returns for a guest without calling back, so the flow would stay marked as running for good.
void CheckInFlow::afterProfile(bool isRead) {
  const LoginState& login = context_.login;
  const UserType type = login.account.userType;
  reach(underWayStep);
  if (!isRead) {
    fail(profileUnreadStep);
  } else if (type == UserType::gamecircle && login.gameNetwork.GPUserName == guestName) {
    drop();  // The server cannot register a guest.
  } else if (isGameNetwork(type) || (type == UserType::facebook && hasUsableToken())) {
    client_.createPlayer(scope_.guard([this](std::optional<CheckedInPlayer> checkedIn) {
      afterRegistration(std::move(checkedIn));
    }));
  } else if (type == UserType::facebook) {
    // The player must log in again; whether this run has checked in stays as it was.
    reach(tokenExpiredStep);
    end(/*offersReconnect=*/true, /*keepsCheckIn=*/true);
  } else {
    failUnknown();
  }
}

void CheckInFlow::afterRegistration(std::optional<CheckedInPlayer> checkedIn) {
  const LoginState::Account& account = context_.login.account;
  reach(answeredStep);
  // A readable answer is not enough: takeCheckIn authenticates the account only when the answer
  // brought a salt.
  if (!checkedIn || !account.authenticated) {
    fail(checkedIn ? unauthenticatedStep : noAnswerStep);
    return;
  }
  // takeCheckIn sets this only when no save differs; here it is set for a player who still has a
  // save to choose as well.
  client_.login_.setCheckedIn(true);
  const auto reconciled = scope_.guard([this] { afterReconciling(); });
  SaveSync& sync = *client_.sync_;
  const auto& serverVersion = checkedIn->comparison.serverVersion;
  // Versions compare as text, as the server writes them.
  const bool versionsDiffer =
      account.serverSaveVersion != 0 && std::to_string(account.serverSaveVersion) != serverVersion;
  // A stored version of 0 never counts as different. With 12 stored, a server's "12" is applied
  // directly and "13" brings the prompt. `serverVersion` refers into `checkedIn`, so it must not
  // be read after the move below.
  if (checkedIn->hasData && versionsDiffer) {
    sync.versionChangePrompt(std::move(*checkedIn), reconciled);
  } else {
    sync.apply(*checkedIn, reconciled);
  }
}

void CheckInFlow::afterReconciling() {
  reach(reconciledStep);
  if (context_.login.account.userType != UserType::facebook) {
    afterFriends();
    return;
  }
  client_.events_.checkedInAsSocial.emit();
  // The result is ignored: a failed refresh of friends does not undo a check-in that the server
  // has accepted.
  client_.getLatestFacebookFriends(scope_.guard([this](bool) { afterFriends(); }));
  noteCameBack();
}

void CheckInFlow::afterFriends() {
  reach(friendsStep);
  if (context_.login.account.userType != UserType::facebook) {
    finish();
    noteCameBack();
    return;
  }
  const auto& news = client_.player_.friendsHistory;
  // Asks from the front row's server time, not the device's. With no rows, or a front row whose
  // server time is zero, it asks for the last 30 days.
  const EpochTime since = !news.empty() && news.front().server_time.time_since_epoch().count() > 0
                              ? news.front().server_time
                              : context_.clock.realNow() - newsSpan;
  client_.getFriendsHistory(since, scope_.guard([this](bool) { finish(); }));
}

void CheckInFlow::finish() {
  reach(doneStep);
  isRunning_ = false;
  // The list is emptied and the flag cleared before anyone is called, so a callback may start a
  // new check-in: its waiter joins the fresh list and is not touched by this loop.
  for (const Waiter& waiter : std::exchange(waiters_, {})) {
    if (waiter.onDone) waiter.onDone();
  }
}

void CheckInFlow::fail(int step) {
  reach(step);
  end(/*offersReconnect=*/true);
}

void CheckInFlow::failUnknown() {
  end(/*offersReconnect=*/false);
}

void CheckInFlow::end(bool offersReconnect, bool keepsCheckIn) {
  isRunning_ = false;
  // The checked-in state is settled before the event and the callbacks, so that whoever hears of
  // the failure already sees the new state.
  if (!keepsCheckIn) client_.login_.setCheckedIn(false);
  if (offersReconnect) client_.events_.checkInFailed.emit();
  for (const Waiter& waiter : std::exchange(waiters_, {})) {
    if (waiter.onFail) waiter.onFail();
  }
}

void CheckInFlow::reach(int step) {
  client_.events_.checkInStep.emit(step);
}

void CheckInFlow::drop() {
  isRunning_ = false;
  waiters_.clear();
}

void CheckInFlow::noteCameBack() {
  client_.player_.saveHistoryEvent(
      {.name = applicationEventName,
       .value = context_.phrases.fill("cameBack", context_.unique.key()),
       .type = HistoryEventType::cameBack,
       .id = 1,
       .hide = true});
}

}  // namespace vantoro
