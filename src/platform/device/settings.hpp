#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantoro {

class Json;

/// The settings file: the build switches, every host and every secret, each under its own name
/// (see docs/settings.md). The game must play with none of them set.
///
/// A setting that is absent, or cannot be read as the type asked for, gives the fallback.
class Settings {
public:
  Settings();
  explicit Settings(Json values);

  bool has(std::string_view name) const;
  bool flag(std::string_view name, bool fallback = false) const;
  std::optional<double> number(std::string_view name) const;
  std::string text(std::string_view name, std::string_view fallback = {}) const;
  std::vector<std::string> texts(std::string_view name) const;
  /// For a setting with a structure of its own; null when absent.
  const Json& value(std::string_view name) const;

private:
  std::shared_ptr<const Json> values_;
};

}  // namespace vantoro
