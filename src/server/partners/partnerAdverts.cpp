#include "server/partners/partnerAdverts.hpp"

#include <vector>

#include "platform/files/fileNames.hpp"
#include "platform/json/json.hpp"

namespace vantoro {
namespace {

/// Where the icon's name comes from: the third to the fifth piece of the address's path, which
/// start at this place, counted from 0, among all its pieces, of which the scheme and the host are
/// the first two.
constexpr std::size_t firstNamePiece = 4;
constexpr std::size_t namePieces = 3;

std::string textOf(const Json& value) {
  return value.isString() ? value.stringOr() : std::string();
}

}  // namespace

std::optional<PartnerAdvert> readPartnerAdvert(const Json& reply) {
  if (textOf(reply["status"]) != "ok") return std::nullopt;
  const Json& advert = reply["ads"].item(1);
  if (!advert.isObject() || textOf(advert["icon_url"]).empty()) return std::nullopt;

  PartnerAdvert found{.iconUrl = textOf(advert["icon_url"])};
  BillboardAdRecord& record = found.record;
  record.clickUrl = textOf(advert["click_url"]);
  record.headline = textOf(advert["title"]);
  record.body = textOf(advert["description"]);
  for (const Json& beacon : advert["beacons"].items()) {
    if (const std::string url = textOf(beacon["url"]); !url.empty()) record.beacons.push_back(url);
  }
  return found;
}

std::string partnerIconFile(std::string_view iconUrl) {
  std::vector<std::string> pieces{""};
  for (const char letter : iconUrl) {
    if (letter == '?' || letter == '.') continue;
    if (letter != '/') {
      pieces.back() += letter;
    } else if (!pieces.back().empty()) {
      pieces.emplace_back();
    }
  }
  if (pieces.back().empty()) pieces.pop_back();
  if (pieces.empty()) return {};

  std::string name = "pub";
  if (pieces.size() >= firstNamePiece + namePieces) {
    for (std::size_t piece = firstNamePiece; piece < firstNamePiece + namePieces; ++piece) {
      name += pieces[piece];
    }
  } else {
    name += pieces.back();
  }
  name += ".png";
  return isPlainPictureName(name) ? name : std::string();
}

}  // namespace vantoro
