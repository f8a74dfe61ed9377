/*
 * Keeps a text and its style, and sets the lines only when something asks for them. A setter that
 * changes the text, font size or width drops the kept layout, and the line count, sizes and bounds
 * all go through layout(), which makes it anew.
 */
#include "platform/display/text.hpp"

#include "platform/display/displayVisitor.hpp"
#include "platform/display/stage.hpp"
#include "platform/text/fontLibrary.hpp"

namespace vantoro {

Text::Text(Stage& stage, const Options& options)
    : Drawable(stage),
      outlineWidth(options.outlineWidth),
      outlineColor(options.outlineColor),
      text_(options.text),
      style_{stage.fonts().find(options.font), options.fontSize, options.width, options.height,
             options.align} {
  setPosition(options.position);
  anchor = options.anchor;
  color = options.color;
}

void Text::setText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  layout_.reset();
}

void Text::setFontSize(double fontSize) {
  // The exchange stores the new size and returns the old one, so an equal size keeps the layout.
  if (std::exchange(style_.fontSize, fontSize) != fontSize) layout_.reset();
}

void Text::setWrapWidth(double width) {
  if (std::exchange(style_.width, width) != width) layout_.reset();
}

const GlyphLayout& Text::layout() const {
  // A reference handed out earlier does not outlast the next change that resets the layout.
  if (!layout_) layout_ = layOutText(text_, style_);
  return *layout_;
}

int Text::lineCount() const {
  return layout().lineCount;
}

Vec2 Text::textSize() const {
  return layout().textSize;
}

Bounds Text::localBounds() const {
  return Bounds::around({}, layout().boxSize);
}

void Text::accept(DisplayVisitor& visitor) const {
  visitor.visit(*this);
}

}  // namespace vantoro
