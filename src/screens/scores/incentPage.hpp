#pragma once

#include <functional>
#include <vector>

#include "platform/display/group.hpp"
#include "platform/display/scope.hpp"

namespace vantoro {

struct Context;

/// The tall page of seven panels that tells a player who has not logged in through the social
/// network what logging in brings, with a wobbling log-in icon that starts the log-in. On
/// television builds its panels are the cursor's targets, and pressing one starts the log-in too.
///
/// There is one page at a time: build() hands back the page already built, wherever it was put.
class IncentPage {
public:
  /// `logIn` starts the social log-in; the page calls it only for a player who has not logged in
  /// through the social network.
  IncentPage(const Context& context, std::function<void()> logIn);
  ~IncentPage();

  /// Builds the page for that width, its top middle at the origin of `parent`, unless it exists;
  /// either way it moves into `parent`.
  Group& build(Group& parent, double width);
  /// Harmless without a page.
  void remove();
  bool exists() const { return static_cast<bool>(page_); }
  double height() const { return height_; }

  /// The log-in icon, then the panels from the second on.
  const std::vector<Ref<DisplayObject>>& buttons() const { return buttons_; }

private:
  Ref<Group> addPanel(double centreY, double height, const char* phrase, const char* fallback);
  void addFirstPanelDecor(const Ref<Group>& panel, double textWidth);
  void wobble();
  void pressed();

  const Context& context_;
  std::function<void()> logIn_;
  Owned<Group> page_;
  Ref<Group> icon_;
  std::vector<Ref<DisplayObject>> buttons_;
  double width_ = 0;
  double height_ = 0;
  Scope scope_;  // The wobble's timers.
};

}  // namespace vantoro
