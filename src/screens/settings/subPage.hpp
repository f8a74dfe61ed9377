#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/display/scrollView.hpp"
#include "shared/kinds/language.hpp"

namespace vantoro {

class ShadowText;
struct Context;

/// One of the settings page's three scrolling sheets, with the items that the cursor walks.
class SubPage {
public:
  virtual ~SubPage() = default;

  /// Its button was pressed.
  virtual void refresh() {}
  void setVisible(bool isVisible) const { view_->isVisible = isVisible; }

  const std::vector<Ref<DisplayObject>>& items() const { return items_; }
  /// The item that the cursor is on, from 1.
  int currentIndex() const { return currentIndex_; }
  /// Makes it the current item and scrolls it into view, as little as it takes, together with what
  /// lies between it and the next item. `onDone` may be empty.
  void scrollToItem(int index, std::function<void()> onDone = nullptr);
  void rewind();

protected:
  /// `box` is in the parent's frame.
  SubPage(const Context& context, Group& parent, const Bounds& box, bool showsScrollBar);

  /// Its origin is the top left corner of the sheet.
  Group& content() const { return view_->content(); }
  double width() const { return view_->width; }
  /// An item is a child of content().
  void addItem(Ref<DisplayObject> item) { items_.push_back(std::move(item)); }
  /// Takes it off the sheet. A cursor that was on it steps back to the item before.
  void removeItem(const Ref<DisplayObject>& item);

  /// Makes what is on the sheet small enough to be seen without scrolling.
  void shrinkToFit() const;

  /// `factor` in those languages, whose words are long, and 1 in the others.
  double fontFactor(std::initializer_list<Language> languages, double factor) const;
  /// One line in the regular font, made smaller if it is wider than `room`.
  Ref<ShadowText> addLabel(Group& parent, std::string text, double fontSize, Vec2 position,
                           double anchorX, double room) const;
  /// Draws a labelled plate around the group's origin, in place of what it held. The label keeps
  /// `margin` clear at both ends.
  void drawButton(Group& button, Vec2 size, std::string label, double fontSize,
                  double margin = 30) const;

  const Context& context;

private:
  /// In the frame of content().
  static Bounds boxOf(const DisplayObject& item);

  Owned<ScrollView> view_;
  std::vector<Ref<DisplayObject>> items_;
  int currentIndex_ = 1;
};

}  // namespace vantoro
