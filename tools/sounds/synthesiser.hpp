#pragma once

#include "sounds/noteList.hpp"
#include "sounds/samples.hpp"
#include "support/files.hpp"

namespace vantoro::content {

/// Plays the notes on the instruments of a sound font, with time for the last to ring out. The
/// level is whatever the instruments give. Throws ContentError.
Samples synthesise(const NoteList& list, const Path& soundFont);

}  // namespace vantoro::content
