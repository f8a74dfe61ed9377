#pragma once

// What the question views draw alike.

#include <string>

#include "platform/core/color.hpp"
#include "platform/core/time.hpp"
#include "platform/display/ref.hpp"
#include "questions/play/questionRules.hpp"
#include "seating/answerMarks.hpp"

namespace vantoro {

class OpenQuestion;
class Scope;
class ShadowText;
struct Bounds;
struct ConsumableData;
struct Context;

inline constexpr Color timerGreen{0.31, 0.82, 0.31};
/// What lies between a question and the venue.
inline constexpr Color backdropColor = Color::bytes(24, 2, 18);
inline constexpr double backdropOpacity = 0.9;
inline constexpr double slideVolume = 0.1;
inline constexpr Milliseconds answerFadeTime = 250ms;
inline constexpr Milliseconds buttonSlideTime = 250ms;
/// Of the hint buttons, once no wrong answer is left to help with.
inline constexpr double spentHintOpacity = 0.5;

/// Names of display objects, by which tests find them.
std::string answerButtonName(int answer);
std::string hintButtonName(Hint hint);

double answerOpacity(const OpenQuestion& question, int answer);
/// The number on a hint's badge; never below 0.
int hintCount(const ConsumableData& held, Hint hint);
/// The timer bar goes from `resting` through white to `accent` as `flash` goes from 0 to 1.
Color timerBarColor(Color resting, Color accent, double flash);
/// Wraps to `width`, then as much narrower as needs no further line, which evens the lines out.
void wrapEvenly(ShadowText& text, double width);
/// Wraps both copies to `width`, on as many lines as the text needs, at the size it has.
void wrapTo(ShadowText& text, double width);

/// The red throb of the timer's track in the last seconds.
class TrackPulse {
public:
  /// One frame on.
  Color step();

private:
  double phase_ = -1;
};

enum class MarkSide { left, right };

/// The tick or cross of one answer.
class AnswerMark {
public:
  /// Makes it show `mark`; with a scope, a new one pops up.
  void show(const Context& context, Group& parent, Mark mark, Scope* popScope);
  /// Puts it at one end of the answer's face, and gives the width that it takes there; 0 while
  /// there is no mark.
  double place(const Bounds& face, MarkSide side = MarkSide::right);

private:
  Mark mark_ = Mark::untried;
  Ref<Image> image_;
};

}  // namespace vantoro
