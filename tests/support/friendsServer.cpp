/*
 * Fills the login state, the friends' table and the score rows directly, then swaps the server
 * client for one that answers from memory. seedFriends() does all of that in one call and returns
 * the new client, through whose flags and counters a test steers the answers and sees what was
 * asked for. friendID() ties the parts together: the friends' table, score rows, photo files and
 * feed name a friend by it. sampleFeed() stands apart and returns its rows without storing them.
 */
#include "support/friendsServer.hpp"

#include "platform/files/files.hpp"
#include "platform/platform.hpp"
#include "player/player.hpp"
#include "server/server.hpp"
#include "shared/state/loginState.hpp"

namespace vantoro {
namespace {

// Some with letters of more than one byte, and one longer than a row has room for.
constexpr const char* firstNames[] = {"Zoë", "Björnström", "Mária", "Océane", "Kwame", "Ingrid"};
constexpr const char* lastNames[] = {"Okafor",         "Lindqvist", "Horváthová",
                                     "Lefèvre-Durand", "Mensah",    "Sørensen"};

}  // namespace

void FriendsServer::getBestScores(std::string_view, Callback<std::vector<ScoreRow>> callback) {
  ++boardRequests;
  // Silence wins over being offline: the request is counted, but the callback is dropped without a
  // call.
  if (isSilent) return;
  if (isOffline) return callback({});
  // Rows set in `scores` answer later requests too, since nothing here resets them.
  callback(scores ? *scores : player_.friendsScores);
}

void FriendsServer::getFriendsHistory(EpochTime, Outcome callback) {
  ++historyRequests;
  // Reports the outcome alone and adds no feed rows; isSilent has no effect here.
  if (callback) callback(!isOffline);
}

std::string friendID(int number) {
  return std::to_string(2000 + number);
}

FriendsServer& seedFriends(GameDriver& game, const FriendsSeed& seed) {
  LoginState& login = game.login();
  login.account.hasLoggedIn = true;
  login.account.authenticated = true;
  login.account.checkedInServer = true;
  login.account.userID = "77";
  login.account.userType = seed.isSocial ? UserType::facebook : UserType::gameservices;
  login.social.facebookID = seed.isSocial ? ownSocialID : "";
  login.social.firstName = "Ada";
  login.social.lastName = "Quintero";
  login.social.userHasPhoto = seed.hasPhotos;
  login.social.quizFriendsTable.clear();

  Player& player = game.player();
  // Progress must be set up before seeding, as the seats are read once: 12 filled seats give the
  // player's own row a total of 42.
  const int seats = player.progress().scores.seatsFilled;
  player.friendsScores = {{.total = seats + 30,
                           .id = seed.isSocial ? ownSocialID : "77",
                           .scores = {0, 4, 0, 10, seats}}};
  Files& files = game->files;
  for (int number = 1; number <= seed.friends; ++number) {
    const std::string id = friendID(number);
    // Names repeat after six: friend 7 gives (7 - 1) % 6 = 0 and is named like friend 1. Both name
    // arrays must stay equally long.
    const auto name = static_cast<std::size_t>(number - 1) % std::size(firstNames);
    login.social.quizFriendsTable.push_back({.id = id,
                                             .player_id = std::to_string(100 + number),
                                             .name = firstNames[name],
                                             .lastname = lastNames[name],
                                             .hasPhoto = seed.hasPhotos});
    if (seed.hasPhotos) {
      (void)files.copy("images/FacebookGenericMale_ALPHA_128.png", Directory::resources,
                       friendPhotoFile(id));
    }
    // Friend 3, for example, gets a total of 41 and the scores {3, 0, 9, 0, 5, 0}.
    player.friendsScores.push_back({.total = 20 + 7 * number,
                                    .id = id,
                                    .scores = {number, 0, 3 * number, 0, 2 + number, number % 3}});
  }
  // The player's own photo is filed under the social id, so it is copied only for a player who has
  // one.
  if (seed.hasPhotos && seed.isSocial) {
    (void)files.copy("images/FacebookGenericFemale_ALPHA_128.png", Directory::resources,
                     friendPhotoFile(ownSocialID));
  }
  login.social.numberOfFriends = seed.friends;

  Server& server = game.modules().server;
  // The client refers to the player instead of copying the rows, so changes that a test makes to
  // friendsScores later are answered too.
  server.remoteConnect =
      std::make_unique<FriendsServer>(game.context(), server.events, server.login, player);
  return static_cast<FriendsServer&>(*server.remoteConnect);
}

std::vector<FriendsHistoryItem> sampleFeed(EpochTime now, int friends) {
  using Type = HistoryEventType;
  struct Event {
    Type type;
    const char* text;
    const char* game;
    Seconds ago;
  };
  const Event events[] = {
      {Type::achievement, " earned the \"Take one\" achievement.", "Ondrela", 40s},
      {Type::blockUnlocked, "# unlocked the block Dance.", "Fenwarra", 9min},
      {Type::endedSession, "", "Ondrela", 20min},
      {Type::wheelPrize, " won 400 Zorbit on the prize wheel.", "Zimra", 3h},
      {Type::cameBack, " is back to play.", "Ondrela", 5h},
      {Type::achievement, " earned the \"Fast\" achievement.", "Kestova", 26h},
      {Type::blockUnlocked, " unlocked every block!", "Ondrela", 80h},
  };
  std::vector<FriendsHistoryItem> feed;
  int index = 0;
  for (const Event& event : events) {
    // Deals the events out in turn, person 0 being the player: with 4 friends the seven events go
    // to 0, 1, 2, 3, 4, 0, 1. `index` has moved on by the time it is used as the row's id, so ids
    // start at 1.
    const int person = index++ % (friends + 1);
    feed.push_back({.type = event.type,
                    .player_id = std::to_string(100 + person),
                    .facebook_id = person == 0 ? ownSocialID : friendID(person),
                    .game = event.game,
                    .time = now - event.ago,
                    .server_time = now - event.ago,
                    .id = index,
                    .string = event.text});
  }
  return feed;
}

}  // namespace vantoro
