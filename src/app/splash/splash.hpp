#pragma once

#include <string>
#include <vector>

#include "platform/core/geometry.hpp"
#include "platform/display/scope.hpp"
#include "shared/widgets/shadowText.hpp"

namespace vantoro {

struct Context;
struct Modules;
struct SplashBG;

/// The cover that shows while the venue is built: the logo, a tip and the progress. It takes every
/// touch, and progress is not saved while it is up.
class Splash {
public:
  explicit Splash(Modules& game);

  /// Builds it for the screen as that now is, with a new tip.
  void create();
  void remove();
  bool isShowing() const { return static_cast<bool>(group_); }
  /// The screen has been turned or resized since it was built.
  bool isStale() const;
  void toFront();

  void updateLoadingDots();
  /// See Shell::setTracer().
  void setTracer(int tracer) { tracer_ = tracer; }
  int tracer() const { return tracer_; }

  /// See Shell::setShouldShowSplash().
  void setShouldShowSplash(bool shouldShow) { shouldShowSplash_ = shouldShow; }
  bool shouldShowSplash() const { return shouldShowSplash_; }

  /// Hides the tip and the progress, and gives the room that they leave.
  Bounds clearPanel();
  /// Brings them back, with a new tip in the language in use.
  void refillPanel();

private:
  void layOutCover(const Bounds& screen);
  /// The size of the cover's picture before it is turned.
  Vec2 coverFor(const Bounds& screen);
  void layOutMosaic(const Bounds& screen);
  void addGalleryPictures(const SplashBG& mosaic);
  void addCounter(Vec2 position, double fontSize);
  void showTip();
  std::string drawTip() const;

  /// Where the tip goes, and its size when it is short and when it is long.
  struct TipPlace {
    Bounds room;
    double y = 0;
    double fontSize = 0;
    double longFontSize = 0;
  };

  Modules& game_;
  Context& context_;
  Bounds builtFor_;
  Bounds panel_;
  TipPlace tipPlace_;
  int steps_ = 0;
  int tracer_ = 0;
  bool shouldShowSplash_ = false;
  /// Kept from one build to the next, for a screen of the canvas's own shape.
  double coverScale_ = 1;

  Owned<Group> group_;
  Ref<Group> panelArt_;
  Ref<Group> items_;  ///< What clearPanel() hides.
  Owned<ShadowText> tip_;
  Ref<ShadowText> counter_;
  Ref<Image> dots_;
  std::vector<Ref<Image>> pictures_;
  Scope scope_;
};

}  // namespace vantoro
