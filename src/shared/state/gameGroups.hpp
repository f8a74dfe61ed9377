#pragma once

#include <memory>

#include "platform/display/ref.hpp"

namespace vantoro {

/// Where the venue leaves its camera group, the one that pans and zooms, for the folders below it.
/// Both slots are empty before the first build.
class GameGroups {
public:
  void setGameGroup(const Ref<Group>& group) { gameGroup_ = group; }
  Ref<Group> getGameGroup() const { return gameGroup_.lock(); }

  void setMainGameGroup(const Ref<Group>& group) { mainGameGroup_ = group; }
  Ref<Group> getMainGameGroup() const { return mainGameGroup_.lock(); }

private:
  std::weak_ptr<Group> gameGroup_;
  std::weak_ptr<Group> mainGameGroup_;
};

}  // namespace vantoro
