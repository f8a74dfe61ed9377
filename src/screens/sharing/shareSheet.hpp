#pragma once

#include <functional>
#include <string>

#include "platform/services/sharing.hpp"

namespace vantoro {

class Shell;
struct Context;

/// Offers the still that the question pop-up saved last to the system's share sheet, or tells the
/// player that it cannot be. Guard `onResult`, which is called only when the sheet opened.
void shareQuestionStill(const Context& context, Shell& shell, const std::string& text,
                        const std::string& link, const Bounds& button,
                        std::function<void(ShareResult)> onResult);

void showShareError(const Context& context);

}  // namespace vantoro
