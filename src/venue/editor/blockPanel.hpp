#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/display/group.hpp"
#include "platform/display/scope.hpp"
#include "venue/editor/panelValues.hpp"

namespace vantoro {

class ScrollView;
class TextField;
struct Context;

/// The side panel in which one block is edited: its rows, the seats of each row, its difficulty,
/// rotation and section, with OK, Copy, Flip and Delete. It edits its own copy of the values; only
/// OK writes them into the block. With many rows its column scrolls, so that the buttons can always
/// be reached. It covers the right part of the screen and keeps touches from what lies beneath.
class BlockPanel {
public:
  struct Actions {
    std::function<void(const PanelValues&)> ok;
    std::function<void(int block)> copy;
    std::function<void(int block)> flip;
    std::function<void(int block)> remove;
  };

  /// The panel stands at the right edge, from `top` (below the toolbar) to the foot of the screen.
  BlockPanel(const Context& context, Group& parent, double top, Actions actions);
  ~BlockPanel();

  bool isShown() const { return isShown_; }
  /// Shows the values of a block that was tapped.
  void show(const PanelValues& values);
  /// Writes nothing into the block.
  void hide();

  const PanelValues& values() const { return values_; }
  bool canSave() const { return values_.canSave(); }

private:
  struct Line {
    PanelField field;
    int row = 0;
    std::string label;
    double fieldWidth;
    std::string text;
  };

  void build();
  std::vector<Line> lines() const;
  void addLine(const Line& line, double y);
  void addButtons(double y);
  void endEditing(PanelField field, int row, TextField& input, const std::string& before);

  const Context& context_;
  Group& parent_;
  double top_;
  Actions actions_;
  PanelValues values_;
  bool isShown_ = false;
  Owned<Group> group_;
  Ref<ScrollView> column_;
  Scope scope_;
};

}  // namespace vantoro
