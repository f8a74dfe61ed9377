/*
 * Builds the loading cover in one of two layouts and keeps its progress moving. create() chooses
 * the layout, which sets items_, panel_ and tipPlace_, and then calls showTip(), which depends on
 * all three. From then on updateLoadingDots() advances the pictures, the dots and the counter. The
 * tip and the progress sit in items_, apart from the artwork, so clearPanel() can lend out their
 * room and refillPanel() can bring them back without a rebuild.
 */
#include "app/splash/splash.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "app/modules/modules.hpp"
#include "app/modules/shellEvents.hpp"
#include "app/splash/splashBG.hpp"
#include "platform/core/random.hpp"
#include "player/player.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/util/text.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

constexpr Vec2 coverSize{1365, 2048};
constexpr double coverBleed = 1.01;
constexpr Vec2 logoSize{917, 1024};
constexpr Vec2 tournamentLogoSize{1126.4, 1126.4};
constexpr double tournamentLogoShift = 50;
constexpr Vec2 shadowLift{0, -10};

constexpr double counterRadius = 50;
constexpr Vec2 counterInset{70, -75};  ///< From the panel's bottom left corner.
// With this factor 39 steps make 99.996, which percentText() rounds up to 100.
constexpr double percentPerStep = 2.564;
constexpr Vec2 dotsSize{240, 60};
constexpr int dotsFrames = 4;
constexpr int stepsPerDotsFrame = 2;

constexpr std::size_t longTipLength = 105;
constexpr std::size_t debugTipIndex = 6;
constexpr double tipWidthShare = 0.85;
constexpr double tipMargin = 30;
constexpr double androidTipDrop = 60;
constexpr double smallestTipFont = 20;

constexpr int gallerySheets = 18;

// Each frame lasts two steps and the four repeat: steps 0 and 1 give file 1, steps 6 and 7 file 4,
// and step 8 file 1 again.
std::string dotsFile(int steps) {
  return fmt::format("images/UI_Splash_Load_{}.png", steps / stepsPerDotsFrame % dotsFrames + 1);
}

std::string percentText(int tracer) {
  return fmt::format("{}", std::ceil(tracer * percentPerStep));
}

/// Centres a picture in a tile of the mosaic, shrunk if it would touch the edges. An edition
/// without the picture leaves the tile plain.
void addInTile(Group& parent, const Bounds& tile, std::string file, std::optional<Vec2> size) {
  constexpr double margin = 10;
  if (!parent.stage().pictureSize(file)) return;
  const auto image =
      parent.add<Image>({.file = std::move(file), .size = size, .position = tile.center()});
  // The 1.0 keeps a small picture from being enlarged. The margin is the total for both sides: in
  // a tile 300 wide, a picture 580 wide is scaled by 290 / 580 = 0.5, unless the height asks for
  // less.
  image->setScale(std::min(
      {1.0, (tile.width() - margin) / image->width, (tile.height() - margin) / image->height}));
}

}  // namespace

Splash::Splash(Modules& game) : game_(game), context_(game.context), scope_(context_.scheduler) {}

void Splash::create() {
  // Must come before holdSaving(true), because remove() lets saving go on again.
  remove();
  game_.player.holdSaving(true);
  // Remembered so that isStale() can tell when the screen no longer matches this layout.
  builtFor_ = context_.stage.metrics().visibleBounds();
  // steps_ starts over with the new pictures and dots, but tracer_ is kept, so a rebuilt splash
  // shows the progress reached so far.
  steps_ = 0;
  group_ = context_.stage.root().add<Group>({.name = "splash"});
  group_->blockTouches();
  if (context_.unique.isPictureQuiz) {
    layOutMosaic(builtFor_);
  } else {
    layOutCover(builtFor_);
  }
  showTip();
}

void Splash::remove() {
  group_.reset();
  panelArt_.reset();
  // The mosaic layout makes no dots, and updateLoadingDots() tests dots_ to find that out, so none
  // may be left over from a cover.
  dots_.reset();
  // addGalleryPictures() appends and uses the size as its next index, so it has to start from an
  // empty list.
  pictures_.clear();
  game_.player.holdSaving(false);
}

bool Splash::isStale() const {
  return group_ && builtFor_ != context_.stage.metrics().visibleBounds();
}

void Splash::toFront() {
  if (group_) group_->toFront();
}

void Splash::updateLoadingDots() {
  if (!group_) return;
  // Uses steps_ before it is raised, so the first call fades in picture 0. Once all pictures are
  // shown, or if there are none, only the rest advances.
  if (steps_ < std::ssize(pictures_)) {
    scope_.transition(pictures_[steps_], {.alpha = 1, .time = 1s, .easing = easing::outQuad});
  }
  ++steps_;
  if (dots_) dots_->setFile(dotsFile(steps_));
  // The number follows tracer_, which is set from outside, and not the count of calls in steps_.
  counter_->setText(percentText(tracer_));
}

// Needs a splash that has been created, since the layout makes items_. The items are hidden and
// not destroyed, so updateLoadingDots() can go on changing the counter meanwhile.
Bounds Splash::clearPanel() {
  items_->isVisible = false;
  return panel_;
}

void Splash::refillPanel() {
  // The new tip is laid out while the items are still hidden, so the old one does not flash up
  // first.
  showTip();
  items_->isVisible = true;
}

void Splash::layOutCover(const Bounds& screen) {
  const VisibleArea& area = context_.screen;
  const bool isLandscape = screen.width() > screen.height();
  const Vec2 center = screen.center();
  const double longSide = std::max(screen.width(), screen.height());
  const double shortSide = std::min(screen.width(), screen.height());
  const double canvasHeight = 2 * center.y;

  const Vec2 cover = coverFor(screen);
  group_->add<Image>({.file = "images/load.png", .size = cover, .position = center})->rotation =
      isLandscape ? 90 : 0;

  // Side by side in landscape, one above the other in portrait.
  const Vec2 quarter{screen.width() / 4, 0};
  const bool isTournament = context_.unique.is(EditionKey::talbrisk);
  const Vec2 logoPlace = isLandscape ? center - quarter : Vec2(center.x, canvasHeight * 0.3);
  group_->add<Image>(
      {.file = "images/logo.png",
       .size = (isTournament ? tournamentLogoSize : logoSize) * (isLandscape ? 1.1 : 1.3),
       .position = logoPlace + Vec2(isTournament ? tournamentLogoShift : 0, 0)});

  // In landscape both sides of the panel are shares of the long side: a screen 2000 wide gives 800
  // by 900. In portrait the width follows the short side and the height the long one.
  const Vec2 size =
      isLandscape ? Vec2(0.4, 0.45) * longSide : Vec2(shortSide * 0.9, longSide * 0.35);
  const Vec2 place = isLandscape ? center + quarter : Vec2(center.x, center.y + cover.y * 0.26);
  const double radius = shortSide * 0.03;
  const Color color = context_.images.logoColor;
  // panel_ is the lifted face, not the shadow, which stays at place. The tip and the room that
  // clearPanel() returns both go by the face.
  panel_ = Bounds::around(place + shadowLift, size);
  panelArt_ = group_->add<Group>();
  // The shadow is added first so that the face is drawn over it.
  panelArt_->add<Rect>(
      {.size = size, .position = place, .color = Color::black(0.3), .cornerRadius = radius});
  panelArt_->add<Rect>({.size = size,
                        .position = panel_.center(),
                        .cornerRadius = radius,
                        .fill = Gradient{color, color.shaded(0.5)}});

  items_ = group_->add<Group>();
  // y grows downwards, so adding half the height reaches the bottom edge and the inset's -75 goes
  // back up. With a panel of 900 by 700 the counter stands at (-380, 275) from place.
  const Vec2 counter = place + Vec2(-size.x / 2, size.y / 2) + counterInset;
  items_->add<Circle>(
      {.radius = counterRadius, .position = counter, .color = context_.images.accentColor});
  addCounter(counter, 50);
  // The centre lies 0.8 * 240 = 192 to the right of the counter, so the dots begin at 72, clear of
  // the circle's radius of 50.
  dots_ = items_->add<Image>(
      {.file = dotsFile(0), .size = dotsSize, .position = counter + Vec2(0.8 * dotsSize.x, 0)});
  dots_->name = "loadingDots";

  const GameConfig& config = context_.config;
  // On Android (and in the simulator) a portrait tip stands lower, and the picture edition's
  // landscape tip higher.
  const bool isShifted = config.isAndroid() || config.isSimulator;
  const bool isRaised = isLandscape && isShifted && context_.unique.is(EditionKey::fenwarra);
  const double shift = !isLandscape && isShifted ? androidTipDrop : isRaised ? -androidTipDrop : 0;
  const double scale = area.newTextScale * (isLandscape ? 0.9 * 1.25 : 1.2);
  // The room ends at the top of the counter's circle. y is only the wished centre, which showTip()
  // may raise to keep a long tip inside the room.
  tipPlace_ = {
      .room = {panel_.xMin, panel_.yMin + tipMargin, panel_.xMax, counter.y - counterRadius},
      .y = panel_.center().y + shift,
      .fontSize = 100 * scale,
      .longFontSize = 90 * scale};
}

// The result covers the screen after the turn as well: in landscape its width is at least the
// screen's longer side, and its height is greater still.
Vec2 Splash::coverFor(const Bounds& screen) {
  // The picture is measured upright against the screen as it is, and then turned if need be.
  const Vec2 canvas = context_.stage.metrics().contentSize;
  if (screen.width() > canvas.x) {
    coverScale_ = screen.width() / coverSize.x;
  } else if (screen.height() > canvas.y) {
    coverScale_ = screen.height() / coverSize.y;
  }
  // The scale fits one axis only, so the loop then grows the picture by one per cent at a time
  // until both are covered. A screen 1500 wide on a narrower canvas starts from 1500 * 1.01 =
  // 1515.
  Vec2 cover = coverSize * coverScale_ * coverBleed;
  while (cover.x < screen.width() || cover.y < screen.height()) cover = cover * coverBleed;
  return cover;
}

void Splash::layOutMosaic(const Bounds& screen) {
  // Draws the tiles into group_ at once, so it has to come before the pictures that lie on them;
  // what it keeps is the bounds of the tiles.
  const SplashBG mosaic(*group_, screen, context_.random);
  addInTile(*group_, mosaic.vnLogo, "images/logo_vn.png", Vec2(665.6, 638.3));
  addInTile(*group_, mosaic.gamename, "images/logo_name.png", Vec2(665.6, 419.9));
  if (const auto& logo = context_.images.partnerLogo)
    addInTile(*group_, mosaic.partnerLogo, logo->name, logo->size);
  addGalleryPictures(mosaic);

  items_ = group_->add<Group>();
  addCounter(mosaic.counter.center(), 90);
  panel_ = mosaic.tip;
  // Text sizes are meant for a tip tile 700 high, so one of 350 gets half of them.
  const double scale = VisibleArea::newTextScale * panel_.height() / 700;
  const bool isDropped = context_.config.isAndroid() && !context_.unique.is(EditionKey::fenwarra);
  // The counter has a tile of its own here, so the tip may use its whole panel.
  tipPlace_ = {.room = panel_,
               .y = panel_.center().y + (isDropped ? androidTipDrop : 0),
               .fontSize = 90 * scale,
               .longFontSize = 85 * scale};
}

void Splash::addGalleryPictures(const SplashBG& mosaic) {
  const std::string file =
      fmt::format("gallery/gallery{}.jpg", context_.random.between(1, gallerySheets));
  if (!context_.stage.pictureSize(file)) return;
  const auto sheet = context_.stage.loadSheet(file);
  // Frames are numbered from 1, hence the iota start. Shuffling the numbers and taking them in
  // turn gives random pictures without a repeat.
  std::vector<int> frames(sheet->frameCount());
  std::iota(frames.begin(), frames.end(), 1);
  context_.random.swapShuffle(frames);

  for (const Bounds& tile : mosaic.images) {
    // A sheet with fewer frames than there are tiles leaves the remaining tiles plain.
    if (pictures_.size() == frames.size()) break;
    // One unit larger and moved by half a unit, so only the right and bottom edges grow: a tile
    // from 0 to 100 gets a picture from 0 to 101.
    pictures_.push_back(group_->add<Image>({.frame = sheet->frame(frames[pictures_.size()]),
                                            .size = tile.size() + Vec2(1, 1),
                                            .position = tile.center() + Vec2(0.5, 0.5)}));
    // Starts invisible; updateLoadingDots() fades the pictures in, in the order of this list.
    pictures_.back()->alpha = 0;
  }
}

void Splash::addCounter(Vec2 position, double fontSize) {
  counter_ = newShadowText(*items_, {.text = percentText(tracer_),
                                     .font = context_.images.fontsRaw.OSReg,
                                     .fontSize = fontSize,
                                     .position = position,
                                     .yOffset = -5});
}

void Splash::showTip() {
  const Bounds& room = tipPlace_.room;
  Text::Options text{.text = drawTip(),
                     .font = context_.images.fontsRaw.OSReg,
                     .width = room.width() * tipWidthShare};
  // A tip of 105 characters or more starts from the smaller size, before any fitting to the room.
  text.fontSize =
      characterCount(text.text) >= longTipLength ? tipPlace_.longFontSize : tipPlace_.fontSize;

  // A tip that would run over the counter moves up and, if that is not enough, shrinks.
  const auto height = [&] { return context_.stage.measureText(text).y; };
  while (height() > room.height() && text.fontSize > smallestTipFont) text.fontSize *= 0.95;
  // The lower of the two heights on screen is given up: with the room ending at 500, a wished
  // centre of 350 and a text 400 high, the centre becomes 500 - 200 = 300.
  tip_ = newShadowText(
      *items_, {.text = text.text,
                .font = text.font,
                .fontSize = text.fontSize,
                .position = {room.center().x, std::min(tipPlace_.y, room.yMax - height() / 2)},
                .width = text.width,
                .align = TextAlign::center,
                .yOffset = shadowLift.y});
}

std::string Splash::drawTip() const {
  const std::vector<std::string> tips = game_.events.getTips();
  if (tips.empty()) return {};
  // A debug build shows the same tip each time, provided there are at least seven; otherwise it
  // draws at random too.
  if (context_.config.isDebug && debugTipIndex < tips.size()) return tips[debugTipIndex];
  return context_.random.pick(tips);
}

}  // namespace vantoro
