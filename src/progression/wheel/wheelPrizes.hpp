#pragma once

#include <string>
#include <string_view>

namespace vantoro {

class Phrases;
struct HistoryEvent;

inline constexpr int wedgeCount = 8;
inline constexpr double wedgeAngle = 360.0 / wedgeCount;

/// One wedge of the prize wheel. Wedge n points n wedges clockwise from the pointer.
struct WheelPrize {
  std::string_view picture;
  std::string_view pictureEditionPicture;
  std::string_view phrase;
  int historyId = 0;
  int credits = 0;
  int instantWins = 0;
  int fiftyfifties = 0;

  bool isNothing() const { return credits + instantWins + fiftyfifties == 0; }
};

/// From 1 to `wedgeCount`.
const WheelPrize& wheelPrize(int wedge);

/// The wedge under the pointer of a wheel that has been turned so many degrees clockwise.
int wedgeUnderPointer(double rotation);
/// From the pointer to the middle of the nearest wedge: above -22.5 degrees, and at most 22.5.
double offsetFromWedge(double rotation);

std::string resultMessage(const WheelPrize& prize, const Phrases& phrases);
HistoryEvent prizeHistoryEvent(const WheelPrize& prize, const Phrases& phrases);

}  // namespace vantoro
