#pragma once

#include <string>
#include <vector>

#include "support/files.hpp"

namespace vantoro::content {

/// Writes PNG pages that show every picture with its name and size: a set for each folder and each
/// atlas. Returns "path: reason" for each picture that could not be drawn.
std::vector<std::string> writeContactSheets(const Path& contentFolder, const Path& sheetFolder);

}  // namespace vantoro::content
