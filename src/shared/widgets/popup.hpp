#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/core/easing.hpp"
#include "platform/display/group.hpp"
#include "platform/display/paint.hpp"
#include "platform/display/scope.hpp"
#include "platform/display/touch.hpp"
#include "shared/state/cursorLink.hpp"

namespace vantoro {

enum class Cover;
struct Context;

/// How a pop-up's content comes in or goes out; by default on the slide times and easings of the
/// config. One of no time shows the content in place at once.
struct PopupSlide {
  /// Where it comes from or goes to, in screen widths from its place: -1 is off the left edge, 1
  /// off the right, and 0 leaves it in place.
  double by = 0;
  std::optional<Milliseconds> time;
  std::optional<Easing> easing;
  bool fades = false;  ///< Its opacity comes up from 0, or goes down to it, on the same timing.
};

/// What every pop-up does alike: it blocks the screen behind it, slides in from the left and out to
/// the right, answers the back key, lays itself out again when the device turns, and hands its
/// buttons to the remote control's cursor. Once it is closing it takes no more input. Each of these
/// can be changed through its Options, and a pop-up that claims a cover holds it while it shows.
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
  enum class OnTurn {
    rebuild,
    /// Builds the content again and slides it in as on opening, with the same sound.
    rebuildAndSlide,
    /// Keeps the content, which `onTurned` fits to the new measures itself.
    layOutInPlace,
    /// The same, once the slide-in has been brought to its end at once.
    arriveAndLayOutInPlace,
    /// Keeps the content and moves it with the centre of the screen, as a half-filled form needs.
    recentre,
    nothing,
  };

  struct Options {
    std::string name;   ///< Of the outer group.
    Ref<Group> parent;  ///< By default the stage's root.
    /// The opacity of the dim, by default the black backdrop; at 0 it only blocks touches.
    double dim = 0;
    Milliseconds dimTime{};
    bool dimLeavesFirst = false;  ///< It clears as the slide-out starts, not when that ends.
    bool dimFadesOut = false;     ///< It clears little by little during the slide-out.
    /// How long the dim takes to clear when it fades out; by default as long as the slide-out.
    std::optional<Milliseconds> dimOutTime;
    Easing dimEasing = easing::outSine;  ///< Of the dim coming up.
    Color dimColor = Color::black();     ///< What `dim` makes see-through.
    Fill dimFill;                        ///< Tinted by `dimColor`.
    /// Where the dim lies when it covers only part of the screen: it fits the dim on opening and
    /// after every turn. The whole screen stays blocked, by a clear backdrop beneath it.
    std::function<void(Rect& dim)> placeDim;
    /// Someone else's dim, such as the venue's, that is faded in and out in place of the backdrop;
    /// its owner keeps it in place. It is left as it is on opening without a `dimTime`, and its
    /// fades run on after the pop-up has gone, for as long as this object lives.
    Ref<Rect> dimmer;
    BackSlot backSlot = BackSlot::pressPopupBackKey;
    /// While it is open, an empty `backButtonFunction` is filled with a handler that does nothing,
    /// so that the key reaches nothing beneath that has none; one that has keeps it for afterwards.
    bool holdsEmptyBackButton = false;
    OnTurn onTurn = OnTurn::rebuild;
    PopupSlide slideIn{.by = -1};
    PopupSlide slideOut{.by = 1};
    /// What the showing gate hears of it, from open() to the end of the slide-out (or of the
    /// blocker that it keeps).
    std::optional<Cover> claim;
    bool claimEndsOnClose = false;  ///< The claim ends as the slide-out begins.
    /// After the slide-out it stays as it is, out of sight, blocking the screen and holding its
    /// claim and the back key, until dismiss() or its end: for a step of a series that leaves no
    /// gap for a touch.
    bool keepsBlocker = false;
    bool soundOnOpen = true;
    bool soundOnClose = true;
    double slideVolume = 0.1;

    /// Fills the empty group, in screen coordinates. Called on opening and after a turn that
    /// rebuilds.
    std::function<void(Group& content)> layOut;
    std::function<void()> onShown;     ///< In place: after the slide, or at once after a rebuild.
    std::function<void()> onTurned;    ///< Laying out in place, after every turn.
    std::function<void()> onBack;      ///< By default the press feedback and close().
    std::function<void()> onBackdrop;  ///< A press beside the panel; by default nothing.
    /// Every phase of a touch beside the panel, for a pop-up that acts on a press and hold.
    std::function<void(TouchPhase)> onBackdropTouch;
    std::function<void()> onClosing;  ///< The slide-out starts.
    std::function<void()> onClosed;   ///< All is gone. It may open again or destroy the owner.
  };

  explicit Popup(const Context& context);
  /// Leaves the cursor alone, as the whole game may be ending: dismiss() one that goes early.
  ~Popup();

  /// False, and nothing happens, while it is showing.
  bool open(Options options);
  /// Slides out. False, and nothing happens, when it is not open.
  bool close();
  /// The same, the way `out` says, for one whose way out is known only as it goes.
  bool close(const PopupSlide& out);
  /// Goes at once, calling neither `onClosing` nor `onClosed`.
  void dismiss();
  /// Empties the content and lays it out again in place.
  void rebuild();
  /// Brings the slide-in to its end at once, as a pop-up that refits itself after a turn may want.
  void arrive();
  /// Takes the back key while open: in `slot`, with `onBack` for its handler, or again, for when
  /// a pop-up that lay over this one has left its slot empty.
  void takeBackKey(BackSlot slot, std::function<void()> onBack);
  void takeBackKey();

  /// From open() until the slide-out has ended, or with `keepsBlocker` until it is dismissed.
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
  /// Hands the cursor back to the game before the pop-up closes, as a panel does once its one
  /// button has been pressed. Closing does it anyway.
  void releaseCursor();

  /// For the timers and transitions of one layout: they end when it is rebuilt or gone.
  Scope& layoutScope() { return layoutScope_; }
  /// Empty while hidden.
  const Ref<Group>& group() const { return root_.ref(); }
  const Ref<Group>& content() const { return content_; }
  const Ref<Rect>& backdrop() const { return backdrop_; }
  /// The backdrop itself, unless `placeDim` has given the dim a place of its own.
  const Ref<Rect>& dim() const { return dim_; }

private:
  enum class State { hidden, slidingIn, shown, closing };

  Ref<Rect> addCover();
  void addBackdrop();
  void fillDim();
  void layOut();
  void slideIn();
  /// Fades the content to `alpha` on the slide's timing, if the slide fades.
  void fade(const PopupSlide& slide, double alpha, const Timing& timing);
  void turn();
  void recentre();
  void setBackKey();
  void releaseBackKey();
  void releaseInput();
  void playSlide() const;

  const Context& context_;
  Options options_;
  State state_ = State::hidden;
  bool holdsCursor_ = false;
  Owned<Group> root_;
  Ref<Rect> backdrop_;
  Ref<Rect> dim_;
  Ref<Group> content_;
  Vec2 laidOutCentre_;
  Task claim_;
  Task slide_;
  Task fade_;
  Scope layoutScope_;
  Scope dimScope_;  ///< The fades of a borrowed dim, which outlast the pop-up.
  Scope scope_;
};

}  // namespace vantoro
