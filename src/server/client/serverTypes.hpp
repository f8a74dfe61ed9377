#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/color.hpp"
#include "platform/core/time.hpp"
#include "player/tables/history.hpp"

// What the game gives the server client and gets back. The client adds the player's identity, the
// edition and the device to every request itself.

namespace vantoro {

/// What a registration's answer did with the player's account on the server.
enum class AccountNews {
  known,      ///< The player was logged in with it already.
  created,    ///< The answer made it.
  connected,  ///< It was there, and the player had not been logged in with it.
};

/// A line of the content store's news for the ticker.
struct NewsMessage {
  std::string text;
  int priority = 1;  ///< 1 calls for attention, 2 is news.
  Color colour;      ///< Tints the ticker's news badge.
};

struct LatestVersions {
  std::string version;  ///< Of the game.
  std::optional<std::string> catalog;
  std::string catalogPath;
};

struct InstallAttribution {
  std::string deviceID;
  std::string store;
  std::string game;
};

struct HistoryPost {
  EpochTime time;
  std::string name;
  int type = 0;
  int id = 0;
  std::string value;
};

struct AnswerTime {
  double score = 0;  ///< Seconds taken.
  int question = 0;
  std::string seatName;
};

struct Stat {
  std::string name;
  int id = 0;
  int value = 0;
  std::vector<std::string> params;
};

/// A look at, or a press on, another edition's advert.
struct CrossPromo {
  std::string promotedGame;
  std::string placement = "unknown";  ///< "catalogue" or "billboard".
  int impression = 0;
  int click = 0;
};

/// The picture store's key pair, each still enciphered, as the server hands it out.
struct ImageAuthKeys {
  std::string key;
  std::string secret;
  /// No keys: the server could not be reached, rather than refused or misunderstood.
  bool isError = false;
};

/// A request that the server answered with something that no method could read, for its report.
struct FailedRequest {
  Seconds networkTimeout{};
  std::string body;  ///< As sent.
};

/// One event of the friends' timeline as the server sends it, before it is worded.
struct HistoryRow {
  std::string type;  ///< A HistoryEventType, as text.
  std::string playerID;
  int game = 0;  ///< The edition's place among the catalogue's server names, from 1.
  EpochTime time{};
  EpochTime serverTime{};
  int id = 0;  ///< The achievement, wheel prize or block.
};

/// The question that a friend tried last.
struct FriendActivity {
  std::string playerID;
  std::string facebookID;
  int seatNumber = 0;
  Seconds age{};
  std::optional<bool> wasRight;  ///< Absent when the server's result code is neither.
};

struct CommunityInfo {
  int submitted = 0;
  int approved = 0;
  int correct = 0;
};

struct CommunityQuestion {
  std::string qid;
  std::string q;
  std::array<std::string, 4> o;
  std::string a;  ///< "A" to "D".
};

struct CommunityAnswer {
  std::string qid;
  bool correct = false;
};

/// One advert for a poster board in the venue.
struct BillboardAdRecord {
  std::string filename;
  std::string clickUrl;  ///< Empty or "na" when a tap does nothing.
  std::string headline;
  std::string body;
  std::vector<std::string> beacons;  ///< Addresses that count an impression.
  bool isHouseAd = false;
  std::string houseAdName;
  bool isTradedAd = false;
  std::string tradeAdName;
  std::string buttonName;  ///< The pop-up's button, when the advert has words of its own.
  bool isDefaultAd = false;
  /// The picture's size in pixels as its source gives it; a panel takes the size of its tile.
  struct Dimensions {
    int w = 0;
    int h = 0;
  } dimensions;
  std::string promoName;     ///< A traded advert's promoted game.
  std::string serverName;    ///< A house advert's edition, or the maker's other app.
  bool isPlaymobAd = false;  ///< The charity's billboard.
};

}  // namespace vantoro
