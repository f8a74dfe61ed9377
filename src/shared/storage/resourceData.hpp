#pragma once

#include <string>
#include <string_view>

#include "platform/core/color.hpp"
#include "platform/core/numbered.hpp"
#include "platform/json/json.hpp"

namespace vantoro {

class Platform;

/// A data file that the game ships with. One that cannot be read is logged as missing content and
/// gives null.
Json readResource(const Platform& platform, std::string_view file);

/// A list of texts that keeps its numbering: an entry that is no text becomes an empty one.
Numbered<std::string> readNumberedTexts(const Json& list);

/// From [red, green, blue], where `full` is a channel at its brightest.
Color readColor(const Json& channels, double full, const Color& fallback = {});

}  // namespace vantoro
