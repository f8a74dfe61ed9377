#pragma once

#include <map>
#include <string>
#include <vector>

#include "shared/kinds/editionKey.hpp"
#include "shared/kinds/sfx.hpp"

namespace vantoro {

/// The variants of each effect, as names under "audio/" without an extension.
using SoundFiles = std::map<Sfx, std::vector<std::string>>;

SoundFiles baseSoundFiles();
/// What an edition changes or adds.
SoundFiles editionSoundFiles(EditionKey edition);

}  // namespace vantoro
