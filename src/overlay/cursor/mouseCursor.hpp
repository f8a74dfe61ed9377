#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/core/geometry.hpp"
#include "platform/display/ref.hpp"

namespace vantoro {

struct SeatRecord;
enum class RemoteKey { center };

// PENDING(host): this is only what the venue calls. There is never a cursor.

/// The remote control's focus cursor. The venue's group is in `gameGroups` of the context.
class MouseCursor {
public:
  enum class GameButton { center, rewind, forward, play };

  void create(const SeatRecord& /*seat*/) {}
  void remove() {}
  bool getButtonPressed(RemoteKey /*key*/) const { return false; }
  void forceFirstSeat() {}
  struct Focus {
    int currentAnswer = 0;
  };
  void setQuestionFocus(Focus /*focus*/) {}
  void setMiscOptions(std::optional<int> /*options*/) {}
  bool cursorExists() const { return false; }
  Ref<DisplayObject> getCursor() const { return nullptr; }
  /// The number of the seat that it was on when it was last removed.
  std::optional<int> getLastSeat() const { return {}; }
  void forceSeatPosition(int /*block*/, int /*row*/, int /*col*/) {}
  void setAlpha(double /*alpha*/) {}
  void setBillBoards(const std::vector<Ref<Image>>& /*panels*/) {}
  void setGallerySigns(const std::vector<Ref<Image>>& /*signs*/) {}
  /// The handler is given the cursor's position.
  void setButtonCallback(GameButton /*button*/, const std::function<void(Vec2)>& /*handler*/) {}
};

}  // namespace vantoro
