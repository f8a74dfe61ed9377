#pragma once

#include <string>

#include "platform/json/json.hpp"
#include "support/loopbackServer.hpp"

namespace vantoro {

/// The charity partner, on this machine. Its campaign list and the pictures of its campaigns lie on
/// a content store under "/pmcamp/", with a campaign for every shop of this edition; its interface
/// takes form posts to "/api/*" signed under its access key, and answers any other with a 401.
///
///     ContentStoreStandIn store;
///     CharityStandIn charity;
///     GameDriver game({.settings = charity.lieOn(store)});
class ContentStoreStandIn;

class CharityStandIn {
public:
  static constexpr const char* accessID = "ondrela-stand-in";
  static constexpr const char* accessKey = "the stand-in's charity key";
  static constexpr const char* listPath = "/pmcamp/pmCampaigns_v2.json";
  static constexpr const char* tip = "Every seat you fill this week plants a tree with Green Rows";
  static constexpr const char* tickerPicture = "greenrows_ticker.png";
  static constexpr const char* billboardPicture = "greenrows_billboard.png";
  static constexpr const char* shopPicture = "greenrows_shop.png";
  /// Where the pictures lie, below "/pmcamp/assets/".
  static constexpr const char* folder = "greenrows/spring/";

  CharityStandIn();

  /// Serves the list and the pictures there.
  void serveCampaigns(LoopbackServer& contentStore) const;
  /// The edition's ids that the game signs with.
  Json settings() const;
  /// Serves the campaigns on that store, and gives the settings of both.
  Json lieOn(ContentStoreStandIn& store) const;

  /// The list, with this edition's campaign under each shop.
  static Json campaignList();
  /// A leaf on a round badge, of that many pixels a side.
  static std::string badgePicture(int side);
  /// A tree over a row of seats, 200 pixels a side.
  static std::string posterPicture();

  /// The interface.
  const LoopbackServer& loopback() const { return api_; }
  LoopbackServer& loopback() { return api_; }

private:
  LoopbackServer api_;
};

}  // namespace vantoro
