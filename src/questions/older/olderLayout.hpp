#pragma once

#include "questions/text/panelLayout.hpp"

namespace vantoro {

/// Where the older pop-up puts its card, answers and hints. In portrait the card hangs from under
/// the timer strip, the answers are stacked below it and the hints share one row beneath them; in
/// landscape the answers stand two by two, and the outer hints line up with the outer edges of the
/// lower answers.
PanelLayout olderPanelLayout(const Bounds& screen, bool isSmallDevice);
PanelLayout olderPanelLayout(const Context& context);

}  // namespace vantoro
