#pragma once

#include <string>

#include "platform/json/json.hpp"
#include "support/advertPartnerStandIn.hpp"
#include "support/charityStandIn.hpp"
#include "support/collectorStandIn.hpp"
#include "support/contentStoreStandIn.hpp"
#include "support/gameServerStandIn.hpp"
#include "support/homePageStandIn.hpp"
#include "support/pictureBucketStandIn.hpp"
#include "support/progressStandIn.hpp"
#include "support/socialGraphStandIn.hpp"

namespace vantoro {

/// Every server that the game talks to, on this machine and joined as a player would meet them: the
/// game server with its saves, progress and services, the social graph that shares its players,
/// the content store with the charity's campaigns, the picture bucket whose keys the game server
/// lends, the home page, the collector of usage statistics and the native-advert partner.
///
///     StandIns servers;
///     servers.seed(seed);
///     GameDriver game({.settings = servers.settings()});
struct StandIns {
  /// The picture edition's own pass phrase opens its question pictures too, so a seed may name it.
  static constexpr const char* picturePassPhrase = "the stand-in's picture phrase";
  static constexpr const char* secretPassPhrase = "the stand-in's secret phrase";

  StandIns();

  /// As the game server, its progress and the graph each read a seed; a "picturePassPhrase"
  /// replaces the pictures' own.
  void seed(const Json& seed);
  /// What points the game at all of them.
  Json settings() const;

  GameServerStandIn gameServer;
  GameServerProgress progress{gameServer};
  SocialGraphStandIn graph;
  ContentStoreStandIn contentStore;
  CharityStandIn charity;
  PictureBucketStandIn bucket;
  HomePageStandIn homePage;
  CollectorStandIn collector;
  AdvertPartnerStandIn advertPartner;

private:
  std::string picturePhrase_ = picturePassPhrase;
};

}  // namespace vantoro
