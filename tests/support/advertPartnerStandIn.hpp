#pragma once

#include <string>
#include <vector>

#include "platform/json/json.hpp"
#include "support/loopbackServer.hpp"

namespace vantoro {

/// The native-advert partner, on this machine. Its promotions answer a request that carries the
/// app token of its settings with one of its two adverts in turn, each with an icon of our own and
/// an impression beacon; any other token gets a reply without adverts. It also serves a cover
/// picture for the big screens' adverts.
///
///     GameServerStandIn server;
///     AdvertPartnerStandIn partner;
///     Json settings = server.settings();
///     settings.merge(partner.settings());
class AdvertPartnerStandIn {
public:
  static constexpr const char* appToken = "the stand-in's partner token";
  static constexpr const char* promotionsPath = "/api/partner/v2/promotions/native";
  static constexpr const char* coverPath = "/covers/encore_night.png";
  static constexpr int coverWidth = 600;
  static constexpr int coverHeight = 314;

  struct Promotion {
    std::string title;
    std::string description;
    std::string iconPath;
    std::string clickUrl;
  };

  AdvertPartnerStandIn();

  /// The partner's host and the edition's app token.
  Json settings() const;
  static const std::vector<Promotion>& promotions();
  std::string coverUrl() const { return server_.url(coverPath); }

  /// The requests for promotions, and the beacons that reached it.
  std::vector<ServedRequest> promotionRequests() const { return server_.requests(promotionsPath); }
  std::vector<ServedRequest> beacons() const { return server_.requests("/beacon/impression"); }

  LoopbackServer& loopback() { return server_; }
  const LoopbackServer& loopback() const { return server_; }

private:
  LoopbackServer server_;
  int served_ = 0;  ///< On the server's thread.
};

}  // namespace vantoro
