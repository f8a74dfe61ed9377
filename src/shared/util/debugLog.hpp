#pragma once

#include <fmt/format.h>

#include <string>

namespace vantoro {

class Log;
struct GameConfig;

/// `dprnt("seat", 12)` logs its arguments, joined by commas, in debug builds only. Never give it a
/// secret.
class DebugLog {
public:
  DebugLog(const Log& log, const GameConfig& config) : log_(log), config_(config) {}

  template <class... Values>
  void operator()(const Values&... values) const {
    if (sizeof...(values) > 0 && isOn()) write((std::string() + ... + fmt::format(", {}", values)));
  }

private:
  bool isOn() const;
  void write(const std::string& values) const;

  const Log& log_;
  const GameConfig& config_;
};

}  // namespace vantoro
