#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "overlay/base/menuTabs.hpp"
#include "overlay/cursor/cursorMode.hpp"
#include "overlay/cursor/cursorModules.hpp"
#include "overlay/cursor/questionNavigator.hpp"
#include "overlay/cursor/remoteInput.hpp"
#include "shared/state/cursorLink.hpp"

namespace vantoro {

class KeyHints;
class PopupRow;
struct KeyEvent;
struct SeatRecord;

/// The hand that a television's remote control or game pad moves from item to item; the centre key
/// presses what it points at through that item's own handler. It works in one CursorMode at a time,
/// unless a pop-up has handed over its buttons.
///
/// A cursor exists from create() to remove(). Without one, as on every other device, the calls that
/// concern it do nothing. The venue's group is in `gameGroups` of the context.
class MouseCursor final : public PopupCursor {
public:
  enum class GameButton { center, rewind, forward, play };
  static constexpr Milliseconds fadeTime = 200ms;

  explicit MouseCursor(const CursorModules& game);
  ~MouseCursor() override;

  /// Makes the cursor, transparent, on a seat of the venue. Does nothing while there is one.
  void create(const SeatRecord& seat);
  /// The same on a screen that has only a row of buttons.
  void create(Vec2 position);
  /// A pop-up's row stays for the next cursor; the venue's handlers go.
  void remove();
  bool cursorExists() const { return cursor_ != nullptr; }
  Ref<DisplayObject> getCursor() const;
  void setAlpha(double alpha, Milliseconds time = fadeTime);
  /// Takes the hand and the key hints off the screen at once, as a still of it is to be taken.
  void hideForStill();
  /// The corner of the screen that the key hints take, on a television.
  std::optional<Bounds> keyHintArea() const;

  bool getButtonPressed(RemoteKey key) const { return input_.keys.isHeld(key); }
  std::optional<CursorMode> getMode() const;
  /// The page of the blind that the cursor is in.
  std::optional<TabKind> getPageName() const;

  // Pop-ups.

  void setMiscOptions(std::optional<MiscOptions> options) override;
  void backToGame() override;

  // The venue.

  /// The number of the seat that it is on, and of the one that it was on when last removed.
  std::optional<int> getCurrentSeat() const;
  std::optional<int> getLastSeat() const { return lastSeat_; }
  /// The seat whose block the venue is to keep in its close-up: the focused one, while the cursor
  /// steers the venue and it is zoomed in. The cursor then moves only its hand.
  std::optional<int> getFramedSeat() const;
  void forceSeatPosition(int block, int row, int col);
  /// Where a new player starts.
  void forceFirstSeat() { forceSeatPosition(1, 3, 2); }
  void setBillBoards(const std::vector<Ref<Image>>& panels);
  void setGallerySigns(const std::vector<Ref<Image>>& signs);
  /// The handler is given the point on the screen that has the focus. Guard it.
  void setButtonCallback(GameButton button, std::function<void(Vec2)> handler);

  // Questions.

  QuestionNavigator question;
  /// The question has closed, and the cursor may move about the venue again.
  void resetAnswer() { hasVenueFocus_ = true; }

  /// The back key, when the cursor has no use for it.
  Signal<> backPressed;

private:
  struct Cursor;

  void hear(const KeyEvent& event);
  void act(RemoteKey key);
  void pressCenter();
  void pressMenu();
  void pressBack();
  void callHandler(GameButton button);

  void takeRow(const PopupRow& row);
  /// Turns the hand as the row asks for the button it points at.
  void mirrorHandFor(const PopupRow& row);
  /// A row is in force or on its way.
  bool hasRow() const { return row_ || pendingRow_.isActive(); }
  /// The first start-up, the host or a block's pop-up has the screen.
  bool isKeptOut() const;
  bool isInVenue() const;
  bool isSteeringVenue() const;
  /// The hand and the venue follow the focus.
  bool isFollowingVenue() const;

  void step(Milliseconds dt);
  void navigate(Milliseconds dt);
  void moveHand();
  void updateHints();

  CursorModules game_;
  RemoteInput input_;
  std::unique_ptr<Cursor> cursor_;
  std::unique_ptr<PopupRow> row_;
  std::unique_ptr<KeyHints> hints_;
  std::map<GameButton, std::function<void(Vec2)>> handlers_;
  std::optional<int> lastSeat_;
  bool hasVenueFocus_ = true;
  Task pendingRow_;
  Task bubbleLock_;
  Scope scope_;
};

}  // namespace vantoro
