#pragma once

#include <string>

namespace vantoro {

struct Context;

/// What the history calls a block: the catalogue's name in the language in use or, failing that,
/// the edition's English name or the block's number.
std::string blockTitle(const Context& context, int block);

}  // namespace vantoro
