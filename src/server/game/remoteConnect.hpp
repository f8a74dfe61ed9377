#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/signal.hpp"
#include "platform/display/scope.hpp"
#include "server/account/loginWait.hpp"
#include "server/client/serverRequests.hpp"
#include "server/client/serverTypes.hpp"
#include "server/game/networkLogins.hpp"
#include "server/sync/checkedInPlayer.hpp"
#include "shared/state/social.hpp"

namespace vantoro {

class CheckInFlow;
class LoginOwner;
class Player;
class SaveSync;
struct Context;
struct PromoAnswer;
struct PushRegistration;

/// What the server client tells the rest of the game unasked.
struct ServerEvents {
  /// The strip offers to reconnect.
  Signal<> checkInFailed;
  /// A social player is checked in: the strip offers neither to log in nor to reconnect, and a
  /// touch on the venue ends.
  Signal<> checkedInAsSocial;
  Signal<const std::vector<FriendActivity>&> friendsActivity;
  /// New events have reached the player's `friendsHistory`, for the news ticker.
  Signal<> friendsHistoryChanged;
  /// The content store's news for this edition and platform, in order, for the ticker.
  Signal<const std::vector<NewsMessage>&> newsArrived;
  /// There is no news for them, or it could not be fetched: the ticker lets its news run out.
  Signal<> newsWithdrawn;
  Signal<bool /*willRate*/> ratingAnswered;

  // The check-in.

  /// The server has taken the player's registration and named their account: the log-in tips go,
  /// and whatever knows the player by their server id learns it.
  Signal<AccountNews> accountConfirmed;
  /// How the last registration failed, for the reconnect button: "2" its timer ran out, "3" the
  /// network failed, "4" the server refused, "5" its answer made no sense.
  Signal<const std::string&> checkInFailedWith;
  /// The player is logged out of every account: the shell's periodic check-in ends.
  Signal<> loggedOut;
  /// How far the check-in has come, for the splash's progress: 7 under way, 8 answered, 9 the save
  /// reconciled, 10 the friends refreshed, 11 done; 12 not authenticated, 13 no usable answer, 14
  /// the social token has run out, 15 the social profile could not be read.
  Signal<int> checkInStep;
  /// A save from the server has been taken: the venue is to be built again as soon as it can be.
  Signal<> saveReplaced;
  /// The venue's next build opens every block that the answers have earned, without its pop-up.
  Signal<> unlocksReplaced;
  /// The share sheet is about to take the foreground from the game.
  Signal<> shareSheetOpening;
  /// A pop-up of the server client's is opening over the venue: the blind goes up for it.
  Signal<> blindRaiseWanted;
  /// Runs the action once, at the end of the venue's next frame.
  Signal<std::function<void()>> afterVenueFrame;
  /// The save choice is over: "Data Merged" or "Merge Skip", with the server's slot of the last
  /// kind that was offered.
  Signal<const std::string& /*label*/, int /*lastSlot*/> saveMerged;

  // The social network.

  /// The friends who play and their pictures are in, after a log-in or a refresh; an open scores,
  /// timeline or settings page is to be built again when `reloadsPage`.
  Signal<bool /*reloadsPage*/> friendsPicturesIn;
  /// The native-advert partner has no advert for a billboard: one of our own is to be handed to
  /// the callback, the house source's default one when `defaultOnly`, else its next.
  Signal<bool /*defaultOnly*/, std::function<void(std::optional<BillboardAdRecord>)>>
      houseAdvertWanted;

  /// The player did something with the social network, for the usage statistics.
  Signal<const std::string& /*label*/, const std::string& /*action*/> socialAction;
  /// The social network's session is opening, which may take the foreground from the game for a
  /// while: the return needs no check of its own.
  Signal<> socialSessionOpening;
  /// Whether the splash is to cover the game when it is suspended: not while the player is sent
  /// to log in, again once the social network has answered.
  Signal<bool> splashOnSuspend;
};

/// 256 pixels from a screen 1440 pixels wide, 128 from one 640 wide, else 64.
int friendPictureSizeFor(double screenPixelWidth);

/// The client of the game server, through which the rest of the game also reaches the log-ins of
/// the social network and the game networks.
///
/// Without a game server in the settings it answers as a device without a network does: nothing is
/// sent and every request fails at once. With one, a method that has been written sends its request
/// and answers in a later frame; the others still answer as without a network. A callback is called
/// once at most, possibly before the call returns, and may be empty. Pass it through Scope::guard,
/// as a reply can outlive whoever asked.
class RemoteConnect {
public:
  /// Receives the reply, or nothing when the request failed.
  template <class Reply>
  using Callback = std::function<void(std::optional<Reply>)>;
  using Outcome = std::function<void(bool succeeded)>;

  RemoteConnect(Context& context, ServerEvents& events, LoginOwner& login, Player& player);
  virtual ~RemoteConnect();

  // The account. A network is "facebook", "gamecenter", "gameservices" or "gamecircle".

  /// The check-in, which merges the server's save with the device's. While one is on its way a
  /// second starts none, and is told how the first ends.
  virtual void authenticate(std::function<void()> onFail, std::function<void()> onDone,
                            bool silent);
  bool isCheckingIn() const;
  /// The alert that asks which save to keep is waiting for the player. A check-in meanwhile would
  /// settle the saves that the alert asks about.
  bool isChoosingSave() const;
  /// Registers the device's save with the server as the player's, and compares the server's copy
  /// with it. Sends nothing for a game network's guest, who is never answered.
  virtual void createPlayer(Callback<CheckedInPlayer> callback);
  /// Reads the social network's profile again for a check-in; false when it could not be read, or
  /// while another social request is under way.
  virtual void getPlayerInfo(Outcome callback, bool silent);
  /// Reads the friend list again, then the friends who play with their pictures; false at once
  /// without a connection.
  virtual void getLatestFacebookFriends(Outcome callback);
  /// A developer's tools, in debug builds alone: the server forgets the player with this id, or
  /// works out the player's score again. The answer is not read.
  void removeUser(const std::string& playerId);
  void getGlobalScore(const std::string& playerId);
  /// Logs in through the social network, registers the player and settles the save. What comes
  /// of it reaches the rest of the game through the log-in state.
  virtual void logInToFacebook(bool silent);
  /// The social network's log-out of the debug panel, which is `logOut("facebook")`.
  virtual void logOutOfFacebook();
  /// Registers the account of the game network that the player has just signed in to, and offers
  /// the save choice. Only the first log-in of an installation passes `onFinished`, which hears
  /// whether the account was registered; for it a save on the server is taken without asking.
  virtual void gamenetworkLogin(std::string_view network, Outcome onFinished);
  /// Removes the link of one network. With none left the player is anonymous again, the friends'
  /// tables and pictures are gone from the device, and no check-in runs; otherwise the player
  /// goes on as the remaining registered account. Nothing is sent, and a player who has not
  /// logged in is left as they are.
  virtual void logOut(std::string_view network);
  /// After the profile has been read: a log-out that a stop cut short leaves the friends' tables
  /// and pictures of the account that it forgot, which go now, before anything shows them.
  void finishLogOut();
  /// Asks for "publish_actions", "user_friends" or "email".
  virtual void getPlayerPermissions(Outcome onComplete, std::string_view permission, bool askFirst);

  // Progress and friends.

  // Each of these but postStat needs a player whom the server has checked in, and those about
  // friends one of the social network; for anyone else they send nothing and fail at once.

  /// Sends the whole save. `overwrite` makes it replace the server's copy whatever its version.
  virtual void updatePlayer(Outcome callback, bool overwrite);
  virtual void postHistory(const HistoryPost& event);
  virtual void postTime(const AnswerTime& answer);
  /// Sent whoever the player is.
  virtual void postStat(const Stat& stat);
  /// Adds what the player and their friends have done since `lastUpdate`, in any edition, to the
  /// player's `friendsHistory`, and tells friendsActivity what the friends last played. One at a
  /// time: a second while one is on its way fails. The timeline takes the answer even when no
  /// callback waits for it.
  virtual void getFriendsHistory(EpochTime lastUpdate, Outcome callback);
  /// The slowest first. `withOwnTime` asks for the player's own earlier time too.
  virtual void getFriendsTime(int question, bool withOwnTime,
                              Callback<std::vector<FriendTimeRow>> callback);
  /// `orderby` is "total" or an edition key. The board also becomes the player's friendsScores.
  /// A second call while one is on its way sends nothing, and hears what that one hears.
  virtual void getBestScores(std::string_view orderby, Callback<std::vector<ScoreRow>> callback);
  /// Which of the player's social friends play, given their social ids joined by commas: nothing
  /// inside when the server names none, so that the friends held stand. Only for a social player.
  virtual void updateFriends(std::string_view friendsStr,
                             Callback<std::optional<std::vector<FriendRecord>>> callback);
  /// A score, from whoever the player is. Nothing in the game posts one yet.
  virtual void postScore(int score, Outcome callback);
  /// Tells the server of a picture bought with a picture token; never from the simulator.
  virtual void postPicPurchase(std::string_view pictureID);
  /// Has the server send a notice to the player's friends. Without a usable push service nothing
  /// is sent and nothing called.
  virtual void publishPushGameThrive(Outcome callback, std::string_view messageType);

  // Services.

  virtual void getLatestVersionCatalog(Callback<LatestVersions> callback);
  /// The latest version of the game alone, without the catalogue's.
  virtual void getLatestVersion(Callback<LatestVersions> callback);
  /// Knocks at the server's door; nothing is told of the answer.
  void ping() { requests_.ping(); }
  /// Counts a look at, or a press on, another edition's advert; never from the simulator. Only a
  /// failure is told.
  virtual void trackCrossPromo(const CrossPromo& promo, Outcome callback);
  /// Tells the server what it answered to a request that could not be read, with the secrets
  /// taken out. Nothing comes back.
  virtual void errorReport(const FailedRequest& request, std::string_view receivedLog,
                           std::string_view methodTarget, std::string_view error);
  /// The key pair that signs a download from the picture store. A time-out or a network error
  /// gives keys marked isError; a refusal or an answer that cannot be read gives nothing.
  virtual void getImageAuth(Callback<ImageAuthKeys> callback);
  /// Picture edition: asks whether the picture tokens spent were granted, and gives one back
  /// when the last was not. One at a time.
  virtual void checkPicsTokens();
  /// Reports the install, once the device is known; never from the simulator.
  virtual void trackAttribution(Callback<InstallAttribution> callback);
  /// Lets the push methods send what the push service knows of this install; where there is no
  /// push service, or while it is null, they send nothing.
  void followPush(const PushRegistration* registration) { push_ = registration; }
  /// Registers the device's push token with the server, once the push service knows it.
  virtual void updatePushsettings();
  /// The callback learns whether the server registered the device. Without a usable push service,
  /// and on Amazon's build, nothing is sent and nothing called.
  virtual void createPushEndpoint(Outcome callback, std::string_view token);
  /// The home page's picture of a television build, into the temporary directory; a failure leaves
  /// the page its own copy.
  virtual void downloadHomePageImage();
  /// Asks for a rating in the store with a plain alert. Either answer ends the asking for good.
  virtual void callRateMePopup();
  /// An advert of the native-advert partner for a billboard, its icon kept in the temporary
  /// directory; when the partner cannot serve, or is not asked (televisions and Amazon's build),
  /// one of our own through houseAdvertWanted. The callback, which is required, is called once.
  virtual void getPubAdvert(Callback<BillboardAdRecord> callback);
  /// Counts an impression at the partner's beacon; nothing comes back, and nothing is sent in
  /// test mode. `kind` names what is counted, for the log.
  virtual void postPubReport(std::string_view kind, std::string_view beaconUrl);
  /// Redeems a promo code, as typed, for a player of the social network whom the server has
  /// checked in; anyone else fails at once. The reward is given before the callback gets the text
  /// that tells it (see applyPromoReward()); a refused code, or an answer that grants what no
  /// reward can be, gives nothing. Whether it failed for want of an answer is told apart, since
  /// then the code itself may still be good.
  virtual void getPromotion(std::function<void(PromoAnswer)> onDone, std::string_view voucher);

  // Questions written by players. Only a social player may submit one.

  virtual void getInfoUGC(Callback<CommunityInfo> callback);
  virtual void getUGC(Callback<std::vector<CommunityQuestion>> callback);
  virtual void postUGCAnswer(Outcome callback, const std::vector<CommunityAnswer>& answers);
  /// A question with a `qid` goes again under that number.
  virtual void submitUGC(Outcome callback, const CommunityQuestion& question, int difficulty);

  /// The edge in pixels of the friends' pictures to ask the social network for, by the width of
  /// the screen as the game started.
  int friendPictureSize() const { return friendPictureSize_; }

  /// The requests in flight one at a time.
  const ServerBusy& busy() const { return requests_.busy(); }
  /// The log-ins through the social network and the game networks, which stand above the client
  /// and use it. Until they are plugged in, as in a fake client, each of their calls answers as a
  /// device without those networks.
  void plugIn(std::unique_ptr<NetworkLogins> logins) { logins_ = std::move(logins); }
  /// The social network's log-in, with its code pop-up; there is one once the log-ins are in.
  const SocialLogin& socialLogin() const { return logins_->socialLogin(); }

protected:
  /// For a client that checks in or logs in: every change of the log-in state goes through it.
  LoginOwner& login() { return login_; }
  /// Each method sends through it.
  ServerRequests& requests() { return requests_; }

  /// Sends the call, and hands the callback what `read` makes of the answer: nothing when the
  /// request failed or the record does not hold what the method needs. Without a server, or when
  /// the call cannot be sent, the callback fails at once. Without a callback the answer is not
  /// read.
  template <class Reply>
  void ask(ServerMethod method, Json fields, Callback<Reply> callback,
           std::optional<Reply> (*read)(const Json& reply), bool ServerBusy::*busy = nullptr) {
    ServerRequests::Ended onEnded;
    if (callback) {
      onEnded = [callback, read](const ServerOutcome& outcome) {
        callback(outcome.isAnswered() ? read(outcome.reply) : std::nullopt);
      };
    }
    const bool isSent = requests_.send(
        {.method = method, .fields = std::move(fields), .busy = busy}, std::move(onEnded));
    if (!isSent && callback) callback({});
  }

private:
  friend class CheckInFlow;
  friend class FriendsPictures;
  friend class GameNetworkLogin;
  friend class SaveSync;
  friend class SocialLogin;

  void openStoreToRate() const;
  /// What every community-question method sends about the player and the edition.
  Json communityFields() const;
  /// What the push methods send about the device, in `params`.
  Json pushParams() const;
  /// The query of a request for a partner's advert.
  Json partnerFields() const;
  void takeScoreBoard(std::vector<ScoreRow> board);
  void takeFriendsFeed(const Json& reply, const Outcome& callback);
  void failCreatePlayer(const ServerOutcome& outcome);
  /// Tells the server of a registration's answer that made no sense, where the catalogue asks for
  /// such reports.
  void reportBadCheckIn(const ServerOutcome& outcome);
  std::optional<CheckedInPlayer> takeCheckIn(const ServerOutcome& outcome);
  /// The server's copy of the save, `data` of a check-in's answer, against the device's as it is.
  CloudComparison compareWithDevice(const Json& data);
  /// Forgets the social account with the friends' tables; the caller saves. Their files and the
  /// pictures go once the profile that no longer names them is on the disk.
  void resetFacebookAccount();
  /// Removes the friends' files and pictures of a forgotten social account, if they are still
  /// there.
  void removeForgottenFriends();

  Context& context_;
  ServerEvents& events_;
  LoginOwner& login_;
  Player& player_;
  const PushRegistration* push_ = nullptr;
  int friendPictureSize_ = 0;
  /// Those who asked for the score board while it was already on its way.
  std::vector<Callback<std::vector<ScoreRow>>> scoreWaiters_;
  /// The one wait that the log-ins and the save choice share.
  LoginWait loginWait_;
  ServerRequests requests_;
  std::unique_ptr<SaveSync> sync_;
  std::unique_ptr<CheckInFlow> checkIn_;
  std::unique_ptr<NetworkLogins> logins_;
  Scope scope_;
};

/// The server record's client, read at each call, so that a fake put in its place is the one asked.
using ClientSlot = std::unique_ptr<RemoteConnect>;

}  // namespace vantoro
