/*
 * Translates key names into remote keys and keeps the state from which the navigators read their
 * moves. Presses and releases may come at any time between frames; beginFrame() gathers them for
 * the frame. A navigator then asks mayMove() and a direction, and reports with moved() that it has
 * used them, which frees the place for the next press.
 */
#include "overlay/cursor/remoteKeys.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace vantoro {
namespace {

using Key = RemoteKey;

struct KeyNames {
  Key key;
  std::array<std::string_view, 6> names;
};

constexpr std::array<KeyNames, 10> remoteKeyMap{{
    {Key::up, {"up", "8", "numPad8"}},
    {Key::down, {"down", "2", "numPad2"}},
    {Key::left, {"left", "4", "numPad4"}},
    {Key::right, {"right", "6", "numPad6"}},
    {Key::center, {"center", "5", "numPad5", "buttonA", "a", "enter"}},
    {Key::mediaRewind, {"mediaRewind", "7", "numPad7"}},
    {Key::mediaFastForward, {"mediaFastForward", "9", "numPad9", "buttonX"}},
    {Key::mediaPlayPause, {"3", "numPad3"}},
    {Key::menu, {"menu", "mediaPlayPause", "1", "numPad1", "buttonY"}},
    {Key::back, {"back", "b", "buttonB"}},
}};

struct DebugKeyNames {
  Key key;
  std::string_view name;
  std::string_view inSimulator;
};

constexpr std::array<DebugKeyNames, 4> debugKeyMap{{
    {Key::leftJoystickButton, "leftJoystickButton", "l"},
    {Key::rightJoystickButton, "rightJoystickButton", "r"},
    {Key::leftShoulderButton1, "leftShoulderButton1", "z"},
    {Key::rightShoulderButton1, "rightShoulderButton1", "x"},
}};

constexpr int framesToTakeAPress = 2;

}  // namespace

std::optional<RemoteKey> remoteKeyOf(std::string_view keyName, RemoteBuild build) {
  // Rows of remoteKeyMap with fewer than six names are filled up with empty ones, so an empty name
  // would be found in the first row and count as up.
  if (keyName.empty()) return {};
  if (build.isDebug) {
    // Has to come before the map, which takes the same name for the menu key.
    if (build.isFireTvStick && keyName == "mediaPlayPause") return Key::mediaPlayPause;
    for (const auto& [key, name, inSimulator] : debugKeyMap) {
      if (keyName == name || (build.isSimulator && keyName == inSimulator)) return key;
    }
  }
  for (const auto& [key, names] : remoteKeyMap) {
    if (std::ranges::find(names, keyName) != names.end()) return key;
  }
  return {};
}

bool RemoteKeys::press(RemoteKey key) {
  if (!down_.insert(key).second) return false;
  pressedSinceFrame_.insert(key);
  if (isArrow(key)) presses_.push_back({key});
  return true;
}

bool RemoteKeys::release(RemoteKey key) {
  return down_.erase(key) > 0;
}

bool RemoteKeys::isArrowDown() const {
  return std::ranges::any_of(down_, isArrow);
}

void RemoteKeys::beginFrame(Milliseconds dt) {
  // A key pressed and released since the last frame is no longer in down_, but is still in this
  // set, and so counts as held for this one frame.
  held_ = std::exchange(pressedSinceFrame_, {});
  held_.insert(down_.begin(), down_.end());
  countdown_ = std::max<Milliseconds>(countdown_ - dt, 0ms);
  // The second frame lets a mode that hands over to another pass the press on to it.
  if (!presses_.empty() && presses_.front().framesOffered == framesToTakeAPress) {
    presses_.pop_front();
  }
  if (!presses_.empty()) ++presses_.front().framesOffered;
}

int RemoteKeys::axis(RemoteKey less, RemoteKey more) const {
  // A waiting press hides the held arrows on both axes: with left waiting and down held,
  // vertical() gives 0 until the press is taken or dropped.
  if (!presses_.empty()) {
    const RemoteKey pressed = presses_.front().key;
    return pressed == less ? -1 : pressed == more ? 1 : 0;
  }
  return isDown(less) ? -1 : isDown(more) ? 1 : 0;
}

int RemoteKeys::vertical() const {
  return axis(Key::up, Key::down);
}

int RemoteKeys::horizontal() const {
  return axis(Key::left, Key::right);
}

int RemoteKeys::pressedVertical() const {
  return presses_.empty() ? 0 : vertical();
}

void RemoteKeys::moved(Milliseconds interval) {
  // Only the oldest press goes. Others in line keep mayMove() true in spite of the countdown.
  if (!presses_.empty()) presses_.pop_front();
  countdown_ = interval;
}

}  // namespace vantoro
