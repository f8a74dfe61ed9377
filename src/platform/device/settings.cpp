/*
 * Reads named settings out of one JSON value, leaving conversion and fallbacks to Json.
 */
#include "platform/device/settings.hpp"

#include "platform/json/json.hpp"

namespace vantoro {

// An empty Json gives values_ something to point to, so the readers need no null check.
Settings::Settings() : Settings(Json()) {}

// Copies of a Settings share this one constant value.
Settings::Settings(Json values) : values_(std::make_shared<const Json>(std::move(values))) {}

bool Settings::has(std::string_view name) const {
  return values_->has(name);
}

bool Settings::flag(std::string_view name, bool fallback) const {
  return value(name).boolOr(fallback);
}

std::optional<double> Settings::number(std::string_view name) const {
  return value(name).toNumber();
}

std::string Settings::text(std::string_view name, std::string_view fallback) const {
  return value(name).stringOr(fallback);
}

std::vector<std::string> Settings::texts(std::string_view name) const {
  return value(name).strings();
}

const Json& Settings::value(std::string_view name) const {
  return (*values_)[name];
}

}  // namespace vantoro
