/*
 * Keeps one badge in view to match the scrolling line. showFor picks the badge and show() swaps it
 * with the one in shown_, shrinking the old while the new grows. The host, achievement, partner
 * and news badges are made once and reused; a photo badge is made for its line and removed after
 * it has shrunk. Changes of badge after construction go through show(), which keeps shown_ true to
 * what is on the screen.
 */
#include "overlay/ticker/tickerBadges.hpp"

#include "ads/ads.hpp"
#include "overlay/base/blindLayout.hpp"
#include "platform/files/fileNames.hpp"
#include "player/energyAccount.hpp"
#include "shared/state/loginState.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

constexpr double hiddenScale = 0.01;
constexpr Milliseconds growTime = 1000ms;
constexpr Milliseconds shrinkTime = 500ms;
/// The round cut fills the badge: any wider, and the photo's square edges flatten its sides.
constexpr double photoMaskSize = 256;
/// The player's own photo stands a little up and to the left of a friend's.
constexpr double ownPhotoShift = 2 * BlindLayout::unit;

enum class Photo { none, friends, own };

// A friend's record with a photo wins over the player's own. The answer also decides the place,
// since only the player's photo is shifted.
Photo photoOf(const LoginState& login, const std::string& socialID) {
  const auto isPictured = [&](const FriendRecord& record) {
    return record.id == socialID && record.hasPhoto;
  };
  if (std::ranges::any_of(login.social.quizFriendsTable, isPictured)) return Photo::friends;
  const bool isOwn = socialID == login.social.facebookID && login.social.userHasPhoto;
  return isOwn ? Photo::own : Photo::none;
}

}  // namespace

TickerBadges::TickerBadges(const Context& context, const EnergyState& energy, Ads& ads,
                           const BlindLayout& layout, Group& parent)
    : context_(context),
      energy_(energy),
      ads_(ads),
      size_(layout.badgeSize()),
      ownPhotoPlace_{-ownPhotoShift, layout.yOffset - ownPhotoShift},
      group_(parent.add<Group>({.position = layout.badgeCenter()})),
      scope_(context.scheduler) {
  const ImageSheet& sheet = context.mainSheet;
  host_ = addBadge("hostBadge", {.frame = sheet.frame("UI_Blind_Pemble")});
  achievement_ = addBadge("achievementBadge", {.frame = sheet.frame("UI_Blind_Achievement")});
  partner_ = addBadge("partnerBadge", {.frame = sheet.frame("UI_Blind_Pemble")});
  news_ = addBadge("newsBadge", {.file = "images/News.png"});
  const CharityCampaign& campaign = ads.playmobManager->campaign();
  if (campaign.hasTicker) setPartnerPicture(campaign.tickerImage);

  // The first badge is set up by hand, at full size and without a transition. shown_ has to name
  // it, or the next show() would leave it standing under the new badge.
  shown_ = host_;
  host_->isVisible = true;
  host_->setScale(1);
}

Ref<Image> TickerBadges::addBadge(const char* name, Image::Options picture) {
  picture.size = Vec2{size_, size_};
  auto badge = group_->add<Image>(picture);
  badge->name = name;
  // Badges start hidden and tiny, which is the state that show() grows them from.
  badge->isVisible = false;
  badge->setScale(hiddenScale);
  return badge;
}

void TickerBadges::setPartnerPicture(const std::string& file) {
  if (isPlainPictureName(file)) partner_->setFile(file, Directory::temporary);
}

void TickerBadges::showFor(const TickerItem& item) {
  using enum TickerItem::Kind;
  // The event is tested before the kind, so a friend's line gets a photo or no badge, but not the
  // host's.
  if (item.event) return showPhoto(item.event->facebook_id);
  if (item.kind == achievement) return show(achievement_);
  if (item.kind == news) {
    news_->color = item.colour;
    return show(news_);
  }
  const std::string& charityTip = ads_.playmobManager->campaign().tip;
  // A plain tip whose text is the campaign's tip also gets the partner's badge. The test for an
  // empty tip keeps a line without text from matching a campaign without one.
  const bool isPartners = item.kind == partner || (!charityTip.empty() && item.text == charityTip);
  show(isPartners ? partner_ : host_);
}

void TickerBadges::showPhoto(const std::string& socialID) {
  // Has to come before photo_ is replaced: show() knows a photo by comparing it with photo_, and
  // an old one that no longer matched would be hidden but not removed. It also leaves no badge
  // when the checks below fail.
  hide();
  const std::string file = friendPhotoFile(socialID);
  const Photo photo = photoOf(context_.login, socialID);
  if (photo == Photo::none || !energy_.canUpdateZBBar || !isPlainPictureName(file)) return;

  photo_ = addBadge("friendBadge", {.file = file, .directory = Directory::documents});
  if (photo == Photo::own) photo_->setPosition(ownPhotoPlace_);
  // The mask is scaled to the badge: for a badge of 128 the scale is 128 / 256 = 0.5.
  const double scale = size_ / photoMaskSize;
  photo_->setMask(Mask{.file = "images/friendMask.png", .scale = {scale, scale}});
  show(photo_);
}

void TickerBadges::hideFriend() {
  // Badges other than a photo stay as they are.
  if (photo_) hide();
}

void TickerBadges::show(const Ref<Image>& badge) {
  // Two lines in a row with the same badge leave it at rest instead of making it grow anew.
  if (badge == shown_) return;
  if (const Ref<Image> leaving = std::exchange(shown_, badge)) {
    const bool isPhoto = leaving == photo_;
    // photo_ is let go at once, so hideFriend() does not act on a photo that is already leaving.
    // The image itself stays until its shrinking ends and putAway removes it.
    if (isPhoto) photo_.reset();
    const auto putAway = [image = leaving.get(), isPhoto] {
      image->isVisible = false;
      if (isPhoto) image->remove();
    };
    leaving->cancelTransitions();
    scope_.transition(leaving, {.scale = hiddenScale,
                                .time = shrinkTime,
                                .easing = easing::inCubic,
                                .onComplete = putAway});
  }
  if (!badge) return;
  // A badge called back within the 500 ms of its shrinking would otherwise still have that
  // transition working against its growth and hiding it at the end.
  badge->cancelTransitions();
  badge->isVisible = true;
  scope_.transition(badge, {.scale = 1, .time = growTime, .easing = easing::inCubic});
}

}  // namespace vantoro
