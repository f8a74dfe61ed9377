#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/time.hpp"
#include "platform/display/affine.hpp"

namespace vantoro {

/// Where a bone lies on its parent, or a picture on its bone.
struct BonePose {
  Vec2 position;
  double rotation = 0;
  Vec2 scale{1, 1};

  Affine transform() const { return Affine::place(position, rotation, scale); }
};

/// A figure of bones with pictures on them, and its animations. docs/display.md gives the format.
struct SkeletonData {
  struct Bone {
    std::string name;
    std::optional<std::size_t> parent;  ///< Always an earlier bone.
    BonePose setUp;
  };
  struct Slot {
    std::string name;
    std::size_t bone = 0;
    std::string attachment;  ///< Empty for none.
  };
  struct Attachment {
    std::string frame;
    BonePose pose;
  };
  /// By the slot's name and the attachment's.
  using Skin = std::map<std::pair<std::string, std::string>, Attachment>;

  template <class Value>
  struct Key {
    Milliseconds time;
    Value value;
  };
  struct BoneKeys {
    std::vector<Key<double>> rotate;
    std::vector<Key<Vec2>> translate;
    std::vector<Key<Vec2>> scale;
  };
  struct Clip {
    Milliseconds duration{};
    std::vector<BoneKeys> bones;                       ///< One for each bone.
    std::vector<std::vector<Key<std::string>>> slots;  ///< One for each slot.
  };

  /// What every bone and slot does at one moment.
  struct Pose {
    std::vector<BonePose> bones;
    std::vector<std::string_view> attachments;  ///< They point into the data.
  };

  /// None for text that describes no bones.
  static std::optional<SkeletonData> parse(std::string_view json);

  /// The set-up pose for a null clip.
  Pose poseAt(const Clip* clip, Milliseconds time) const;
  /// From the skin or else from the skin "default"; null when neither has it.
  const Attachment* attachment(std::string_view skin, const Slot& slot,
                               std::string_view name) const;

  std::vector<Bone> bones;
  std::vector<Slot> slots;  ///< Back to front.
  std::map<std::string, Skin, std::less<>> skins;
  std::map<std::string, Clip, std::less<>> animations;
};

}  // namespace vantoro
