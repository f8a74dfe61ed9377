/*
 * Reads a figure from JSON text into bones, slots, skins and clips, and works out how it stands at
 * a given moment of a clip. parse() needs the bones before the slots, which look them up by name,
 * and both before the clips, whose tracks are matched to those two lists by index. poseAt() relies
 * on the same indices, so a clip fits only the lists it was read against.
 */
#include "platform/display/skeletonData.hpp"

#include "platform/core/easing.hpp"
#include "platform/json/json.hpp"

namespace vantoro {
namespace {

template <class Value>
using Keys = std::vector<SkeletonData::Key<Value>>;

Milliseconds readSeconds(const Json& json) {
  return std::chrono::duration<double>(json.numberOr(0));
}

Vec2 readPoint(const Json& json, double fallback) {
  return {json["x"].numberOr(fallback), json["y"].numberOr(fallback)};
}

BonePose readPose(const Json& json) {
  return {readPoint(json, 0),
          json["rotation"].numberOr(0),
          {json["scaleX"].numberOr(1), json["scaleY"].numberOr(1)}};
}

template <class Read>
auto readKeys(const Json& json, Read read) {
  Keys<std::invoke_result_t<Read, const Json&>> keys;
  // The keys stay in the order of the text, with no sorting. firstKeyAfter() stops at the first
  // later key, so the text has to list them by rising time.
  for (const Json& key : json.items()) keys.push_back({readSeconds(key["time"]), read(key)});
  return keys;
}

// Goes through the figure's own bones and slots, not those named in the clip, so that entry i of a
// track list belongs to bone or slot i. Clip entries under other names are passed over.
SkeletonData::Clip readClip(const Json& json, const SkeletonData& data) {
  SkeletonData::Clip clip{readSeconds(json["duration"])};
  for (const auto& bone : data.bones) {
    const Json& keys = json["bones"][bone.name];
    clip.bones.push_back(
        {readKeys(keys["rotate"], [](const Json& key) { return key["angle"].numberOr(0); }),
         readKeys(keys["translate"], [](const Json& key) { return readPoint(key, 0); }),
         readKeys(keys["scale"], [](const Json& key) { return readPoint(key, 1); })});
  }
  for (const auto& slot : data.slots) {
    clip.slots.push_back(readKeys(json["slots"][slot.name]["attachment"],
                                  [](const Json& key) { return key["name"].stringOr(); }));
  }
  return clip;
}

SkeletonData::Skin readSkin(const Json& json) {
  SkeletonData::Skin skin;
  for (const auto& [slot, attachments] : json.members()) {
    for (const auto& [name, attachment] : attachments.members()) {
      skin[{slot, name}] = {attachment["frame"].stringOr(name), readPose(attachment)};
    }
  }
  return skin;
}

template <class Value>
auto firstKeyAfter(const Keys<Value>& keys, Milliseconds time) {
  // A key exactly at the given time counts as reached, because the comparison is strict.
  return std::ranges::find_if(keys, [&](const auto& key) { return key.time > time; });
}

// Holds the first value before the first key and the last value after the last one, and eases in
// between. With keys 0 at 0 s and 90 at 1 s, the value at 0.5 s is 45. The divisor cannot be zero:
// last is not later than the time, and next is.
template <class Value>
Value valueAt(const Keys<Value>& keys, Milliseconds time, Value neutral) {
  if (keys.empty()) return neutral;
  const auto next = firstKeyAfter(keys, time);
  if (next == keys.begin()) return next->value;
  const auto& last = *std::prev(next);
  if (next == keys.end()) return last.value;
  const double share = easing::inOutSine((time - last.time) / (next->time - last.time));
  return last.value + (next->value - last.value) * share;
}

}  // namespace

std::optional<SkeletonData> SkeletonData::parse(std::string_view text) {
  const Json json = Json::parseOrNull(text);
  SkeletonData data;
  const auto boneNamed = [&](const Json& name) -> std::optional<std::size_t> {
    const auto bone = std::ranges::find(data.bones, name.stringOr(), &Bone::name);
    if (bone == data.bones.end()) return std::nullopt;
    return bone - data.bones.begin();
  };
  for (const Json& bone : json["bones"].items()) {
    // The parent is looked up before this bone joins the list, so it can only be an earlier one;
    // any other name leaves the bone without a parent.
    data.bones.push_back({bone["name"].stringOr(), boneNamed(bone["parent"]), readPose(bone)});
  }
  if (data.bones.empty()) return std::nullopt;
  for (const Json& slot : json["slots"].items()) {
    // A slot whose bone is not found hangs on the first bone, which exists because an empty list
    // was turned away above.
    data.slots.push_back({slot["name"].stringOr(), boneNamed(slot["bone"]).value_or(0),
                          slot["attachment"].stringOr()});
  }
  for (const auto& [name, skin] : json["skins"].members()) data.skins[name] = readSkin(skin);
  for (const auto& [name, clip] : json["animations"].members()) {
    data.animations[name] = readClip(clip, data);
  }
  return data;
}

SkeletonData::Pose SkeletonData::poseAt(const Clip* clip, Milliseconds time) const {
  Pose pose;
  for (const Bone& bone : bones) pose.bones.push_back(bone.setUp);
  for (const Slot& slot : slots) pose.attachments.emplace_back(slot.attachment);
  if (!clip) return pose;

  for (std::size_t index = 0; index < bones.size(); ++index) {
    const BoneKeys& keys = clip->bones[index];
    BonePose& bone = pose.bones[index];
    // Keys are relative to the set-up pose. A set-up rotation of 30 with a key of 15 gives 45,
    // while a scale of 2 with a key of 1.5 gives 3.
    bone.rotation += valueAt(keys.rotate, time, 0.0);
    bone.position += valueAt(keys.translate, time, Vec2());
    const Vec2 scale = valueAt(keys.scale, time, Vec2(1, 1));
    bone.scale = {bone.scale.x * scale.x, bone.scale.y * scale.y};
  }
  for (std::size_t index = 0; index < slots.size(); ++index) {
    const auto next = firstKeyAfter(clip->slots[index], time);
    // Attachments switch without blending, and before the first key the set-up one stays, whereas
    // valueAt() would already give the first key's value.
    if (next != clip->slots[index].begin()) pose.attachments[index] = std::prev(next)->value;
  }
  return pose;
}

const SkeletonData::Attachment* SkeletonData::attachment(std::string_view skin, const Slot& slot,
                                                         std::string_view name) const {
  for (const std::string_view skinName : {skin, std::string_view("default")}) {
    const auto candidate = skins.find(skinName);
    // The fallback is decided for each attachment: a skin that exists but lacks this one still
    // leads on to the default.
    if (candidate == skins.end()) continue;
    const auto found = candidate->second.find({slot.name, std::string(name)});
    if (found != candidate->second.end()) return &found->second;
  }
  return nullptr;
}

}  // namespace vantoro
