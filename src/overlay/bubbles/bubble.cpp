#include "overlay/bubbles/bubble.hpp"

#include <algorithm>
#include <array>

#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

using Kind = BubbleId::Kind;

constexpr Vec2 disc{Bubble::size, Bubble::size};
constexpr const char* plainDisc = "images/Button_Floating_Shadow.png";
/// By ChallengeKind.
constexpr std::array challengeFrames{"UI_Daily_Block", "UI_Daily_Row", "UI_Daily_Random"};

constexpr double oneDigitSize = 150;
constexpr double twoDigitSize = 120;
constexpr Milliseconds nudgeInterval = 3s;

}  // namespace

Bubble::Bubble(const Context& context, Group& parent, BubbleId id, Vec2 position)
    : context_(context),
      id_(std::move(id)),
      home_(position),
      group_(parent.add<Group>({.position = position})),
      scope_(context.scheduler) {
  group_->add<Image>(
      {.file = plainDisc, .size = disc, .position = {0, 15}, .color = Color::black(0.4)});
  addFace();
  face_->name = "bubble";
  group_->alpha = 0;
  group_->setScale(0.01);
  holdPictureWhereSeen(position.y);
}

void Bubble::addFace() {
  const ImageSheet& sheet = context_.mainSheet;
  switch (id_.kind) {
    case Kind::challenge:
      // The count stands at the same height on every system, iOS too: text is drawn alike
      // everywhere, and any lower it covers the seat marks at the foot of the face.
      face_ = group_->add<Image>(
          {.frame = sheet.frame(challengeFrames.at(static_cast<int>(id_.challenge))),
           .size = disc * 1.06,
           .color = context_.images.challengeColor(id_.challenge).color});
      label_ = newShadowText(*group_, {.font = context_.images.fontsRaw.OSExBold,
                                       .position = {5, 0},
                                       .xOffset = -5,
                                       .yOffset = -5});
      break;
    case Kind::highscores:
      face_ = group_->add<Image>({.frame = sheet.frame("UI_ScoreUpdate"), .size = disc});
      break;
    case Kind::imageDownload: addDownloadFace(); break;
    case Kind::achievement:
      face_ = group_->add<Image>({.size = disc});
      picture_ = context_.unique.achievementPicture(id_.achievement);
      break;
  }
}

void Bubble::addDownloadFace() {
  face_ = group_->add<Image>(
      {.file = plainDisc, .size = disc * 1.058, .color = context_.images.logoColor});
  // A little smaller and higher than the disc would take, so that the arrow's foot keeps clear of
  // the percentage below it.
  group_->add<Image>({.file = "images/Button_Floating_DownloadIcon.png",
                      .size = Vec2{0.92, 1} * (0.5 * size),
                      .position = {0, -0.14 * face_->height}});
  label_ = newShadowText(*group_, {.text = "0%",
                                   .font = "Questrial-Regular.ttf",
                                   .fontSize = 55,
                                   .position = {5, 0.29 * face_->height},
                                   .xOffset = -5,
                                   .yOffset = -5});
}

void Bubble::setText(std::string_view text) {
  if (!label_) return;
  if (id_.kind == Kind::challenge) {
    for (Text* layer : {&label_->face(), &label_->shadow()}) {
      layer->setFontSize(text.size() > 1 ? twoDigitSize : oneDigitSize);
    }
  }
  label_->setText(text);
}

void Bubble::growIn(Milliseconds delay) {
  scope_.after(delay, [this] {
    group_->alpha = 1;
    scope_.transition(group_, {.scale = 1,
                               .time = id_.kind == Kind::imageDownload ? 500ms : 1500ms,
                               .easing = easing::outElastic});
    if (id_.kind == Kind::achievement) context_.sound.play(Sfx::achievement);
    startNudging();
  });
}

void Bubble::appear() {
  group_->alpha = 1;
  group_->setScale(1);
  startNudging();
}

void Bubble::startNudging() {
  if (id_.kind != Kind::achievement) return;
  const auto fallBack = [this] {
    nudge_ = scope_.transition(group_, {.x = home_.x, .time = 500ms, .easing = easing::outBounce});
  };
  scope_.every(nudgeInterval, [this, fallBack] {
    nudge_ = scope_.transition(group_, {.x = home_.x - size / 4,
                                        .time = 250ms,
                                        .easing = easing::outCubic,
                                        .onComplete = fallBack});
  });
}

void Bubble::settleAt(double x) {
  nudge_.cancel();
  slide_.cancel();
  group_->x = home_.x = x;
}

void Bubble::jumpTo(Vec2 position) {
  settleAt(position.x);
  home_.y = position.y;
  group_->y = position.y;
  holdPictureWhereSeen(position.y);
}

void Bubble::slideTo(Vec2 position, Milliseconds delay) {
  settleAt(position.x);
  home_.y = position.y;
  // Taken before the slide, so that it is decoded by the time it comes into sight.
  holdPictureWhereSeen(std::min(group_->y, position.y));
  slide_ = scope_.transition(group_, {.y = position.y,
                                      .time = 140ms,
                                      .delay = delay,
                                      .easing = easing::inOutQuad,
                                      .onComplete = [this] { holdPictureWhereSeen(group_->y); }});
}

void Bubble::holdPictureWhereSeen(double y) {
  // Up to half a bubble below the screen, for the overshoot of the grow-in.
  const bool isSeen = y - size < context_.screen.maxVisY;
  if (picture_.empty() || isSeen == !face_->pictureName().empty()) return;
  if (isSeen) {
    face_->setFile(picture_);
  } else {
    face_->setFrame({});
  }
}

void Bubble::fadeOut(std::function<void()> onGone) {
  constexpr Milliseconds fadeTime = 100ms;
  isLeaving_ = true;
  scope_.clear();
  scope_.transition(group_, {.alpha = 0, .time = fadeTime});
  // On a timer, since the fade would never end if the scene took the picture away first.
  scope_.after(fadeTime, std::move(onGone));
}

}  // namespace vantoro
