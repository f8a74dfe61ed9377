#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vantoro {

class Json;

// What a downloaded list of adverts must hold before any of it is used: its names become files and
// its numbers sizes.

/// Pieces joined by "/", each a plain name, with or without a closing "/"; empty is the top.
bool isPlainFolder(std::string_view folder);

/// A side of a picture: a JSON number that is whole and from 1 to 4096. Text, a fraction or a huge
/// number is none.
std::optional<int> pictureSide(const Json& value);

/// The text, when the value is one; anything else is empty.
std::string textOf(const Json& value);

}  // namespace vantoro
