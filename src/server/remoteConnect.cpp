/*
 * Answers requests at once with failure and sends nothing. The methods that take a callback pass
 * it to `fail`, which runs it before the method returns, so a caller must be ready to be called
 * back inside its own call. Arguments other than the callbacks are ignored.
 */
#include "server/remoteConnect.hpp"

#include "platform/alerts/alerts.hpp"
#include "platform/platform.hpp"
#include "shared/catalogue/phrases.hpp"
#include "shared/context.hpp"

namespace vantoro {
namespace {

/// Calls back with no reply, or with false.
template <class... Reply>
void fail(const std::function<void(Reply...)>& callback) {
  // An empty callback is skipped, so a caller may leave it out. `Reply{}` is false for a bool and
  // empty for an optional.
  if (callback) callback(Reply{}...);
}

}  // namespace

void RemoteConnect::authenticate(std::function<void()> onFail, std::function<void()>, bool) {
  // Listeners to the event hear of the failure before the caller does. The second callback is
  // dropped without being called.
  events_.checkInFailed.emit();
  fail(onFail);
}

// There is no callback to fail here, so the call has no effect.
void RemoteConnect::logInToFacebook(bool) {
  (void)context_;
}

// `onFinished` carries no result: it tells that the attempt is over, not that it worked.
void RemoteConnect::gamenetworkLogin(std::string_view, std::function<void()> onFinished) {
  fail(onFinished);
}

void RemoteConnect::getPlayerPermissions(Outcome onComplete, std::string_view, bool) {
  fail(onComplete);
}

void RemoteConnect::updatePlayer(Outcome callback, bool) {
  fail(callback);
}

void RemoteConnect::getFriendsHistory(EpochTime, Outcome callback) {
  fail(callback);
}

void RemoteConnect::getFriendsTime(int, bool, Callback<std::vector<FriendTimeRow>> callback) {
  fail(callback);
}

void RemoteConnect::getBestScores(std::string_view, Callback<std::vector<ScoreRow>> callback) {
  fail(callback);
}

void RemoteConnect::publishPushGameThrive(Outcome callback, std::string_view) {
  fail(callback);
}

void RemoteConnect::getLatestVersionCatalog(Callback<LatestVersions> callback) {
  fail(callback);
}

void RemoteConnect::trackAttribution(Callback<InstallAttribution> callback) {
  fail(callback);
}

void RemoteConnect::getPubAdvert(Callback<BillboardAdRecord> callback) {
  fail(callback);
}

void RemoteConnect::getInfoUGC(Callback<CommunityInfo> callback) {
  fail(callback);
}

void RemoteConnect::getUGC(Callback<std::vector<CommunityQuestion>> callback) {
  fail(callback);
}

void RemoteConnect::postUGCAnswer(Outcome callback, const std::vector<CommunityAnswer>&) {
  fail(callback);
}

void RemoteConnect::submitUGC(Outcome callback, const CommunityQuestion&, int) {
  fail(callback);
}

}  // namespace vantoro
