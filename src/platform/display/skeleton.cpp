/*
 * Plays looping animations on a skeleton and works out where each picture of it goes. play()
 * chooses a clip, advance() moves its time on, and pose() derives the bones from that time, mixing
 * in the previous pose during a fade. pieces() builds on pose() to place the sheet's frames, and
 * localBounds() on pieces(). Nothing derived is cached, so each call to these computes the figure
 * afresh.
 */
#include "platform/display/skeleton.hpp"

#include "platform/core/log.hpp"
#include "platform/display/displayVisitor.hpp"
#include "platform/display/stage.hpp"
#include "platform/files/files.hpp"

namespace vantoro {
namespace {

BonePose blend(const BonePose& from, const BonePose& to, double share) {
  return {from.position + (to.position - from.position) * share,
          std::lerp(from.rotation, to.rotation, share),
          from.scale + (to.scale - from.scale) * share};
}

}  // namespace

Skeleton::Skeleton(Stage& stage, const Options& options)
    : DisplayObject(stage), sheet_(stage.loadSheet(options.sheet)), skin_(options.skin) {
  setPosition(options.position);
  const auto text = stage.files().read(options.file, Directory::resources);
  if (auto data = SkeletonData::parse(text.value_or(""))) {
    data_ = std::move(*data);
  } else {
    stage.log().missingContent("skeleton", options.file);
  }
}

void Skeleton::setMix(std::string_view from, std::string_view to, Milliseconds time) {
  mixes_[{std::string(from), std::string(to)}] = time;
}

void Skeleton::play(std::string_view animation) {
  const auto clip = data_.animations.find(animation);
  if (clip == data_.animations.end()) {
    stage().log().missingContent("animation", animation);
    return stop();
  }
  const auto mix = mixes_.find({animation_, clip->first});
  // Taken before the clip and time change, since pose() reads both. When a fade is still running,
  // the new one starts from the mixed pose, without a jump.
  fadeFrom_ = pose().bones;
  // A pair without a mix switches at once, as the elapsed time is never below zero.
  fadeTime_ = mix == mixes_.end() ? 0ms : mix->second;
  animation_ = clip->first;
  // Points into data_, so data_ must not be replaced while a clip plays.
  clip_ = &clip->second;
  elapsed_ = 0ms;
}

void Skeleton::stop() {
  animation_.clear();
  clip_ = nullptr;
}

void Skeleton::advance(Milliseconds delta) {
  if (!clip_) return;
  // The tolerance counts a loop whose end was missed by a rounding error. With a clip of 1000 ms,
  // a step from 990 to 1010 takes the count from 0 to 1.
  const auto loopsDone = [&] { return std::floor((elapsed_ + timeTolerance) / clip_->duration); };
  const double loopsBefore = loopsDone();
  elapsed_ += delta;
  // The callback is copied, since it may replace itself or remove the figure.
  if (onLoopComplete_ && loopsDone() > loopsBefore) std::function(onLoopComplete_).operator()();
}

SkeletonData::Pose Skeleton::pose() const {
  if (!clip_) return data_.poseAt(nullptr, 0ms);
  const double duration = clip_->duration.count();
  // Wraps the time into the clip: 2300 ms in a clip of 1000 ms is 300 ms. A clip without length
  // stays at 0, since a remainder by zero is not a number.
  const Milliseconds time(duration > 0 ? std::fmod(elapsed_.count(), duration) : 0);
  SkeletonData::Pose result = data_.poseAt(clip_, time);
  if (elapsed_ < fadeTime_) {
    for (std::size_t index = 0; index < result.bones.size(); ++index) {
      // 50 ms into a fade of 200 ms, the bones are a quarter of the way to the new clip.
      // Attachments are not mixed; they come from the new clip at once.
      result.bones[index] = blend(fadeFrom_[index], result.bones[index], elapsed_ / fadeTime_);
    }
  }
  return result;
}

std::vector<Skeleton::Piece> Skeleton::pieces() const {
  const SkeletonData::Pose now = pose();
  std::vector<Affine> bones;
  for (std::size_t index = 0; index < data_.bones.size(); ++index) {
    const Affine own = now.bones[index].transform();
    const auto parent = data_.bones[index].parent;
    // A parent must stand before its children in data_.bones, because its finished transform is
    // read here.
    bones.push_back(parent ? bones[*parent] * own : own);
  }
  std::vector<Piece> result;
  for (std::size_t index = 0; index < data_.slots.size(); ++index) {
    const SkeletonData::Slot& slot = data_.slots[index];
    // A slot that shows nothing under this skin adds no piece, so the result may be shorter than
    // the slots; it keeps their order.
    if (const auto* attachment = data_.attachment(skin_, slot, now.attachments[index])) {
      result.push_back(
          {sheet_->frame(attachment->frame), bones[slot.bone] * attachment->pose.transform()});
    }
  }
  return result;
}

Bounds Skeleton::localBounds() const {
  std::optional<Bounds> all;
  for (const Piece& piece : pieces()) {
    const Bounds box = piece.transform(Bounds::around({}, piece.frame.size()));
    // The first box is taken as it is; uniting it with an empty one could stretch the bounds to
    // the origin.
    all = all ? all->unitedWith(box) : box;
  }
  return all.value_or(Bounds());
}

void Skeleton::retire() {
  DisplayObject::retire();
  // Frees what the callback captured. One that is running in advance() goes on in its copy.
  onLoopComplete_ = nullptr;
}

void Skeleton::accept(DisplayVisitor& visitor) const {
  visitor.visit(*this);
}

}  // namespace vantoro
