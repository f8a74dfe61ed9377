#pragma once

#include <functional>
#include <vector>

#include "platform/display/group.hpp"
#include "venue/crowd/breathing.hpp"

namespace vantoro {

class Json;
struct Context;

inline constexpr const char* sceneryFile = "sceneryCharacters.json";

/// Where one member of the staff stands.
struct SceneryPlacement {
  int frame = 1;  ///< The kind, among `sceneryCharacters` of the theme.
  Vec2 position;
  double scale = 1;  ///< Across; below 0 mirrors the figure.
  int index = 0;
};

/// Skips the entries that have no position.
std::vector<SceneryPlacement> readScenery(const Json& document);

/// A member of the staff, who stands in an aisle, breathes and blinks. The theme must have kinds.
class SceneryCharacter {
public:
  /// The keys that the editor's user holds.
  struct EditKeys {
    bool fHeld = false;  ///< A tap mirrors the figure, and does not change its kind.
    bool xHeld = false;  ///< A drag leaves x as it is.
    bool yHeld = false;
  };

  SceneryCharacter(const Context& context, Group& parent, const SceneryPlacement& placement);

  void animate(const Breathing& breathing, Milliseconds delta);

  /// For the editor: a drag moves the figure, and a tap gives it the next kind or, with `fHeld`,
  /// mirrors it. Each change that they make is reported.
  void makeEditable(std::function<EditKeys()> keys,
                    std::function<void(const SceneryPlacement&)> onChange);

private:
  void show();
  bool drag(const TouchEvent& event, const EditKeys& keys);
  void changeLook(const EditKeys& keys);

  const Context& context_;
  SceneryPlacement placement_;
  Blink blink_;
  Owned<Group> group_;
  Ref<Image> person_;
  Ref<Image> eyes_;
  Vec2 dragStart_;
  std::function<void(const SceneryPlacement&)> onChange_;
};

}  // namespace vantoro
