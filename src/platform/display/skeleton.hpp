#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/image.hpp"
#include "platform/display/skeletonData.hpp"

namespace vantoro {

/// An animated figure, with its root bone at the object's position. It loops one animation at a
/// time, and moves only when advance() is called.
class Skeleton : public DisplayObject {
public:
  struct Options {
    /// A resource. One that cannot be read is logged as missing content, and draws nothing.
    std::string file;
    std::string sheet;  ///< The picture of the sheet that holds its frames.
    std::string skin;   ///< What this skin lacks comes from the default one.
    Vec2 position;
  };
  /// A picture of the figure, with the map from the frame's middle to the object's own frame.
  struct Piece {
    SheetFrame frame;
    Affine transform;
  };

  Skeleton(Stage& stage, const Options& options);

  void setSkin(std::string skin) { skin_ = std::move(skin); }
  /// How long one animation takes to fade into another; by default no time.
  void setMix(std::string_view from, std::string_view to, Milliseconds time);

  /// Loops an animation from its start. An unknown one is logged as missing content, and stops it.
  void play(std::string_view animation);
  /// Goes back to the set-up pose.
  void stop();
  /// Empty when none is playing.
  const std::string& animation() const { return animation_; }
  void advance(Milliseconds delta);
  /// Called from advance() whenever the animation has come to its end. It may call play().
  void onLoopComplete(std::function<void()> callback) { onLoopComplete_ = std::move(callback); }

  /// Back to front, as the figure stands now.
  std::vector<Piece> pieces() const;

  Bounds localBounds() const override;
  void accept(DisplayVisitor& visitor) const override;

protected:
  void retire() override;

private:
  SkeletonData::Pose pose() const;

  SkeletonData data_;
  std::shared_ptr<const ImageSheet> sheet_;
  std::string skin_;
  std::map<std::pair<std::string, std::string>, Milliseconds> mixes_;
  std::function<void()> onLoopComplete_;

  std::string animation_;
  const SkeletonData::Clip* clip_ = nullptr;
  Milliseconds elapsed_{};
  // A fade starts from the bones as they stood, so one that cuts into another does not jump.
  std::vector<BonePose> fadeFrom_;
  Milliseconds fadeTime_{};
};

}  // namespace vantoro
