#pragma once

#include "platform/core/geometry.hpp"
#include "platform/display/scope.hpp"

namespace vantoro {

class Player;
class ShadowText;
struct Ads;
struct BlindLayout;
struct Context;

/// The ticket and "12 of 360" beside it; on a small screen the two numbers stand as a fraction.
class SeatCounter {
public:
  SeatCounter(const Context& context, const Player& player, Ads& ads, const BlindLayout& layout,
              Group& parent);

  /// Catches up with the filled seats, with a pulse, in the frame after a ticket has landed, and
  /// with the playable seats at once.
  void update(bool increaseKez);
  const Ref<Image>& ticket() const { return ticket_; }

private:
  Ref<ShadowText> addText(const std::string& text, const char* name, double fontSize);
  void show(int seatsFilled, int playable);
  void pulse();

  const Context& context_;
  const Player& player_;
  Ads& ads_;
  double textRoom_ = 0;
  int shownSeats_ = 0;
  int shownPlayable_ = 0;
  Ref<Image> ticket_;
  Ref<Group> texts_;
  Ref<ShadowText> filled_;
  Ref<ShadowText> word_;  // Empty in a fraction.
  Ref<ShadowText> playable_;
  Scope scope_;
};

}  // namespace vantoro
