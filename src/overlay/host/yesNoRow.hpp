#pragma once

#include <array>
#include <functional>

#include "platform/display/ref.hpp"

namespace vantoro {

class Popup;
class SpeechBubble;
struct Context;
struct HostModules;

enum class HostQuestion { tutorials, advert, notifications };

/// A yes and a no button in the bubble, below its text, handed to the cursor through the shell.
class YesNoRow {
public:
  YesNoRow(const Context& context, Popup& shell, SpeechBubble& bubble, HostQuestion question,
           const std::function<void(bool isYes)>& onAnswer);

  /// After a turn every row stands at the same depth, whatever it asks.
  void placeAfterTurn();

private:
  void place(double depth);

  const Context& context_;
  SpeechBubble& bubble_;
  std::array<Ref<Group>, 2> buttons_;
};

/// Does what the player has decided.
void applyAnswer(const HostModules& game, HostQuestion question, bool isYes);

}  // namespace vantoro
