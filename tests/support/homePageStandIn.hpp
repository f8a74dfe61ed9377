#pragma once

#include <string>
#include <vector>

#include "platform/json/json.hpp"
#include "support/loopbackServer.hpp"

namespace vantoro {

/// The home-page server, on this machine: a page of our own that greets the edition in its
/// language, and links to every action address, to the second support page and to a host outside;
/// and the maker's privacy page.
/// Every request is kept, so that a test can read the query that the game sent.
///
///     HomePageStandIn home;
///     GameDriver game({.settings = home.settings()});
class HomePageStandIn {
public:
  static constexpr const char* outsideLink = "https://example.org/";

  HomePageStandIn();

  /// What points the game at it, with the social page, the account, the second support page and
  /// the maker's site.
  Json settings() const;
  /// "127.0.0.1:port".
  std::string host() const;
  /// The page as a browser would get it, from an address that the game asked for.
  std::string fetch(const std::string& url) const;
  /// Every link of a page, in order.
  static std::vector<std::string> linksOf(const std::string& page);

  LoopbackServer& loopback() { return loopback_; }
  const LoopbackServer& loopback() const { return loopback_; }

private:
  LoopbackServer loopback_;
};

}  // namespace vantoro
