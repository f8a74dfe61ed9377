#pragma once

#include <string>
#include <vector>

#include "support/files.hpp"

namespace vantoro::content {

struct BuildSettings {
  Path contentFolder;
  Path resourceFolder;
  Path soundFont;
  std::string toolVersion;  ///< When this changes, everything is made again.
};

struct BuildReport {
  std::vector<std::string> built;   ///< Names of the sources that had changed.
  std::vector<std::string> errors;  ///< "path: reason", one for each broken source.
};

/// Brings the resource folder up to date, on all cores. A broken source does not hold up the rest.
///
/// What each resource was made from is kept beside the folder, in "<folder>.stamps.json". Only
/// files listed there are ever removed.
BuildReport buildResources(const BuildSettings& settings);

}  // namespace vantoro::content
