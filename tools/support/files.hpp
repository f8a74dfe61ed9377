#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vantoro::content {

using Path = std::filesystem::path;

/// The whole file. Throws ContentError.
std::string readFile(const Path& file);

/// Replaces the file in one step, making its folders. Throws ContentError.
void writeFile(const Path& file, std::string_view bytes);

/// What a folder holds, hidden entries aside, in natural order.
std::vector<Path> listFolder(const Path& folder);

/// Orders names as people do: "seat2" comes before "seat10".
bool naturalLess(std::string_view a, std::string_view b);

}  // namespace vantoro::content
