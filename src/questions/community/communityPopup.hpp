#pragma once

#include <functional>
#include <string>

#include "platform/core/geometry.hpp"
#include "platform/display/ref.hpp"
#include "platform/display/scope.hpp"
#include "shared/widgets/popup.hpp"

namespace vantoro {

class ShadowText;
struct Context;

/// The frame of the community pop-ups: a square panel that appears at once in the middle of the
/// screen, and fades away to the left. A touch beside it, or the back key, closes it. While it is
/// open, and not yet closing, it counts as an unlock pop-up, which keeps the blind and the block
/// unlocks away.
///
/// Places on the panel are given in panel widths from its middle.
class CommunityPopup {
public:
  /// Each at its own size: titles, headings, button labels, small notes, the advice under a
  /// choice and the line along the foot.
  enum class TextStyle { title, heading, label, note, advice, footLine };

  bool getIsShowing() const { return popup_.isShowing(); }

protected:
  explicit CommunityPopup(const Context& context);

  /// Shows the empty panel. `onDismissed` is called after a close without a choice.
  void openFrame(const std::string& name, std::function<void()> onDismissed);
  /// `then` is called once the panel has gone. Does nothing while it is already going.
  void close(std::function<void()> then);

  /// Wrapped to `width`; an anchor in the middle also centres the lines.
  Ref<ShadowText> addText(const std::string& text, TextStyle style, Vec2 place, double width,
                          double anchorX = 0.5);
  /// A button with a frame of the main sheet on it, and its label beside it.
  void addButton(const std::string& icon, double y, const std::string& label,
                 std::function<void()> action);
  /// Three cans of energy in the top left corner.
  void addCans();

  Group& panel() const { return *panel_; }
  bool isClosing() const { return !popup_.isOpen(); }
  double side() const;
  /// Ends as the close begins.
  Scope& openScope() { return openScope_; }

private:
  const Context& context_;
  Ref<Group> panel_;
  std::function<void()> then_;
  Scope openScope_;
  Popup popup_;
};

}  // namespace vantoro
