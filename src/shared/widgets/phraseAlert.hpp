#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace vantoro {

class Scope;
struct Context;

/// Shows an alert titled with a phrase, whose one button is the phrase `ok`.
void showOkAlert(const Context& context, Scope& scope, std::string_view titleKey,
                 std::string message, std::function<void()> onClosed = {});

}  // namespace vantoro
