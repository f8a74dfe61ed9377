/*
 * Moves two kinds of bubbles over the seats: friends' faces and hearts. Each bubble carries its
 * own BubbleDrift, which `update` steps once per call, so the speed of the motion follows the
 * number of calls and not the time that passed. For faces, showActivity starts decoding the photos
 * and, after a delay, show makes or redirects a bubble for each friend whose photo is there.
 * update then paints the face once faces_ can supply it.
 */
#include "venue/effects/bubbles.hpp"

#include <numbers>

#include "platform/core/random.hpp"
#include "platform/display/pictureLibrary.hpp"
#include "platform/files/fileNames.hpp"
#include "seating/seatingPlan.hpp"
#include "server/client/serverTypes.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/state/loginState.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

constexpr double driftRadius = 20;
constexpr double glideShare = 0.04;
constexpr double shrinkPerZoom = 1.4;
constexpr double largestHead = 3.2;
constexpr double largestHeart = 2;

constexpr Milliseconds activityDelay = 500ms;
constexpr Vec2 pictureSize{125, 125};
constexpr double pictureWobble = 25;
/// The round window that the face shows through.
constexpr double windowRadius = 43.24;
constexpr Vec2 filmSize{90, 90};
constexpr Vec2 tickSize{32.64, 27.84};
constexpr Vec2 crossSize{23.68, 24.64};
constexpr Vec2 heartSize{38.4, 35.1};

// The starting angle lies between -1 and 1 radian, so that bubbles made together don't circle in
// step. With the target equal to the base, a new bubble circles where it is and doesn't glide.
BubbleDrift startDrift(Random& random, Vec2 point) {
  return {.base = point, .target = point, .moveSin = random.fraction() * 2 - 1};
}

/// Bubbles shrink as the player zooms in, so that they keep to about one size on the screen.
double bubbleScale(double largest, double venueScale) {
  // For heads, a venue scale of 0.5 gives 3.2 - 0.7 = 2.5, while a scale of 2 would give 0.4 and
  // is held at 1.
  return std::clamp(largest - shrinkPerZoom * venueScale, 1.0, largest);
}

// The random delay of up to two seconds lets the bubbles of one list appear one after another.
void fadeInSoon(Scope& scope, Random& random, const Ref<DisplayObject>& bubble) {
  bubble->alpha = 0;
  scope.transition(bubble, {.alpha = 1, .time = 500ms, .delay = 1ms * random.between(0, 2000)});
}

}  // namespace

Vec2 BubbleDrift::step() {
  moveSin += speed;
  // One subtraction is enough, because a step is far smaller than a full turn.
  if (moveSin >= 2 * std::numbers::pi) moveSin -= 2 * std::numbers::pi;

  // Each call covers 4% of the way that is left: from 100 away to 96, then to 92.16. The axes
  // glide separately, and each rests once it is within one unit of the target.
  const Vec2 way = target - base;
  if (std::abs(way.x) > 1) base.x += way.x * glideShare;
  if (std::abs(way.y) > 1) base.y += way.y * glideShare;
  return base + Vec2(std::cos(moveSin), std::sin(moveSin)) * driftRadius;
}

BubbleHeads::BubbleHeads(const Context& context, const SeatingPlan& plan, Ref<Group> group,
                         double seatHeight)
    : context_(context),
      plan_(plan),
      group_(std::move(group)),
      seatHeight_(seatHeight),
      faces_(context.stage),
      scope_(context.scheduler) {}

void BubbleHeads::showActivity(std::span<const FriendActivity> rows) {
  // A newer list replaces one that is still waiting, and an empty one does so too. Bubbles already
  // on show stay.
  pending_.cancel();
  // The photos are read and decoded meanwhile, so that learning which of them can be shown costs
  // the frame nothing.
  std::vector<std::pair<FriendActivity, std::shared_ptr<const PictureAhead>>> list;
  // The rows are copied because the span refers to the caller's data, which need not last until
  // the timer runs. A photo whose file name isn't plain is not decoded, and its null pointer later
  // means no bubble.
  for (const FriendActivity& row : rows) {
    const std::string file = friendPhotoFile(row.facebookID);
    list.emplace_back(row, isPlainPictureName(file)
                               ? context_.stage.decodeAhead(file, Directory::documents)
                               : nullptr);
  }
  pending_ = scope_.after(activityDelay, [this, list = std::move(list)] {
    for (const auto& [row, photo] : list) {
      // Rows whose seat isn't in the plan are passed over. The bubble's point lies a tenth of the
      // seat's height above the seat's own: 8 units for a height of 80.
      if (const SeatRecord* seat = plan_.seatsTable().find(row.seatNumber)) {
        show(row.facebookID, seat->point - Vec2(0, 0.1 * seatHeight_), row.wasRight, photo.get());
      }
    }
  });
}

bool BubbleHeads::hasPicture(const std::string& friendId, const PictureAhead* photo) const {
  // The friends table can only rule a photo out. A friend who isn't in the table is judged by the
  // decoded photo alone.
  const bool isKnownToLackOne = std::ranges::any_of(
      context_.login.social.quizFriendsTable,
      [&](const FriendRecord& known) { return known.id == friendId && !known.hasPhoto; });
  return !isKnownToLackOne && photo != nullptr && photo->texture() != nullptr;
}

void BubbleHeads::show(const std::string& friendId, Vec2 point, std::optional<bool> wasRight,
                       const PictureAhead* photo) {
  if (context_.config.isVideoBuild || !hasPicture(friendId, photo)) return;

  auto found = bubbles_.find(friendId);
  if (found == bubbles_.end()) {
    found = bubbles_.emplace(friendId, make(friendId, point)).first;
  } else if (found->second.drift.base == point) {
    return;
  }
  Bubble& bubble = found->second;
  bubble.drift.target = point;
  // An empty result compares unequal to both true and false, so neither mark shows for it.
  bubble.tick->isVisible = wasRight == true;
  bubble.cross->isVisible = wasRight == false;
}

BubbleHeads::Bubble BubbleHeads::make(const std::string& friendId, Vec2 point) {
  const auto group = group_->add<Group>({.position = point, .name = "bubbleHead" + friendId});
  std::string photo = friendPhotoFile(friendId);
  // The photo must be requested before its name is moved into the bubble below. update looks the
  // face up by that same name.
  faces_.request(photo);
  const auto face = group->add<Circle>({.radius = windowRadius, .color = Color::white(0.75)});
  face->isVisible = false;
  const auto film = group->add<Image>({.size = filmSize, .color = Color::white(0.5)});
  const auto addMark = [&](const char* frame, Vec2 size) {
    return group->add<Image>({.frame = context_.mainSheet.frame(frame),
                              .size = size,
                              .position = {0, pictureSize.y / 3}});
  };

  fadeInSoon(scope_, context_.random, group);
  return {.drift = startDrift(context_.random, point),
          .group = group,
          .photo = std::move(photo),
          .face = face,
          .film = film,
          .tick = addMark("tick", tickSize),
          .cross = addMark("cross", crossSize)};
}

void BubbleHeads::removeAll() {
  // Without this, a list still waiting for its delay would bring bubbles back after they were all
  // removed.
  pending_.cancel();
  bubbles_.clear();
}

void BubbleHeads::update(double venueScale) {
  faces_.update();
  for (auto& [id, bubble] : bubbles_) {
    bubble.group->setPosition(bubble.drift.step());
    bubble.group->setScale(bubbleScale(largestHead, venueScale));

    // The face swims behind the round window as if seen through the bubble's film.
    const Vec2 topLeft =
        Vec2(std::sin(bubble.drift.moveSin), std::cos(bubble.drift.moveSin)) * pictureWobble;
    // The second corner is the first with x and y exchanged, so the picture grows along one axis
    // as it shrinks along the other. At an angle of 0 the corners are (0, 25) and (25, 0), which
    // gives a centre of (6.25, 6.25) and a size of 137.5 by 112.5. At 45 degrees the size is back
    // at 125 by 125.
    const Vec2 bottomRight{topLeft.y, topLeft.x};
    const FacePages::Face* face = faces_.find(bubble.photo);
    bubble.face->isVisible = face != nullptr;
    bubble.film->isVisible = face != nullptr;
    if (!face) continue;
    // The film's frame is set again only when it has none or the face's texture has changed, not
    // at every update.
    if (const TextureRegion* region = bubble.film->region();
        !region || region->texture != face->texture) {
      bubble.film->setFrame(
          SheetFrame({.name = "images/bubble.png",
                      .size = filmSize,
                      .region = {.texture = face->texture, .source = face->film}}));
    }
    const Vec2 center = (topLeft + bottomRight) / 4;
    const Vec2 size = pictureSize + (bottomRight - topLeft) / 2;
    // The fill is measured in shares of other sizes: the scale relative to the window's diameter
    // of 86.48, the offset relative to the picture. A width of 137.5 gives a scale of about 1.59,
    // and a centre of 6.25 an offset of about -0.045.
    bubble.face->setFill(ImageFill{.texture = face->texture,
                                   .source = face->source,
                                   .scale = size / (2 * windowRadius),
                                   .offset = {-center.x / size.x, -center.y / size.y}});
  }
}

BubbleFavourites::BubbleFavourites(const Context& context)
    : context_(context), scope_(context.scheduler) {}

void BubbleFavourites::show(Group& group, int seatNumber, Vec2 point, State state) {
  if (context_.config.isVideoBuild) return;

  // A heart in the same state is kept and only sent to the new point. For a different state a new
  // heart is made, which takes the old one's place in the map and fades in afresh.
  if (const auto found = hearts_.find(seatNumber);
      found != hearts_.end() && found->second.state == state) {
    found->second.drift.target = point;
    found->second.image->toFront();
    return;
  }

  const char* frame = state == State::buy ? "Heart_01_goldhue" : "Heart_01";
  Heart heart{
      .state = state,
      .drift = startDrift(context_.random, point),
      .image = group.add<Image>(
          {.frame = context_.mainSheet.frame(frame), .size = heartSize, .position = point})};
  // Between 0.005 and 0.015 radians a step, so that hearts circle at different paces. At 0.01 a
  // full circle takes about 628 steps.
  heart.drift.speed = 0.005 + context_.random.fraction() * 0.01;
  fadeInSoon(scope_, context_.random, heart.image);
  hearts_.insert_or_assign(seatNumber, std::move(heart));
}

void BubbleFavourites::update(double venueScale) {
  for (auto& [seat, heart] : hearts_) {
    heart.image->setPosition(heart.drift.step());
    heart.image->setScale(bubbleScale(largestHeart, venueScale));
  }
}

}  // namespace vantoro
