#include "venue/camera/camera.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <ranges>

#include "platform/core/easing.hpp"

namespace vantoro {
namespace {

/// The close-up scale suits a first block of this size, with a seat's width added to its span.
constexpr Vec2 closeUpBlockSize{525, 675};
constexpr double seatAllowance = 75;

constexpr double uprightFocusY = 1500;
constexpr double mapYOffset = 50;
constexpr double wholeVenueSpare = 1.1;
constexpr double wholeVenueBarOverlap = 64;
/// The whole-venue view is this much closer than the smallest scale.
constexpr double wholeVenueInset = 0.05;
constexpr double landscapeWelcomeInset = 0.1;

/// How far a scale may be from the close-up and still count as one.
constexpr double closeUpRange = 0.5;
/// In level units: the margin that a move keeps from the edges, and the band where a drag slows.
constexpr double boundOffsetSize = 320;

constexpr Vec2 tetherReach{160, 480};
constexpr double slowestDrag = 0.01;
constexpr double returnSpeed = 0.25;

/// Between the seats of a close-up and the edges of its room, in content units.
constexpr double roomMargin = 10;

/// The last stretch of the zoom resists, and springs back on release.
constexpr double overZoomRange = 1;
constexpr double overZoomRest = 1.01;
constexpr double overZoomReturnSpeed = 3 * returnSpeed;

constexpr double flingDecay = 0.9;
constexpr double flingEnd = 0.05;

constexpr Milliseconds longestMove = 500ms;
constexpr double moveUnitsPerMillisecond = 5;

double slowed(double momentum) {
  const double next = momentum * flingDecay;
  return std::abs(next) < flingEnd ? 0 : next;
}

/// Puts a position that is out of bounds one unit inside them, and gives how far out it was.
double bounceBack(double& position, double& momentum, double low, double high) {
  const double overshoot = position - std::clamp(position, low, high);
  if (overshoot != 0) {
    position = overshoot > 0 ? std::max(high - 1, low) : std::min(low + 1, high);
    momentum = 0;
  }
  return overshoot;
}

/// Stops a position at its bounds, and gives the share of a drag that should move it: all of it at
/// `rest` or without one, and less and less from there to a bound.
double restrain(double& position, double low, double high, std::optional<double> rest = {},
                double band = 1) {
  if (position < low || position > high) {
    position = std::clamp(position, low, high);
    return 0;
  }
  if (!rest || position == *rest) return 1;
  const double room = position > *rest ? high - position : position - low;
  return std::max(easing::inSine(std::min(room / band, 1.0)), slowestDrag);
}

/// The parts of the room that lie wholly beside what must stay clear, one on each of its sides; or
/// the room alone when nothing in it must.
std::array<Bounds, 4> partsBeside(const Bounds& room, const std::optional<Bounds>& clear) {
  if (!clear || !clear->overlaps(room)) return {room};
  return {Bounds{room.xMin, room.yMin, std::min(room.xMax, clear->xMin - roomMargin), room.yMax},
          Bounds{std::max(room.xMin, clear->xMax + roomMargin), room.yMin, room.xMax, room.yMax},
          Bounds{room.xMin, room.yMin, room.xMax, std::min(room.yMax, clear->yMin - roomMargin)},
          Bounds{room.xMin, std::max(room.yMin, clear->yMax + roomMargin), room.xMax, room.yMax}};
}

/// Where in `part` the middle of something of `size` comes nearest to `wanted`. What the part
/// cannot hold is centred in it.
Vec2 placedIn(const Bounds& part, Vec2 size, Vec2 wanted) {
  const auto along = [](double low, double high, double extent, double at) {
    if (extent >= high - low) return (low + high) / 2;
    return std::clamp(at, low + extent / 2, high - extent / 2);
  };
  return {along(part.xMin, part.xMax, size.x, wanted.x),
          along(part.yMin, part.yMax, size.y, wanted.y)};
}

}  // namespace

Camera::Camera(const Level& level, const CameraScreen& screen) : level_(level), screen_(screen) {
  const double fit = std::min((level.block1Span.x + seatAllowance) / closeUpBlockSize.x,
                              level.block1Span.y / closeUpBlockSize.y);
  if (fit > 0) zoomLimits_.closeUp /= fit;

  const Vec2 size = screen.visible.size();
  const double toFill =
      level.size.y <= level.size.x
          ? (std::max(size.x, size.y) - screen.menuHeight + wholeVenueBarOverlap) / level.size.y
          : std::min(size.x, size.y) / level.size.x;
  zoomLimits_.wholeVenue = level.minZoomScale.value_or(toFill * wholeVenueSpare);
}

void Camera::fitWholeVenue(bool isFirstStartup) {
  const double height = screen_.visible.height() - 3 * screen_.visible.xMin - screen_.menuHeight +
                        wholeVenueBarOverlap;
  const double inset = isFirstStartup && screen_.isLandscape() ? landscapeWelcomeInset : 0;
  zoomLimits_.wholeVenue =
      level_.minZoomScale.value_or(height / level_.size.y * wholeVenueSpare + inset);
}

double Camera::coveringScale() const {
  return std::max({zoomLimits_.wholeVenue, screen_.visible.width() / level_.size.x,
                   screen_.visible.height() / level_.size.y});
}

double Camera::minScale() const {
  return isStarter_ ? blockOneFraming().scale - closeUpRange : coveringScale();
}

double Camera::maxScale() const {
  return isStarter_ ? blockOneFraming().scale + closeUpRange : hardMaxScale;
}

Vec2 Camera::focus() const {
  const Bounds& visible = screen_.visible;
  if (!screen_.isLandscape()) return {visible.center().x, uprightFocusY};
  return {visible.center().x, (screen_.menuHeight + visible.yMax) / 2};
}

Bounds Camera::room() const {
  const Bounds& visible = screen_.visible;
  return {visible.xMin + roomMargin, std::max(screen_.barFoot, visible.yMin) + roomMargin,
          visible.xMax - roomMargin, visible.yMax - roomMargin};
}

CameraPose Camera::wholeVenueView() const {
  const double scale = std::max(zoomLimits_.wholeVenue + wholeVenueInset, coveringScale());
  const Vec2 belowBar{screen_.visible.center().x, (screen_.menuHeight + screen_.visible.yMax) / 2};
  CameraPose view =
      CameraPose::showing({level_.size.x / 2, (level_.size.y - mapYOffset) / 2}, belowBar, scale);
  const Bounds limits = edges(scale);
  view.position.y = std::clamp(view.position.y, limits.yMin, limits.yMax);
  return view;
}

CameraPose Camera::closeUpOf(int block) const {
  const Bounds* seats = level_.blocks.find(block);
  if (seats == nullptr || seats->width() <= 0 || seats->height() <= 0) {
    return closeUpOn(level_.size / 2);
  }
  const Bounds space = room();
  const auto fit = [&](const Bounds& part) {
    if (part.width() <= 0 || part.height() <= 0) return 0.0;
    return std::min(part.width() / seats->width(), part.height() / seats->height());
  };
  const std::array<Bounds, 4> parts = partsBeside(space, screen_.keyHints);
  const double closest = std::ranges::max(parts | std::views::transform(fit));
  // A block that the room cannot hold at the close-up scale is seen from further out, but whole.
  const double scale = std::max(std::min(closest, zoomLimits_.closeUp), leastCloseUp);

  // Of the parts that hold it as close as any does, the one that moves it least from the middle.
  std::optional<Vec2> middle;
  for (const Bounds& part : parts) {
    if (fit(part) <= 0 || fit(part) < std::min(scale, closest)) continue;
    const Vec2 placed = placedIn(part, seats->size() * scale, space.center());
    if (!middle || (placed - space.center()).length() < (*middle - space.center()).length()) {
      middle = placed;
    }
  }
  return CameraPose::showing(seats->center(), middle.value_or(space.center()), scale);
}

CameraPose Camera::closeUpOn(Vec2 levelPoint) const {
  return keptInside(CameraPose::showing(levelPoint, focus(), zoomLimits_.closeUp));
}

CameraPose Camera::doubleTapTarget(Vec2 contentPoint, std::optional<int> block) const {
  const std::optional<CameraPose> blockView =
      block ? std::optional(closeUpOf(*block)) : std::nullopt;
  const double closeUp = blockView ? blockView->scale : zoomLimits_.closeUp;
  // A view that counts as zoomed out always zooms in, even onto a block whose close-up is smaller
  // than the usual one by less than the range.
  if (isZoomedOut() || pose.scale <= closeUp - closeUpRange) {
    return blockView.value_or(closeUpOn(pose.toLevel(contentPoint)));
  }
  const double scale = std::max(doubleTapZoomOutScale, coveringScale());
  return keptInside(CameraPose::showing(pose.toLevel(focus()), focus(), scale));
}

std::optional<int> Camera::blockNear(Vec2 levelPoint) const {
  if (level_.blocks.empty()) return std::nullopt;
  const auto distance = [&](int block) {
    const Bounds& seats = level_.blocks[block];
    const Vec2 nearest{std::clamp(levelPoint.x, seats.xMin, seats.xMax),
                       std::clamp(levelPoint.y, seats.yMin, seats.yMax)};
    return (levelPoint - nearest).length();
  };
  return std::ranges::min(level_.blocks.numbers(), {}, distance);
}

Milliseconds Camera::timeToReach(const CameraPose& target) const {
  const Milliseconds toPan{(target.position - pose.position * pose.scale).length() /
                           moveUnitsPerMillisecond};
  const double zoomLeft =
      zoomLimits_.closeUp - zoomLimits_.wholeVenue - std::abs(target.scale - pose.scale);
  const Milliseconds toZoom = 1000ms * std::abs(1 - zoomLeft);
  return std::min(std::max(toPan, toZoom), longestMove);
}

Bounds Camera::edges(double scale, double margin) const {
  const Bounds& visible = screen_.visible;
  const Vec2 farCorner = (level_.size - Vec2(margin, margin)) * scale;
  Bounds limits{visible.xMax - farCorner.x, visible.yMax - farCorner.y,
                visible.xMin - margin * scale, visible.yMin - margin * scale};
  // A map smaller than the screen has no such position: it is centred.
  if (limits.xMin > limits.xMax) limits.xMin = limits.xMax = limits.center().x;
  if (limits.yMin > limits.yMax) limits.yMin = limits.yMax = limits.center().y;
  return limits;
}

CameraPose Camera::keptInside(CameraPose target) const {
  const Bounds limits = edges(target.scale, boundOffsetSize);
  target.position = {
      std::clamp(target.position.x, limits.xMin, limits.xMax),
      std::clamp(target.position.y, limits.yMin + mapYOffset * target.scale,
                 std::max(limits.yMax + mapYOffset, limits.yMin + mapYOffset * target.scale))};
  return target;
}

void Camera::zoomAboutFocus(double scale) {
  zoomAbout(focus(), scale);
}

void Camera::zoomAbout(Vec2 contentPoint, double scale) {
  pose = CameraPose::showing(pose.toLevel(contentPoint), contentPoint, scale);
}

void Camera::hold() {
  if (isStarter_ && !screen_.isTV) {
    holdOnTether();
    return;
  }
  pose.scale = std::clamp(pose.scale, std::min(minScale(), maxScale()), maxScale());
  zoomSpeed = easing::inCubic(std::min((maxScale() - pose.scale) / overZoomRange, 1.0));

  const Bounds limits = edges(pose.scale);
  moveSpeed = {restrain(pose.position.x, limits.xMin, limits.xMax),
               restrain(pose.position.y, limits.yMin, limits.yMax)};
}

void Camera::holdOnTether() {
  // Where block 1's framing would be at the scale of the moment.
  const Vec2 anchor = level_.blocks.empty() ? level_.size / 2 : level_.blocks[1].center();
  const Vec2 rest =
      CameraPose::showing(anchor, blockOneFraming().toContent(anchor), pose.scale).position;
  const Vec2 reach = tetherReach * pose.scale;
  const Bounds limits = edges(pose.scale);
  const auto inX = [&](double x) { return std::clamp(x, limits.xMin, limits.xMax); };
  // The map's top margin may show above it, as the whole venue's view shows it.
  const double yLow = limits.yMin + mapYOffset * pose.scale;
  const auto inY = [&](double y) {
    return std::clamp(y, yLow, std::max(limits.yMax + mapYOffset, yLow));
  };
  const double band = boundOffsetSize * pose.scale;
  moveSpeed = {
      restrain(pose.position.x, inX(rest.x - reach.x), inX(rest.x + reach.x), rest.x, band),
      restrain(pose.position.y, inY(rest.y - reach.y), inY(rest.y + reach.y), rest.y, band)};
}

void Camera::springToBlockOne() {
  // The scale too, for the framing changes as the screen turns.
  // Wider than tall, the view may not rest above or below block 1: the close-up holds the whole
  // block, so a rest away from it hides the block's front or back row.
  const CameraPose target = blockOneFraming();
  pose.position += (target.position - pose.position) * returnSpeed;
  pose.scale += (target.scale - pose.scale) * returnSpeed;
}

Vec2 Camera::coast() {
  if (isStarter_) {
    momentum = {};
    if (!screen_.isTV) springToBlockOne();
    return {};
  }

  if (pose.scale > maxScale() - overZoomRange) {
    momentum = {};
    zoomAbout(zoomPoint.value_or(focus()),
              pose.scale + overZoomReturnSpeed * (maxScale() - overZoomRest - pose.scale));
  } else if (pose.scale < minScale()) {
    zoomAboutFocus(minScale());  // The screen has turned, or the scale was saved on another.
  }

  momentum = {slowed(momentum.x), slowed(momentum.y)};
  pose.position += momentum;

  const Bounds limits = edges(pose.scale);
  return {bounceBack(pose.position.x, momentum.x, limits.xMin, limits.xMax),
          bounceBack(pose.position.y, momentum.y, limits.yMin, limits.yMax)};
}

}  // namespace vantoro
