#pragma once

#include <string>

#include "overlay/host/hostPresentation.hpp"
#include "platform/display/scope.hpp"

namespace vantoro {

class Popup;
class ShadowText;
struct HostModules;

/// What the daily and the friend bonus share: a square panel with a heading and a confirm button.
/// Its contents are measured from its middle, in shares of its side.
class BonusPanel : public HostPresentation {
public:
  void layOut() final;
  void beginClose() final;

protected:
  /// Lies in the shell's content, and hands its confirm button to the cursor through the shell.
  BonusPanel(const HostModules& game, Popup& shell, const std::string& title,
             const std::string& subtitle);

  /// The confirm button has been pressed, which it can be once.
  virtual void confirm() = 0;
  /// Called once, however the panel is closed.
  virtual void pay() = 0;

  Ref<Group> addButton(double x, const std::string& icon, const std::string& name);
  void addConfirmButton(double x);
  Ref<ShadowText> addLabel(const std::string& text, Vec2 position, double fontSize,
                           double maxWidth);
  Ref<Image> addPicture(const std::string& file, Vec2 position, Vec2 size);
  /// A frame of the main sheet, in its own proportions.
  Ref<Image> addIcon(const std::string& frame, Vec2 position, double height);

  const HostModules& game() const { return game_; }
  Group& group() const { return *group_; }
  double side() const { return side_; }
  bool isClosing() const { return isClosing_; }

private:
  void releaseCursor();

  const HostModules& game_;
  Popup& shell_;
  Ref<Group> group_;
  double side_;
  bool isAwaitingConfirm_ = false;
  bool isClosing_ = false;
};

}  // namespace vantoro
