#pragma once

#include <string>
#include <string_view>

#include "platform/display/shape.hpp"
#include "platform/text/glyphLayout.hpp"

namespace vantoro {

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
    double outlineWidth = 0;
    Color outlineColor = Color::black();
  };
  Text(Stage& stage, const Options& options);

  /// A border that reaches this far beyond the letters, and does not count towards the size. It is
  /// far cheaper than copies of the text.
  double outlineWidth = 0;
  Color outlineColor;

  const std::string& text() const { return text_; }
  /// Costs nothing when the text is the same as before.
  void setText(std::string_view text);

  double fontSize() const { return style_.fontSize; }
  void setFontSize(double fontSize);
  void setWrapWidth(double width);

  int lineCount() const;
  /// The widest line by the height of all lines, whatever box was asked for.
  Vec2 textSize() const;

  /// The lines, measured from the top left corner of the box. They are set when first needed.
  const GlyphLayout& layout() const;

  Bounds localBounds() const override;
  void accept(DisplayVisitor& visitor) const override;

protected:
  Vec2 pivot() const override { return anchorPoint(anchor, layout().boxSize); }

private:
  std::string text_;
  TextStyle style_;
  mutable std::optional<GlyphLayout> layout_;
};

}  // namespace vantoro
