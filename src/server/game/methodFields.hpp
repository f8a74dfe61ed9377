#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/json/json.hpp"

// What several of the server client's methods send alike, and how they answer a caller.

namespace vantoro {

struct Context;

/// Calls back with no reply, or with false.
template <class... Reply>
void fail(const std::function<void(Reply...)>& callback) {
  if (callback) callback(Reply{}...);
}

/// A yes-or-no callback as one that takes a reply, which fails when there is none. Empty stays
/// empty, so that the reply is not read.
inline std::function<void(std::optional<bool>)> asCallback(std::function<void(bool)> outcome) {
  if (!outcome) return {};
  return [outcome = std::move(outcome)](std::optional<bool> answer) {
    outcome(answer.value_or(false));
  };
}

/// What the methods about the app, its catalogue and its notices tell the server of the device,
/// in `params`: the language, the game's version, the locale, and the store when there is one.
Json deviceParams(const Context& context);

/// The store that attribution names: "AmazonFireTV", "AndroidTV", "Amazon", "Google", "iTunes",
/// "WindowsPhone", or "sim" for the desktop.
std::string storeLabel(const Context& context);

/// The country of the device's locale, or the text that tells the server it has none.
std::string countryOrNil(const Context& context);

}  // namespace vantoro
