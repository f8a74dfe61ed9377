#pragma once

#include <functional>
#include <string>
#include <vector>

#include "pipeline/sources.hpp"

namespace vantoro::content {

/// How one source becomes resources.
struct Recipe {
  std::vector<std::string> outputs;  ///< Paths within the resource directory.
  std::string ingredients;           ///< All that the outputs depend on, to be hashed.
  /// The slow part: the bytes of each output, in order. Throws ContentError.
  std::function<std::vector<std::string>()> make;
};

/// Reads the source and all that it borrows, which is quick. Throws ContentError.
Recipe recipeFor(const Source& source, const Path& contentFolder, const Path& soundFont);

}  // namespace vantoro::content
