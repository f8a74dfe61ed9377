/*
 * Passes lines to a sink, standard error by default, and remembers missing content so that each is
 * reported once.
 */
#include "platform/core/log.hpp"

#include <fmt/format.h>

#include <iostream>

namespace vantoro {

Log::Log() : sink_([](std::string_view line) { std::cerr << line << '\n'; }) {}

void Log::missingContent(std::string_view kind, std::string_view name) {
  const auto [entry, isNew] = missing_.insert(fmt::format("{} \"{}\"", kind, name));
  if (isNew) write("missing " + *entry);
}

}  // namespace vantoro
