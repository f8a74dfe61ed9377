#pragma once

#include <functional>
#include <vector>

#include "overlay/base/menuTabs.hpp"
#include "platform/display/ref.hpp"
#include "platform/display/touch.hpp"

namespace vantoro {

struct BlindLayout;
struct Context;

/// The blind's tab buttons: a row in portrait, a column in landscape.
class TabRow {
public:
  using Handler = std::function<bool(int number, const TouchEvent&)>;

  TabRow(const Context& context, Group& parent, const Handler& onTouch);

  void layOut(const BlindLayout& layout);
  void highlight(int number);
  Ref<DisplayObject> button(int number) const;

private:
  struct Button {
    int number = 0;
    Ref<Image> plate;
    Ref<Image> icon;
  };

  const Context& context_;
  std::vector<Button> buttons_;
  int highlighted_ = 0;
  double selectedLift_ = 0;  // As a share of the icon's height.
};

}  // namespace vantoro
