#pragma once

#include <string>

#include "overlay/blind/tabScreen.hpp"
#include "platform/display/group.hpp"

namespace vantoro {

class MenuOverlay;
struct Context;

/// A page with nothing to offer: its tab's icon, and a line that says so.
class EmptyPage : public TabScreen {
public:
  /// `icon` is a frame of the main sheet.
  EmptyPage(const Context& context, MenuOverlay& blind, std::string icon)
      : context_(context), blind_(blind), icon_(std::move(icon)) {}

  void createScene(const PageArea& area) override;
  void exitScene() override { group_.reset(); }

private:
  const Context& context_;
  MenuOverlay& blind_;
  std::string icon_;
  Owned<Group> group_;
};

}  // namespace vantoro
