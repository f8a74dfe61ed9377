#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "server/client/serverTypes.hpp"

// The native-advert partner's promotions, which one of the billboard sources shows.

namespace vantoro {

class Json;

/// The partner's first advert, as its reply holds it.
struct PartnerAdvert {
  std::string iconUrl;
  BillboardAdRecord record;  ///< All but the picture's name.
};

/// The first advert of a reply that says "ok" and has one with an icon; nothing otherwise. Only
/// texts count: a field of another type reads as absent.
std::optional<PartnerAdvert> readPartnerAdvert(const Json& reply);

/// The name under which an icon is kept in the temporary directory, from its address: without
/// its "?" and ".", cut at every "/", "pub" and the third to the fifth piece of its path, or its
/// last piece when it has fewer, and ".png". Empty when that is no plain picture name.
std::string partnerIconFile(std::string_view iconUrl);

}  // namespace vantoro
