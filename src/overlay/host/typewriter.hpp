#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/time.hpp"

namespace vantoro {

/// How fast a pop-up's clock runs.
enum class TypingSpeed { normal = 2, keyHeld = 5, touched = 10 };

/// Counts out even beats: one every `beat` divided by the speed.
class TypingClock {
public:
  explicit TypingClock(Milliseconds beat) : beat_(beat) {}

  TypingSpeed speed = TypingSpeed::normal;

  /// The beats that have passed in this time.
  int advance(Milliseconds elapsed);

private:
  Milliseconds beat_;
  Milliseconds accumulator_{};
};

/// Types pages of text a byte at a time, and never shows half a character.
class Typewriter {
public:
  /// There must be a page.
  explicit Typewriter(std::vector<std::string> pages);

  /// True when this has typed the page out.
  bool advance(Milliseconds elapsed);
  void setSpeed(TypingSpeed speed) { clock_.speed = speed; }
  /// Goes on by this many pages. False, and nothing changes, when there is no such page.
  bool turn(int pages = 1);

  std::string_view shownText() const;
  const std::string& fullText() const { return pages_[page_]; }
  /// From 1.
  int pageIndex() const { return static_cast<int>(page_) + 1; }
  bool isPageComplete() const { return isPageComplete_; }

private:
  std::vector<std::string> pages_;
  std::size_t page_ = 0;
  std::size_t shown_ = 1;
  bool isPageComplete_ = false;
  TypingClock clock_{100ms};
};

}  // namespace vantoro
