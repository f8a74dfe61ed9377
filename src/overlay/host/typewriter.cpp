/*
 * Reveals pages over time: the clock turns elapsed time into beats, each beat adds a byte, and
 * shownText() cuts the result back to whole characters.
 */
#include "overlay/host/typewriter.hpp"

#include <algorithm>

#include "shared/util/text.hpp"

namespace vantoro {

int TypingClock::advance(Milliseconds elapsed) {
  // At normal speed 16 ms count as 32, so the fourth frame reaches 128: one beat, with 28 carried
  // over.
  accumulator_ += elapsed * static_cast<int>(speed);
  const int beats = static_cast<int>(accumulator_ / beat_);
  accumulator_ -= beat_ * beats;
  return beats;
}

Typewriter::Typewriter(std::vector<std::string> pages) : pages_(std::move(pages)) {}

bool Typewriter::advance(Milliseconds elapsed) {
  const int beats = clock_.advance(elapsed);
  if (isPageComplete_) return false;
  shown_ += static_cast<std::size_t>(beats);
  // Nothing to show is no reason to wait for a beat.
  if (shownText().empty()) ++shown_;
  // Needs one beat past the last byte: "abc" is complete at 4.
  isPageComplete_ = shown_ > fullText().size();
  return isPageComplete_;
}

bool Typewriter::turn(int pages) {
  const std::size_t next = page_ + static_cast<std::size_t>(pages);
  if (next >= pages_.size()) return false;
  page_ = next;
  shown_ = 0;
  isPageComplete_ = false;
  return true;
}

std::string_view Typewriter::shownText() const {
  const std::string_view page = fullText();
  // Clamped because shown_ runs past the end.
  std::size_t length = std::min(shown_, page.size());
  while (length > 0 && length < page.size() && continuesCharacter(page[length])) --length;
  return page.substr(0, length);
}

}  // namespace vantoro
