#pragma once

#include <functional>
#include <vector>

#include "overlay/blind/sequin.hpp"
#include "platform/core/geometry.hpp"
#include "platform/display/ref.hpp"

namespace vantoro {

struct Context;

/// The head of the lowered blind: the corner logo, and the edition's title on its board.
class HeaderArt {
public:
  /// `onTap` hears the logo and the title.
  HeaderArt(const Context& context, Group& parent, const Bounds& area, std::function<void()> onTap);

  /// Off the screen nothing is drawn, and the sequins keep their colours.
  void update(bool isOnScreen, Milliseconds dt);

private:
  struct SequinView {
    Sequin sequin;
    Ref<Image> image;
  };

  void addBoard(const Bounds& board);
  void addSequins(const Bounds& board);
  void addCornerLogo(const Bounds& square);
  void addTitle(const Bounds& area);
  void addTitleBar(const Bounds& area);
  void listenTo(DisplayObject& picture);

  const Context& context_;
  std::function<void()> onTap_;
  Ref<Group> group_;
  std::vector<SequinView> sequins_;
};

}  // namespace vantoro
