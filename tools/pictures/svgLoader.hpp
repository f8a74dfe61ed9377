#pragma once

#include <string>

#include "support/files.hpp"

namespace vantoro::content {

/// The text of an SVG file with everything that it borrows from other files written into it, so
/// that it changes whenever one of them does, and borrowed shapes keep their own gradients and
/// clips (which the renderer would look for in the wrong file).
///
/// `<xi:include href="file"/>` pastes a file as it stands. A reference to "file.svg#id" brings the
/// file in, unseen, with its ids renamed. A file is looked for beside the one that names it, then
/// under `contentFolder`. Throws ContentError for a file or a borrowed id that does not exist.
std::string loadSvg(const Path& file, const Path& contentFolder);

}  // namespace vantoro::content
