#pragma once

#include <optional>

#include "platform/core/geometry.hpp"
#include "platform/core/numbered.hpp"
#include "questions/view/screenShape.hpp"
#include "questions/view/shareFrame.hpp"

namespace vantoro {

/// The places along the row of buttons that follows a picture question.
enum class PostQuestionPlace { favourite = 1, share, placeholder, next };

/// Where everything of a picture question rests on a screen of a given shape.
struct PictureLayout {
  static constexpr double marginSize = 30;
  static constexpr double designButtonHeight = 292;

  /// The sizes that the buttons are designed at, by their place in the row.
  static Vec2 hintDesignSize(int place);
  static Vec2 postButtonDesignSize(int place);

  static PictureLayout computeLayout(const Bounds& screen);

  ShareFrameLayout shareFrame() const;
  /// The timer bar lies along the top of the picture, and may cover some of it.
  bool isTimerAbovePicture() const { return !isTimerUpright && timer.xMin < picture.xMax; }

  Bounds screen;
  bool isLandscape = false;
  DeviceType deviceType = DeviceType::tablet;

  double tokenHeight = 0;
  double totalTokenWidth = 0;
  Bounds picture;
  Bounds timer;
  bool isTimerUpright = false;

  double buttonHeight = 0;
  double buttonScale = 1;  ///< Of the hint buttons and those after the question.
  Numbered<Bounds> answers;
  Numbered<Bounds> hints;
  Numbered<Bounds> postButtons;
};

}  // namespace vantoro
