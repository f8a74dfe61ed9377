#pragma once

#include <string>
#include <vector>

#include "support/files.hpp"

namespace vantoro::content {

enum class SourceKind {
  picture,
  jpegPicture,
  heightMap,
  atlas,
  fontTable,
  json,
  shader,
  page,  ///< A web page, copied as it is.
  oggSound,
  mp3Sound
};

/// A file of the content folder, or a folder of frames, that gives resources.
struct Source {
  SourceKind kind;
  Path path;
  std::string name;  ///< Its path within the content folder: "images/logo.jpg.svg".
  std::string stem;  ///< The name less the ending that tells its kind: "images/logo".
};

/// Every source, in natural order. Shared drawings (parts/) and files of unknown kinds give nothing
/// by themselves and are left out.
std::vector<Source> findSources(const Path& contentFolder);

/// The drawings of an atlas, in frame order.
std::vector<Path> frameFiles(const Source& atlas);

}  // namespace vantoro::content
