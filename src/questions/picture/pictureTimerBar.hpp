#pragma once

#include "platform/core/color.hpp"
#include "platform/core/geometry.hpp"
#include "platform/display/ref.hpp"

namespace vantoro {

struct Context;
struct PictureLayout;

/// The timer of a picture question, which lies or stands as the layout says. With the setting
/// `waterTimerBar` it is filled with rippling liquid.
class PictureTimerBar {
public:
  PictureTimerBar(const Context& context, Group& parent, const PictureLayout& layout);

  /// `share` is the bar's length; `flash` is as OpenQuestion::barFlash().
  void draw(double share, double flash);
  void setTrackColor(Color color);

  /// Across the bar.
  double thickness() const;
  /// Where something of this size lies wholly on the bar, just short of its end at `share`.
  Vec2 pointAt(double share, double size) const;

private:
  const Context& context_;
  Bounds bounds_;
  bool isUpright_;
  bool isWater_;
  Ref<Rect> track_;
  Ref<Rect> bar_;
};

}  // namespace vantoro
