#pragma once

#include <string>

#include "seating/blockLayout.hpp"

namespace vantoro {

class Scope;
struct Context;

/// A scenery figure as the venue editor places it.
struct EditedFigure {
  Vec2 position;
  int frame = 1;     ///< Its kind, among the theme's `sceneryCharacters`.
  double scale = 1;  ///< Negative when it is mirrored.
};

/// Saves the editor's work in the documents directory: the blocks, which it sorts by section and
/// numbers by their new places, their
/// challenge patterns and the scenery. Then `message` shows for a second, or else that it failed.
/// The message's lower left corner lies `messageLift` below the top of the visible area.
bool saveEditData(Context& context, Scope& scope, Layout& blocks,
                  const Numbered<EditedFigure>& figures, const std::string& message,
                  double messageLift = 340);

}  // namespace vantoro
