#pragma once

#include <optional>
#include <string_view>

#include "ads/partners.hpp"
#include "shared/kinds/appStore.hpp"

namespace vantoro {

class Json;
struct GameConfig;

/// The shop under which the campaign list keeps this build's campaign: the Amazon build's,
/// Android's, or else Apple's.
AppStore charityStoreOf(const GameConfig& config);

/// The campaign for an edition and a shop in a campaign list, without its flags; none when the list
/// has no such campaign. A text of the wrong type counts as absent. A picture with a name that is
/// not a plain picture name is left out, and so is every picture when the folder is not a plain
/// path of plain names; so is a shop icon whose size is not a whole, sensible number of units.
std::optional<CharityCampaign> readCampaign(const Json& list, std::string_view editionKey,
                                            AppStore store);

}  // namespace vantoro
