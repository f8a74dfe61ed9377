#pragma once

#include <string_view>

namespace vantoro {

/// The check for every file name that comes from outside: a download list, a reply, a saved file.
/// A plain name has 1 to 200 bytes, no slash, backslash, colon or control character, and does not
/// begin with a dot.
bool isPlainFileName(std::string_view name);

/// A plain name that ends in ".png", ".jpg" or ".jpeg", so that it cannot replace a saved file.
bool isPlainPictureName(std::string_view name);

}  // namespace vantoro
