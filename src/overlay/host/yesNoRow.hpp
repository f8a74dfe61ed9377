#pragma once

#include <functional>

namespace vantoro {

class SpeechBubble;
struct Context;
struct HostModules;

enum class HostQuestion { tutorials, advert, notifications };

/// Puts a yes and a no button into the bubble and hands them to the cursor.
void addYesNoRow(const Context& context, SpeechBubble& bubble, HostQuestion question,
                 const std::function<void(bool isYes)>& onAnswer);

/// Does what the player has decided.
void applyAnswer(const HostModules& game, HostQuestion question, bool isYes);

}  // namespace vantoro
