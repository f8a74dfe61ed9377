#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/time.hpp"

namespace vantoro {

class Settings;
struct Catalogue;
struct Context;

/// Where the home page comes from and whom its links name, fixed as the game starts (see
/// docs/settings.md). The page is the only outside page that the game's web view loads, so its
/// host comes from the settings alone: a catalogue may name only a domain that they list.
struct HomeSite {
  /// "https://host[:port]", or "http://" to this machine or with `allowPlainHttp`. Empty without
  /// a home-page host: then the game opens no connection for the home tab.
  std::string origin;
  /// The host, with its port, whose action addresses the game takes for itself.
  std::string actionHost;
  std::string socialPageID;
  std::string shortMessageAccount;
  std::string secondSupportURL;
  /// Talbrisk's own rating pages.
  struct RatingPages {
    std::string ios;
    std::string amazon;
    std::string google;
  } talbriskRating;

  bool hasHost() const { return !origin.empty(); }
};

HomeSite readHomeSite(const Settings& settings, const Catalogue& catalogue);

/// What the home page is told of the build, in the order of its query.
struct HomeQuery {
  std::string version;  ///< The edition key.
  std::string country;
  std::string lang;
  std::string langid;
  std::string langInUse;
  EpochTime timestamp;
  int day = 1;  ///< From 1, Sunday, to 7.
  std::string os;
  std::string versionNumber;
  std::string store;
  int rand = 1;  ///< From 1 to 1000.
};

/// The query as it stands now: every load asks afresh.
HomeQuery homeQueryOf(const Context& context);
/// The page under the site, with its query. Values are escaped, which a plain value never needs.
std::string homePageUrl(const HomeSite& site, const HomeQuery& query, bool isDebug);

/// The fixed addresses under the action host that ask the game to do something.
enum class HomeAction {
  socialPage,
  shortMessages,
  rateApp,
  support,
  secondSupport,
  settings,
  blocker,
  custom,  ///< With its number, 1 to 4.
};

struct HomeLink {
  HomeAction action = HomeAction::blocker;
  int customNumber = 0;
  std::string url;  ///< As the page asked for it.

  friend bool operator==(const HomeLink&, const HomeLink&) = default;
};

/// What the game makes of an address that the home page asks for.
struct HomeNavigation {
  enum class Kind {
    action,   ///< Refused; the game does it.
    ownPage,  ///< A page of the home-page host, which loads.
    outside,  ///< Refused; a link the player followed goes to the system's browser.
  };
  Kind kind = Kind::outside;
  HomeLink link;  ///< For an action.
};

HomeNavigation classifyHomeAddress(const HomeSite& site, std::string_view url);

/// The link's number, "custom1" to "custom4".
std::string customLinkName(int number);

}  // namespace vantoro
