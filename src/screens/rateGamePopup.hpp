#pragma once

#include "shared/widgets/popup.hpp"

namespace vantoro {

struct Ads;

/// Asks whether the player enjoys the game, and leads to the store or to the support desk. When to
/// ask is for its caller to decide.
class RateGamePopup {
public:
  RateGamePopup(const Context& context, Ads& ads) : context_(context), ads_(ads), popup_(context) {}

  /// False, and nothing happens, while it is showing.
  bool open();
  void close() { popup_.close(); }
  /// Goes without sliding out.
  void dismiss();
  bool isShowing() const { return popup_.isShowing(); }

private:
  void layOut(Group& content);

  const Context& context_;
  Ads& ads_;
  Popup popup_;
};

}  // namespace vantoro
