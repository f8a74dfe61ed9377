#pragma once

#include <string>

#include "platform/core/color.hpp"
#include "platform/core/geometry.hpp"
#include "platform/display/ref.hpp"

namespace vantoro {

struct Context;

/// Where the bands of a shared picture lie on the screen.
struct ShareFrameLayout {
  Bounds header;
  std::string headerPicture;
  double headerPictureShare = 1;  ///< Of the largest size that fits the header.
  Bounds footer;
  /// The footer tells where the game is to be had, unless this is off.
  bool hasFooterWords = true;
  double footerFontSize = 0;  ///< Chosen by the shape of the screen when 0.
  Color footerWordsColor = Color::white();
  Color footerShadowColor = Color::black();
};

/// The branding of a shared question, on the screen for as long as this lives: a header and a
/// footer over everything, and a plain background that hides the venue behind `question`.
class ShareFrame {
public:
  ShareFrame(const Context& context, Group& question, const ShareFrameLayout& layout);

private:
  Owned<Rect> background_;
  Owned<Group> bands_;
};

}  // namespace vantoro
