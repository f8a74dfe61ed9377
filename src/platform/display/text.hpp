#pragma once

#include <string>
#include <string_view>

#include "platform/display/shape.hpp"

namespace vantoro {

enum class TextAlign { left, center, right };

/// UTF-8 text, sharp at every zoom. It breaks at "\n" and, given a width, between words. size() is
/// its box: the width and height asked for, or else what the lines need. Of the fills it takes a
/// Gradient.
class Text : public Drawable {
public:
  struct Options {
    std::string text;
    std::string font;      ///< A name from the font table; empty for the default font.
    double fontSize = 50;  ///< The em, in content units.
    Vec2 position;
    Vec2 anchor{0.5, 0.5};
    Color color;
    double width = 0;   ///< Wraps the lines to this; 0 for no wrapping.
    double height = 0;  ///< Lines start at the top and those beyond are cut; 0 for as needed.
    TextAlign align = TextAlign::left;
  };
  Text(Stage& stage, const Options& options);

  const std::string& text() const;
  /// Costs nothing when the text is the same as before.
  void setText(std::string_view text);

  double fontSize() const;
  void setFontSize(double fontSize);
  void setWrapWidth(double width);

  int lineCount() const;
  /// The widest line by the height of all lines, whatever box was asked for.
  Vec2 textSize() const;

  Bounds localBounds() const override;
};

}  // namespace vantoro
