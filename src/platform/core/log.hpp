#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

namespace vantoro {

/// The program's log. Never give it a secret.
class Log {
public:
  using Sink = std::function<void(std::string_view line)>;

  /// Writes to the standard error stream.
  Log();
  explicit Log(Sink sink) : sink_(std::move(sink)) {}

  void write(std::string_view line) const { sink_(line); }

  /// Notes, once, that the game asked for a picture, sound, font or phrase that it was not shipped
  /// with. The game goes on without it; a test fails.
  void missingContent(std::string_view kind, std::string_view name);
  const std::set<std::string>& missing() const { return missing_; }

private:
  Sink sink_;
  std::set<std::string> missing_;
};

}  // namespace vantoro
