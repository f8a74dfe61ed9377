#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/display/group.hpp"
#include "platform/display/text.hpp"

namespace vantoro {

/// A label drawn twice, a face over a dark copy, that moves and scales as one object.
class ShadowText : public Group {
public:
  struct Options {
    std::string text;
    std::string font;
    double fontSize = 50;
    Vec2 position;  ///< Of the anchor; the group's own position is the middle of the shadow.
    Vec2 anchor{0.5, 0.5};
    double width = 0;
    double height = 0;
    TextAlign align = TextAlign::left;
    Color textColor;
    Color shadowColor = Color::black(0.4);
    double xOffset = 0;             ///< Of the face from the shadow.
    std::optional<double> yOffset;  ///< By default a fifteenth of the font size upwards.
    bool shadowOff = false;
  };

  /// Use newShadowText().
  ShadowText(Stage& stage, const Options& options);

  /// With `reposition`, the anchor goes back to the position that was asked for.
  void setText(std::string_view text, bool reposition = true);
  const std::string& getText() const { return face_->text(); }

  void setFillColor(const Color& color) { face_->color = color; }

  /// Scales the label down, about its anchor, when it is wider than this.
  void shrinkToWidth(double width);

  Text& face() const { return *face_; }
  Text& shadow() const { return *shadow_; }

private:
  friend Ref<ShadowText> newShadowText(Group& parent, const Options& options);

  void place();

  Vec2 anchorPosition_;
  Vec2 labelAnchor_;
  Ref<Text> shadow_;
  Ref<Text> face_;
};

Ref<ShadowText> newShadowText(Group& parent, const ShadowText::Options& options);

}  // namespace vantoro
