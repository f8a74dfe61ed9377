#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vantoro {

class HeaderItems;
struct Context;

/// The short hints that the ticker scrolls and the splash shows one of.
class Tips {
public:
  Tips(const Context& context, HeaderItems& headerItems)
      : context_(context), headerItems_(headerItems) {}

  /// Those that apply to this build and this player, in the order of their phrases, and then the
  /// charity's tip twice. The list is kept: a later charity tip or log-in changes it in place.
  const std::vector<std::string>& getTips();
  /// Sets the charity campaign's tip, which the ticker shows next, or clears it.
  void setCharityTip(std::optional<std::string> text);
  /// Has the tips about logging in leave the list and the ticker.
  void removeLoginTips();

private:
  bool applies(int tip) const;

  const Context& context_;
  HeaderItems& headerItems_;
  std::vector<std::string> tips_;
  std::optional<std::string> charityTip_;
};

}  // namespace vantoro
