#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace vantoro {

/// Starts the program `words.front()` with the other words as its arguments and `environment` as
/// the whole of its environment, its `stream` (such as STDERR_FILENO) going to the descriptor
/// `into`. Gives its process id, or 0 when it could not be started.
pid_t startProgram(std::vector<std::string> words, std::vector<std::string> environment, int stream,
                   int into);

}  // namespace vantoro
