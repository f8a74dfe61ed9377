#include "support/childProcess.hpp"

#include <spawn.h>

namespace vantoro {
namespace {

/// What the system takes for a list of texts: their letters, and a null after the last.
std::vector<char*> pointersTo(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  pointers.reserve(texts.size() + 1);
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

pid_t startProgram(std::vector<std::string> words, std::vector<std::string> environment, int stream,
                   int into) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, into, stream);
  pid_t id = 0;
  const bool isStarted = posix_spawn(&id, words.front().c_str(), &actions, nullptr,
                                     pointersTo(words).data(), pointersTo(environment).data()) == 0;
  posix_spawn_file_actions_destroy(&actions);
  return isStarted ? id : 0;
}

}  // namespace vantoro
