#pragma once

#include <array>

#include "platform/core/geometry.hpp"

namespace vantoro {

/// The measures of the share chooser, all in content units. Its arrangement is that of the way the
/// device was held when it opened, and only the preview frame's sides follow a turn.
struct ChooserMeasures {
  /// `popupSize` is the side of the background, which lies on the middle of the visible area.
  ChooserMeasures(const Bounds& screen, double popupSize, bool openedInLandscape, bool isLandscape);

  Bounds background;
  double gap = 0;
  double buttonSide = 0;
  Vec2 previewFrame;  ///< The size of a preview of the recording.
  bool openedInLandscape = false;
};

/// Two panels, the still and the animated picture, side by side when the chooser opened upright
/// and stacked otherwise, each with its preview frame, a Share button and an icon.
struct ChooserPanels {
  struct Panel {
    Bounds area;
    Bounds previewFrame;
    Vec2 shareButton;
    Vec2 icon;
  };

  explicit ChooserPanels(const ChooserMeasures& measures);

  Panel still;
  Panel animated;
};

/// The animated picture alone, with one button a service beneath it, or beside it in landscape.
struct ChooserServices {
  static constexpr int services = 5;

  explicit ChooserServices(const ChooserMeasures& measures);

  Bounds area;
  Bounds previewFrame;
  Vec2 buttonSize;
  std::array<Vec2, services> buttons;  ///< In the order of the services.
};

}  // namespace vantoro
