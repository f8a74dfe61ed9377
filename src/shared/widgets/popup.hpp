#pragma once

#include <functional>
#include <string>

#include "platform/display/group.hpp"
#include "platform/display/scope.hpp"
#include "shared/state/cursorLink.hpp"

namespace vantoro {

struct Context;

/// What every pop-up does alike: it blocks the screen behind it, slides in from the left and out to
/// the right, answers the back key, lays itself out again when the device turns, and hands its
/// buttons to the remote control's cursor. Once it is closing it takes no more input.
///
///     popup_.open({.name = "seatLock", .layOut = [this](Group& content) {
///       const PopupBGClass background(context_, content);
///       const auto cancel = newPopupButton(context_, content, {...});
///       popup_.closeOnPress(*cancel);
///       popup_.setMiscOptions({.buttons = {cancel}});
///     }});
///
/// Keep one as a member, declared after what its callbacks use; it can be opened again and again.
class Popup {
public:
  enum class BackSlot { none, pressPopupBackKey, backButtonFunction, both };
  enum class OnTurn { rebuild, rebuildAndSlide, nothing };

  struct Options {
    std::string name;   ///< Of the outer group.
    Ref<Group> parent;  ///< By default the stage's root.
    double dim = 0;     ///< The opacity of the black backdrop; at 0 it only blocks touches.
    Milliseconds dimTime{};
    bool dimLeavesFirst = false;   ///< It clears as the slide-out starts, not when that ends.
    bool dimFadesOut = false;      ///< It clears little by little during the slide-out.
    bool entersFromRight = false;  ///< For one that joins something come in from the left.
    BackSlot backSlot = BackSlot::pressPopupBackKey;
    OnTurn onTurn = OnTurn::rebuild;
    bool soundOnOpen = true;
    bool soundOnClose = true;
    double slideVolume = 0.1;

    /// Fills the empty group, in screen coordinates. Called on opening and after every turn.
    std::function<void(Group& content)> layOut;
    std::function<void()> onShown;     ///< In place: after the slide, or at once after a rebuild.
    std::function<void()> onBack;      ///< By default the press feedback and close().
    std::function<void()> onBackdrop;  ///< A press beside the panel; by default nothing.
    std::function<void()> onClosing;   ///< The slide-out starts.
    std::function<void()> onClosed;    ///< All is gone. It may open again or destroy the owner.
  };

  explicit Popup(const Context& context);
  /// Leaves the cursor alone, as the whole game may be ending: dismiss() one that goes early.
  ~Popup();

  /// False, and nothing happens, while it is showing.
  bool open(Options options);
  /// Slides out. False, and nothing happens, when it is not open.
  bool close();
  /// Goes at once, calling neither `onClosing` nor `onClosed`.
  void dismiss();
  /// Empties the content and lays it out again in place.
  void rebuild();

  /// From open() until the slide-out has ended.
  bool isShowing() const { return state_ != State::hidden; }
  /// Showing and not yet closing.
  bool isOpen() const { return state_ == State::slidingIn || state_ == State::shown; }
  bool isClosing() const { return state_ == State::closing; }

  /// Calls `action`, with the press feedback, on a touch or the remote's press while open.
  void onPress(DisplayObject& button, std::function<void()> action);
  /// The same, but closes first, so that it acts once.
  void closeOnPress(DisplayObject& button, std::function<void()> action = nullptr);

  /// Hands buttons to the cursor until the pop-up closes. While it slides in, the delay defaults to
  /// the time of the slide.
  void setMiscOptions(MiscOptions options);

  /// For the timers and transitions of one layout: they end when it is rebuilt or gone.
  Scope& layoutScope() { return layoutScope_; }
  /// Empty while hidden.
  const Ref<Group>& group() const { return root_.ref(); }
  const Ref<Group>& content() const { return content_; }
  const Ref<Rect>& backdrop() const { return backdrop_; }

private:
  enum class State { hidden, slidingIn, shown, closing };

  Ref<Rect> addCover();
  void addBackdrop();
  void layOut();
  void slideIn();
  void turn();
  void takeBackKey();
  void releaseBackKey();
  void releaseInput();
  void playSlide() const;

  const Context& context_;
  Options options_;
  State state_ = State::hidden;
  bool holdsCursor_ = false;
  Owned<Group> root_;
  Ref<Rect> backdrop_;
  Ref<Group> content_;
  Task slide_;
  Scope layoutScope_;
  Scope scope_;
};

}  // namespace vantoro
