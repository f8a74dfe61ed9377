/*
 * Builds one strip button from images in a group and animates it. The constructor adds the face
 * for all types and the extra parts only for reconnect and help; the methods that touch those
 * parts check for them first, so they can be called on a button of any type. Everything is laid
 * out at a fixed height, and place() scales the whole group.
 */
#include "progression/strip/stripButton.hpp"

#include "shared/state/gameConfig.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

/// A button is built at this height, and scaled to its place.
constexpr double side = 145;
constexpr Milliseconds fadeTime = 1s;
constexpr Milliseconds partsFadeTime = 950ms;
// At two seconds a turn this lasts 800 seconds, a little over 13 minutes, after which the arrows
// rest.
constexpr int spinTurns = 400;
constexpr double arrowsShare = 0.9;

const char* frameOf(StripButtonType type, const GameConfig& config) {
  switch (type) {
    case StripButtonType::getZB: return "button_GetZB";
    case StripButtonType::login: return "FacebookLogin";
    case StripButtonType::invite: return "Button_Invite";
    case StripButtonType::reconnect: return "UI_Blind_CloudConnect";
    case StripButtonType::help: return "button_help";
    case StripButtonType::gameNetwork: break;
  }
  // Only the game network's button gets here. The simulator is asked about before Amazon, so it
  // shows the Game Center picture even with isAmazon set.
  if (config.isIOS() || config.isSimulator) return "UI_Blind_GameCenter";
  return config.isAmazon ? "Button_GameCircle" : "UI_Blind_GooglePlay";
}

}  // namespace

StripButton::StripButton(const Context& context, Group& parent, StripButtonType type,
                         std::function<void()> onTap)
    : type_(type), group_(parent.add<Group>()), scope_(context.scheduler) {
  const bool isWide = type == StripButtonType::getZB;
  face_ = group_->add<Image>({.frame = context.mainSheet.frame(frameOf(type, context.config)),
                              .size = Vec2{isWide ? wideButton * side : side, side}});
  face_->name = toText(type);
  // A touch goes on to the bar, which can be dragged from here too.
  face_->onTap([&context, onTap = std::move(onTap)](const TapEvent&) {
    buttonPress(context);
    onTap();
    return true;
  });

  if (type == StripButtonType::reconnect) addReconnectParts(context);
  if (type == StripButtonType::help) addHelpBadge(context);
  if (isWide) {
    group_->alpha = 0;
    scope_.transition(group_, {.alpha = 1, .time = fadeTime});
  }
}

// Login, invite and reconnect share slot 2, since they stand in for one another.
int StripButton::priority() const {
  if (type_ == StripButtonType::getZB) return 1;
  if (type_ == StripButtonType::gameNetwork) return 3;
  return type_ == StripButtonType::help ? 4 : 2;
}

// A height of 58 gives a scale of 0.4, so the wide button, built 210.25 wide, comes out 84.1 wide.
void StripButton::place(Vec2 centre, double height) {
  group_->setPosition(centre);
  group_->setScale(height / side);
}

void StripButton::setText(std::string_view text) {
  if (label_) label_->setText(text);
}

void StripButton::showBadge(bool isShown) {
  if (badge_) badge_->isVisible = isShown;
}

void StripButton::spin(bool dim) {
  if (!arrows_) return;
  // Clears an earlier spin and its dimming, so that a plain spin after a dim one shows at full
  // strength. The angle is kept, and the new turn starts from it.
  stopSpin();
  if (dim) {
    cover_->alpha = 0;
    arrows_->alpha = 0.2;
  }
  scope_.transition(arrows_, {.rotation = arrows_->rotation - 360,
                              .time = 2s,
                              .easing = easing::outQuad,
                              .iterations = spinTurns});
}

void StripButton::stopSpin() {
  if (!arrows_) return;
  arrows_->cancelTransitions();
  arrows_->alpha = cover_->alpha = 1;
}

void StripButton::fadeOut(std::function<void()> onGone) {
  // The first call wins: a later one is dropped along with its `onGone`.
  if (std::exchange(isFadingOut_, true)) return;
  // A getZB button may still be fading in, which would work against this fade.
  group_->cancelTransitions();
  scope_.transition(group_, {.alpha = 0, .time = fadeTime, .onComplete = std::move(onGone)});
  // Its badge and arrows are gone a little before the button.
  const auto fadePart = [this](const auto& part) {
    if (part) scope_.transition(part, {.alpha = 0, .time = partsFadeTime});
  };
  fadePart(arrows_);
  fadePart(cover_);
  // The help label is a child of the badge and fades with it; the reconnect label hangs on the
  // button's group and needs a fade of its own.
  if (badge_) {
    fadePart(badge_);
  } else {
    fadePart(label_);
  }
}

void StripButton::addReconnectParts(const Context& context) {
  const Vec2 size{side, side};
  // Shrunk in steps of a hundredth until narrower than nine tenths of the button.
  double arrowsScale = 1;
  while (arrowsScale >= arrowsShare) arrowsScale *= 0.99;
  // The loop takes eleven steps: ten leave about 0.904, still too wide, and the eleventh about
  // 0.895, so the arrows are near 130 across in a button of 145.
  arrows_ = group_->add<Image>({.frame = context.mainSheet.frame("UI_Blind_CloudConnect_Arrows"),
                                .size = size * arrowsScale});
  cover_ = group_->add<Image>({.frame = context.mainSheet.frame("UI_Blind_CloudConnect_Mask"),
                               .size = size,
                               .position = {-0.21 * side, 0},
                               .anchor = {0, 0.5}});
  label_ = group_->add<Text>({.font = context.images.fontsRaw.OSExBold,
                              .fontSize = 46,  // Stays inside the cloud.
                              .position = {7, 2},
                              .color = {0, 0.32, 0.498}});
}

void StripButton::addHelpBadge(const Context& context) {
  badge_ = group_->add<Group>({.position = Vec2{0.4, -0.4} * side, .name = "helpBadge"});
  badge_->add<Image>({.file = "images/circle64.png", .size = Vec2{70, 70}});
  badge_->add<Image>(
      {.file = "images/circle64.png", .size = Vec2{60, 60}, .color = Color::bytes(36, 223, 0)});
  label_ = badge_->add<Text>({.font = context.images.fontsRaw.OSExBold, .fontSize = 50});
  // Hidden until showBadge() is called, except in the simulator.
  showBadge(context.config.isSimulator);
}

}  // namespace vantoro
