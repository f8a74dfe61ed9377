#pragma once

namespace vantoro {

/// How a question ended; `none` while it has not. An instant win counts as a right answer, and a
/// time-out and leaving lock the seat as a wrong answer does.
enum class QuestionOutcome { none, right, wrong, instantWin, timedOut, left };

}  // namespace vantoro
