#pragma once

#include <map>
#include <string>
#include <string_view>

namespace vantoro::content {

struct Atlas;

using TextTable = std::map<std::string, std::string>;

/// Throws ContentError, with the line and column, unless the text is JSON.
void checkJson(std::string_view text);

/// Reads an object whose values are all texts. Throws ContentError.
TextTable parseTextTable(std::string_view text);
std::string formatTextTable(const TextTable& table);

/// The table by which the game finds the frames of an atlas drawn at `scale` of the full size.
std::string formatFrameTable(const Atlas& atlas, double scale);

}  // namespace vantoro::content
