#pragma once

namespace vantoro {

/// The sheet of the chairs, the crowd and the staff.
inline constexpr const char* venueSheetFile = "images/texUnique.png";

/// Chairs, people and seat numbers are drawn from pictures a quarter of their design size.
inline constexpr double venueArtScale = 4;

}  // namespace vantoro
