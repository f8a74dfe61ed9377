/*
 * Drives the game by touch, keys and alerts, and reads back what is on the screen. Lookups start
 * from shownObjects, which walks the stage from back to front and leaves out what is hidden,
 * transparent or outside the visible part; labels are then matched against names, texts and
 * pictures. Input methods pass events to the platform and run frames, so the game has had time to
 * react when they return. Drawing needs enableDrawing first; its context is kept across a restart,
 * while the renderer is made anew.
 */
#include "support/screenDriver.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "platform/alerts/alerts.hpp"
#include "platform/core/deliveries.hpp"
#include "platform/files/files.hpp"
#include "platform/input/input.hpp"
#include "platform/render/offscreenContext.hpp"
#include "platform/render/renderer.hpp"

namespace vantoro {
namespace {

using Objects = std::vector<Ref<DisplayObject>>;

/// Something that never comes to rest, such as a pulsing button, is waited for only this long.
constexpr Milliseconds longestSettling = 2s;

// Bounds that do not meet give a result whose minimum exceeds its maximum, so callers check for an
// overlap first where that matters.
Bounds commonPart(const Bounds& a, const Bounds& b) {
  return {std::max(a.xMin, b.xMin), std::max(a.yMin, b.yMin), std::min(a.xMax, b.xMax),
          std::min(a.yMax, b.yMax)};
}

/// Where the object lies on the screen, through the view of its group.
Bounds boundsIn(const DisplayObject& object, const Affine& view) {
  // An object without bounds counts as a point at its own origin.
  return object.boundsThrough(view).value_or(Bounds::around(view.origin, {}));
}

/// Gives whether anything of the group is within `window`. Each view is made from its group's, as
/// the walk goes down, rather than from the root for every object again.
bool collectShown(const Group& group, const Affine& groupView, const Bounds& window,
                  Objects& found) {
  // Remembered to tell at the end whether this group added anything, as `found` is shared by the
  // whole walk.
  const std::size_t countBefore = found.size();
  for (const Ref<DisplayObject>& child : group.children()) {
    // Skipping a group here skips everything inside it too.
    if (!child->isVisible || child->alpha <= 0) continue;
    const Affine view = groupView * child->transform();
    const auto* inner = dynamic_cast<const Group*>(child.get());
    if (!inner) {
      if (boundsIn(*child, view).overlaps(window)) found.push_back(child);
      continue;
    }
    // Only a Container cuts off its children. Other groups pass the window on unchanged, so a
    // child may show even where it lies far from its siblings.
    const bool clips = dynamic_cast<const Container*>(inner) != nullptr;
    const std::optional<Bounds> clip = clips ? std::optional(boundsIn(*inner, view)) : std::nullopt;
    if (clip && !clip->overlaps(window)) continue;
    // The group goes in ahead of its children to keep the order back to front. If none of them
    // shows, it is still the last entry, and `pop_back` removes just that.
    found.push_back(child);
    if (!collectShown(*inner, view, clip ? commonPart(window, *clip) : window, found)) {
      found.pop_back();
    }
  }
  return found.size() > countBefore;
}

// A text matches only as a whole. A picture `ui/next.png` matches as `ui/next.png`, `next.png` or
// `next`, but not as `nex`.
bool hasLabel(const DisplayObject& object, std::string_view label) {
  if (object.name == label) return true;
  if (const auto* text = dynamic_cast<const Text*>(&object)) return text->text() == label;
  const auto* image = dynamic_cast<const Image*>(&object);
  // The substring test is a quick way out that spares building a path for most pictures.
  if (!image || image->pictureName().find(label) == std::string_view::npos) return false;
  const std::filesystem::path picture(image->pictureName());
  return picture == label || picture.filename() == label || picture.stem() == label;
}

}  // namespace

ScreenDriver::ScreenDriver(TestOptions testOptions) : TestPlatform(std::move(testOptions)) {}

ScreenDriver::~ScreenDriver() = default;

Objects ScreenDriver::shownObjects() const {
  Objects found;
  // The system layer is walked last, so its objects count as being in front of the game's.
  for (const Group* layer : {&platform().stage.root(), &platform().stage.systemLayer()}) {
    collectShown(*layer, layer->contentTransform(), visibleBounds(), found);
  }
  return found;
}

Objects ScreenDriver::findAll(std::string_view label) const {
  Objects found = shownObjects();
  std::erase_if(found, [&](const auto& object) { return !hasLabel(*object, label); });
  return found;
}

Ref<DisplayObject> ScreenDriver::find(std::string_view label) const {
  const Objects found = findAll(label);
  // The last one found is the frontmost, which is the one a touch would be meant for.
  return found.empty() ? nullptr : found.back();
}

Ref<Text> ScreenDriver::findTextContaining(std::string_view part) const {
  Ref<Text> frontmost;
  for (const auto& object : shownObjects()) {
    const auto text = std::dynamic_pointer_cast<Text>(object);
    if (text && text->text().find(part) != std::string::npos) frontmost = text;
  }
  return frontmost;
}

std::vector<std::string> ScreenDriver::texts() const {
  std::vector<std::string> found;
  for (const auto& object : shownObjects()) {
    const auto* text = dynamic_cast<const Text*>(object.get());
    // A text shown several times is listed once, at its first place.
    if (text && std::ranges::count(found, text->text()) == 0) found.push_back(text->text());
  }
  return found;
}

testing::AssertionResult ScreenDriver::shows(std::string_view label) const {
  if (find(label)) return testing::AssertionSuccess() << '"' << label << "\" is on the screen";
  return testing::AssertionFailure() << '"' << label << "\" is not on the screen\n" << describe();
}

testing::AssertionResult ScreenDriver::showsTextContaining(std::string_view part) const {
  if (const auto text = findTextContaining(part)) return shows(text->text());
  return testing::AssertionFailure() << "no text holds \"" << part << "\"\n" << describe();
}

testing::AssertionResult ScreenDriver::waitFor(std::string_view label, Milliseconds limit) {
  Ref<DisplayObject> object;
  // The condition stores what it finds, so the object itself can be watched afterwards without
  // looking it up again.
  if (runUntil([&] { return (object = find(label)) != nullptr; }, limit)) {
    // Over two frames, since an overshooting slide all but stops where it turns.
    std::optional<Bounds> last;
    int stillFrames = 0;
    // The result is ignored on purpose: an object that keeps moving is on the screen all the same,
    // so the wait still succeeds.
    std::ignore = runUntil(
        [&] {
          const Bounds now = object->contentBounds();
          // `last` starts empty, so the first look never counts as still. Two more looks with the
          // same bounds make 1 and then 2; any movement sets the count back to 0.
          stillFrames = std::exchange(last, now) == now ? stillFrames + 1 : 0;
          return stillFrames == 2;
        },
        longestSettling);
    return testing::AssertionSuccess();
  }
  // Called for its failure message, which describes the screen.
  return shows(label);
}

testing::AssertionResult ScreenDriver::waitUntilGone(std::string_view label, Milliseconds limit) {
  if (runUntil([&] { return !find(label); }, limit)) return testing::AssertionSuccess();
  return testing::AssertionFailure() << '"' << label << "\" is still on the screen\n" << describe();
}

std::string ScreenDriver::describe() const {
  std::set<std::string> pictures;
  std::set<std::string> names;
  for (const auto& object : shownObjects()) {
    if (!object->name.empty()) names.insert(object->name);
    if (const auto* image = dynamic_cast<const Image*>(object.get())) {
      pictures.emplace(image->pictureName());
    }
  }
  return fmt::format("texts: \"{}\"\npictures: {}\nnames: {}\n", fmt::join(texts(), "\", \""),
                     fmt::join(pictures, ", "), fmt::join(names, ", "));
}

Bounds ScreenDriver::visibleBounds() const {
  return platform().stage.metrics().visibleBounds();
}

// Down and up each run a frame, so a tap takes two.
void ScreenDriver::tap(Vec2 position) {
  touchDown(position);
  touchUp(position);
}

void ScreenDriver::tap(const Ref<DisplayObject>& object) {
  // A failed ASSERT_TRUE returns from this method only; the calling test goes on with the failure
  // recorded.
  ASSERT_TRUE(object) << "nothing to tap\n" << describe();
  // Aims at the middle of the part in view, so an object that is half off the screen is still hit.
  tap(commonPart(object->contentBounds(), visibleBounds()).center());
}

void ScreenDriver::tap(std::string_view label) {
  ASSERT_TRUE(shows(label));
  tap(find(label));
}

void ScreenDriver::doubleTap(Vec2 position) {
  tap(position);
  run(80ms);
  tap(position);
}

void ScreenDriver::drag(Vec2 from, Vec2 to, Milliseconds time) {
  touchDown(from);
  slide(time, [&](double share) { platform().input.touchMove(1, from + (to - from) * share); });
  touchUp(to);
}

void ScreenDriver::pinch(Vec2 center, double fromSpan, double toSpan, Milliseconds time) {
  // Half the span, as each finger lies that far from the centre. From 100 to 200, halfway through,
  // the span is 150 and the fingers are 75 to the left and right.
  const auto reach = [&](double share) { return Vec2(std::lerp(fromSpan, toSpan, share) / 2, 0); };
  touchDown(center - reach(0), 1);
  touchDown(center + reach(0), 2);
  // Both fingers move before `slide` runs the frame, so the game sees them together.
  slide(time, [&](double share) {
    platform().input.touchMove(1, center - reach(share));
    platform().input.touchMove(2, center + reach(share));
  });
  touchUp(center + reach(1), 2);
  touchUp(center - reach(1), 1);
}

void ScreenDriver::slide(Milliseconds time, const std::function<void(double)>& moveFingers) {
  // At least one frame, so that even a time of zero brings the fingers to the end. With four
  // frames the shares are 0.25, 0.5, 0.75 and 1.
  const double frames = std::max(1.0, std::round(time / frameDuration));
  for (int frame = 1; frame <= frames; ++frame) {
    moveFingers(frame / frames);
    step();
  }
}

void ScreenDriver::touchDown(Vec2 position, TouchId id) {
  platform().input.touchDown(id, position);
  step();
}

void ScreenDriver::touchMove(Vec2 position, TouchId id) {
  platform().input.touchMove(id, position);
  step();
}

void ScreenDriver::touchUp(Vec2 position, TouchId id) {
  platform().input.touchUp(id, position);
  step();
}

void ScreenDriver::press(const std::string& keyName, Milliseconds heldFor) {
  keyDown(keyName);
  // `keyDown` has already run one frame of the holding time.
  run(heldFor - frameDuration);
  keyUp(keyName);
}

void ScreenDriver::keyDown(const std::string& keyName) {
  platform().input.key({keyName, KeyPhase::down});
  step();
}

void ScreenDriver::keyUp(const std::string& keyName) {
  platform().input.key({keyName, KeyPhase::up});
  step();
}

void ScreenDriver::type(std::string_view text) {
  platform().input.type(text);
  step();
}

void ScreenDriver::turn(DeviceOrientation orientation) {
  platform().screen.turn(orientation);
  step();
}

void ScreenDriver::turn() {
  turn(platform().screen.metrics().isLandscape() ? DeviceOrientation::portrait
                                                 : DeviceOrientation::landscapeLeft);
}

void ScreenDriver::resize(Vec2 pixels) {
  platform().screen.resize(pixels);
  step();
}

std::string ScreenDriver::alertText() const {
  const Alert* alert = platform().alerts.current();
  return alert ? alert->title + "\n" + alert->message : "";
}

void ScreenDriver::answerAlert(int button) {
  const Alert* alert = platform().alerts.current();
  // Buttons are numbered from 1, so the number of the last one equals their count.
  ASSERT_TRUE(alert && button <= std::ssize(alert->buttons)) << "no such button\n" << describe();
  {
    // As a tap or a key would bring it.
    const auto delivery = platform().deliveries.open();
    platform().alerts.answer(button);
  }
  // The delivery has closed with its block, before this frame runs.
  step();
}

void ScreenDriver::answerAlert(std::string_view caption) {
  const Alert* alert = platform().alerts.current();
  ASSERT_TRUE(alert) << "no alert is up\n" << describe();
  // An unknown caption gives the end of the list. With two buttons that becomes button 3, which
  // the overload above refuses as "no such button".
  const auto place = std::ranges::find(alert->buttons, caption) - alert->buttons.begin();
  answerAlert(static_cast<int>(place) + 1);
}

Renderer& ScreenDriver::enableDrawing() {
  // Made once, at the pixel size that the screen has at that moment, and reused by later calls.
  if (!graphics_) graphics_ = OffscreenContext::create(platform().screen.metrics().pixelSize);
  if (!graphics_) throw std::runtime_error("this machine cannot draw off screen");
  graphics_->makeCurrent();
  // As the game's window draws; captures, and so screenshots, still wait for every picture.
  if (!renderer_) {
    renderer_ = std::make_unique<Renderer>(platform().stage, Renderer::Undecoded::drawNextFrame);
  }
  return *renderer_;
}

void ScreenDriver::saveScreenshot(const std::filesystem::path& file) {
  constexpr const char* draft = "screenshot.png";
  enableDrawing().build(platform().scheduler.now());
  Stage& stage = platform().stage;
  // The game's own captures leave the system's layer out; a screenshot should show it.
  const Objects systemObjects = stage.systemLayer().children();
  // Goes through a copy of the list, since the objects change groups meanwhile.
  for (const auto& object : systemObjects) stage.root().insert(object);
  const Capture capture = stage.captureScreen();
  // Put back in the same order, and before the checks below, which may leave the method early.
  for (const auto& object : systemObjects) stage.systemLayer().insert(object);

  ASSERT_TRUE(stage.save(capture, draft, Directory::temporary));
  // A bare file name has no parent directory to create.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  std::filesystem::copy_file(platform().files.path(draft, Directory::temporary), file,
                             std::filesystem::copy_options::overwrite_existing);
  // Adds reading for group and others to the permissions that the copy already has.
  std::filesystem::permissions(
      file, std::filesystem::perms::group_read | std::filesystem::perms::others_read,
      std::filesystem::perm_options::add);
}

void ScreenDriver::onStart() {
  // A context left from before the restart means that drawing was enabled, so the new stage gets a
  // renderer too.
  if (graphics_) enableDrawing();
}

void ScreenDriver::onStop() {
  // The renderer is bound to the stage of the platform that stops. The context stays, as the sign
  // for `onStart`.
  renderer_.reset();
}

}  // namespace vantoro
