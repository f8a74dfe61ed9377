/*
 * Settles which server the home page comes from, builds the page's address and sorts the addresses
 * met afterwards. readHomeSite() turns settings and catalogue into a HomeSite, on which the other
 * steps rely. homeQueryOf() gathers the facts about device and game that homePageUrl() appends as
 * a query. classifyHomeAddress() compares an address with the same HomeSite to tell the game's own
 * actions and pages from everything else.
 */
#include "screens/home/homeSite.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>

#include "platform/core/ascii.hpp"
#include "platform/core/random.hpp"
#include "platform/device/device.hpp"
#include "platform/device/settings.hpp"
#include "platform/json/json.hpp"
#include "platform/net/url.hpp"
#include "platform/platform.hpp"
#include "shared/catalogue/catalogue.hpp"
#include "shared/device/gameClock.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/util/plainHttp.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

/// The home-page server is this label under the catalogue's domain.
constexpr std::string_view homeLabel = "www.";
constexpr int randomCeiling = 1000;

// customNumber stays 0 for the paths that are not custom links.
struct ActionPath {
  std::string_view path;
  HomeAction action;
  int customNumber = 0;
};

constexpr std::array actionPaths{
    ActionPath{"/facebook", HomeAction::socialPage},
    ActionPath{"/twitter", HomeAction::shortMessages},
    ActionPath{"/rateapp", HomeAction::rateApp},
    ActionPath{"/support", HomeAction::support},
    ActionPath{"/directsettings", HomeAction::settings},
    ActionPath{"/blocker", HomeAction::blocker},
    ActionPath{"/custom1", HomeAction::custom, 1},
    ActionPath{"/custom2", HomeAction::custom, 2},
    ActionPath{"/custom3", HomeAction::custom, 3},
    ActionPath{"/custom4", HomeAction::custom, 4},
};

/// A host name or address with a port if it likes, in lower case: never a scheme, a path or a user.
std::optional<std::string> hostName(std::string_view text) {
  // The letter is taken as unsigned char because std::isalnum is undefined for negative values. An
  // empty text passes this test, so emptiness is checked below, and before front(), which needs a
  // character.
  const bool isPlain = std::ranges::all_of(text, [](unsigned char letter) {
    return std::isalnum(letter) || letter == '.' || letter == '-' || letter == ':';
  });
  // "Example.com:8080" comes out as "example.com:8080", while "user@host", "host/path" and "a..b"
  // give nothing. The limit of 255 counts the port too.
  if (!isPlain || text.empty() || text.size() > 255 || text.front() == '.' || text.front() == '-' ||
      text.find("..") != std::string_view::npos) {
    return std::nullopt;
  }
  return asciiLower(text);
}

std::optional<std::string> chooseHost(const Settings& settings, const Catalogue& catalogue) {
  if (settings.has("homePageHost")) return hostName(settings.text("homePageHost"));
  const std::string domain = catalogue.viewDomain;
  std::vector<std::string> allowed = settings.texts("homePageDomains");
  allowed.push_back(settings.text("viewDomain"));
  // The empty domain is turned away first, since it could otherwise match an empty entry in the
  // list.
  if (domain.empty() || std::ranges::find(allowed, domain) == allowed.end()) return std::nullopt;
  return hostName(std::string(homeLabel) + domain);
}

/// "host" or "host:port" of an address, in lower case.
std::string hostOf(const Url& url) {
  // The port takes part in comparisons, so the same host with and without :8080 counts as two.
  return asciiLower(url.port ? fmt::format("{}:{}", url.host, *url.port) : url.host);
}

// Android is tested first, then iOS together with the simulator, so a simulator that is not
// Android reports "apple".
std::string storeWord(const GameConfig& config, const Device& device) {
  if (config.isAndroid()) return config.isAmazon ? "amazon" : "google";
  if (config.isIOS() || config.isSimulator) return "apple";
  return config.isWindowsPhone() ? "windows" : std::string(device.platformName());
}

// Here the simulator comes first, so it reports "sim" even when the configuration also says iOS.
std::string osWord(const GameConfig& config, const Device& device) {
  if (config.isSimulator) return "sim";
  if (config.isIOS()) return "iPhone";
  return std::string(device.platformName());
}

}  // namespace

// Without an acceptable host the site is returned with its defaults, and none of the settings
// below are read.
HomeSite readHomeSite(const Settings& settings, const Catalogue& catalogue) {
  HomeSite site;
  const auto host = chooseHost(settings, catalogue);
  if (!host) return site;
  site.origin = (mayUsePlainHttp(settings, *host) ? "http://" : "https://") + *host;
  // A missing or malformed action host falls back to the page's own host, so action links then
  // share a host with ordinary pages.
  site.actionHost = hostName(settings.text("homeActionHost")).value_or(*host);
  site.socialPageID = settings.text("socialPageID");
  site.shortMessageAccount = settings.text("shortMessageAccount");
  site.secondSupportURL = settings.text("secondSupportURL");
  const Json& rating = settings.value("talbriskRatingPages");
  site.talbriskRating = {.ios = rating["ios"].stringOr(),
                         .amazon = rating["amazon"].stringOr(),
                         .google = rating["google"].stringOr()};
  return site;
}

// Reads everything anew at each call, so the time and the random number differ between visits.
// Timestamp and weekday both come from the game's clock, and an unknown country is sent as an
// empty text.
HomeQuery homeQueryOf(const Context& context) {
  const Device& device = context.platform.device;
  return {.version = context.unique.key(),
          .country = device.locale.country.value_or(""),
          .lang = device.locale.language,
          .langid = device.locale.identifier,
          .langInUse = std::string(toText(context.phrases.langInUse())),
          .timestamp = context.clock.offsetNow(),
          .day = context.clock.offsetDate().weekday,
          .os = osWord(context.config, device),
          .versionNumber = context.config.versionNumber,
          .store = storeWord(context.config, device),
          .rand = context.random.between(1, randomCeiling)};
}

// Expects a site with an origin, which goes in front unchecked. encodeForm() joins the fields, so
// the values are passed to it as they are.
std::string homePageUrl(const HomeSite& site, const HomeQuery& query, bool isDebug) {
  const FormFields fields{
      {"version", query.version},
      {"country", query.country},
      {"lang", query.lang},
      {"langid", query.langid},
      {"langInUse", query.langInUse},
      {"timestamp", std::to_string(query.timestamp.time_since_epoch().count())},
      {"day", std::to_string(query.day)},
      {"OS", query.os},
      {"versionnumber", query.versionNumber},
      {"store", query.store},
      {"rand", std::to_string(query.rand)},
  };
  return fmt::format("{}/webViews/{}?{}", site.origin,
                     isDebug ? "homepageTest.php" : "homepage.php", encodeForm(fields));
}

// The order matters: the second support address first, then the action paths, then the site's own
// pages. Since the action host may be the page's own host, testing for own pages earlier would
// take action links for pages. Whatever matches nothing, including any scheme but http and https,
// gets the default result.
HomeNavigation classifyHomeAddress(const HomeSite& site, std::string_view url) {
  const auto parts = Url::parse(url);
  if (!parts || (parts->scheme != "http" && parts->scheme != "https")) return {};
  // Compared as a whole text, so it may lie on any host and carry a query.
  if (!site.secondSupportURL.empty() && url == site.secondSupportURL) {
    return {.kind = HomeNavigation::Kind::action,
            .link = {.action = HomeAction::secondSupport, .url = std::string(url)}};
  }
  const std::string host = hostOf(*parts);
  // Only a bare path is an action: /support on the action host is one, but /support?x=1 is not and
  // goes on to the test for own pages.
  if (host == site.actionHost && parts->query.empty()) {
    const auto* match = std::ranges::find(actionPaths, parts->path, &ActionPath::path);
    if (match != actionPaths.end()) {
      return {.kind = HomeNavigation::Kind::action,
              .link = {.action = match->action,
                       .customNumber = match->customNumber,
                       .url = std::string(url)}};
    }
  }
  const auto own = Url::parse(site.origin);
  // Scheme, host and port must all agree, so an http address is not an own page of an https site.
  if (own && parts->scheme == own->scheme && host == hostOf(*own)) {
    return {.kind = HomeNavigation::Kind::ownPage};
  }
  return {};
}

// Number 3 gives "custom3", the same word that the action path /custom3 carries.
std::string customLinkName(int number) {
  return fmt::format("custom{}", number);
}

}  // namespace vantoro
