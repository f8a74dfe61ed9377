/*
 * Draws the timer of a text question: a background band, a bar with bubbles and a clock, and
 * either a sponsor's words or friends' photos beside them. The constructor only creates the
 * pieces; layOut() must run before the bar or the markers are drawn, since both are measured from
 * the widths that it sets. From then on drawBar() sets the bar's length and tick() renews the
 * clock, the track's pulse and the order of the photos. All the pieces hang in group_, so
 * slideOut() moves the whole strip by moving that one group.
 */
#include "questions/text/timerStrip.hpp"

#include "overlay/overlay.hpp"
#include "questions/play/countdown.hpp"
#include "questions/view/borrowedCovers.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

// Of the top bar's height.
constexpr double portraitHeightShare = 0.6;
constexpr double landscapeHeightShare = 0.48;
constexpr double extraHeightShare = 1.5;  // Of the energy bar's height.
constexpr double sideMargin = 20;
constexpr double trackHeight = 50;
// Leaves 2 units of the track showing above and below the bar.
constexpr double barHeight = 46;
constexpr double clockRise = 80;
constexpr double sponsorIndent = 440;  // Clear of the clock.
constexpr double tokenSize = 135;
constexpr double sponsorFontSize = 75;
constexpr Milliseconds sponsorReadingTime = 2s;
constexpr double tipShare = 0.05;
constexpr Color tipColor = Color::bytes(142, 236, 111);
// Makes x the left end, so that scaling the bar in x shortens it towards the left.
constexpr Vec2 leftMiddle{0, 0.5};
/// The strip leaves more slowly than the pop-up, so that the timer lingers over the venue.
constexpr Milliseconds slideOutTime = 750ms;

Ref<ShadowText> addClockText(Group& parent, const std::string& font, double fontSize) {
  return newShadowText(parent, {.font = font, .fontSize = fontSize});
}

}  // namespace

TimerStrip::TimerStrip(const Context& context, const Overlay& overlay, Group& parent,
                       const Countdown& countdown, bool isAdToken)
    : context_(context),
      overlay_(overlay),
      countdown_(countdown),
      group_(parent.add<Group>({.name = "timerStrip"})),
      scope_(context.scheduler) {
  const Theme& theme = context.images;
  backgroundExtra_ = group_->add<Rect>({.anchor = {1, 0}, .color = theme.logoColor});
  background_ = group_->add<Rect>({.anchor = {0, 0}, .color = theme.logoColor});

  timer_ = group_->add<Group>();
  track_ = timer_->add<Rect>({.anchor = leftMiddle, .color = theme.secondaryColor});
  track_->strokeColor = Color::black();
  track_->strokeWidth = 5;
  fill_ = timer_->add<Group>();
  bar_ = fill_->add<Rect>({.anchor = leftMiddle, .color = timerGreen});
  bar_->name = "timerBar";
  // Anchored at its right end, so that its x is the bar's moving end.
  tip_ = fill_->add<Rect>(
      {.anchor = {1, 0.5}, .fill = Gradient{timerGreen, tipColor, Gradient::Direction::right}});
  secondsText_ = addClockText(*timer_, theme.fontsRaw.OSSemiBold, 90);
  centiSecondsText_ = addClockText(*timer_, theme.fontsRaw.OSBold, 62);
  if (isAdToken) addSponsorLabel();

  scope_.everyFrame([this](const FrameEvent& frame) {
    // There are no bubbles until the first layOut().
    if (bubbles_)
      bubbles_->update(frame.delta,
                       {.timer = countdown_.time() / 1s, .timeLimit = countdown_.timeLimit() / 1s});
  });
}

// Runs for a sponsored question only. Otherwise sponsorLabel_ and sponsorWords_ stay empty, which
// the other methods test before using them.
void TimerStrip::addSponsorLabel() {
  sponsorLabel_ = group_->add<Group>();
  sponsorLabel_->add<Image>(
      {.frame = context_.mainSheet.frame("AdToken_05"), .size = Vec2(tokenSize, tokenSize)});
  sponsorWords_ = newShadowText(
      *sponsorLabel_, {.text = context_.phrases.findOr("adSpons", "Ad sponsored question"),
                       .font = context_.images.fontsRaw.OSSemiBold,
                       .fontSize = sponsorFontSize,
                       .position = {0.75 * tokenSize, 0},
                       .anchor = leftMiddle});
  sponsorWords_->face().setFill(Gradient{Color::bytes(255, 241, 0), Color::bytes(255, 183, 0)});
}

void TimerStrip::layOut() {
  const VisibleArea& screen = context_.screen;
  const double top = questionAreaTop(context_, overlay_);
  const double heightShare = screen.isLandscape() ? landscapeHeightShare : portraitHeightShare;
  background_->setPosition({screen.minVisX, top});
  background_->setSize({screen.W, heightShare * overlay_.menuOverlay.getBarHeight()});
  // In landscape the top bar ends short of the screen's edge.
  backgroundExtra_->isVisible = screen.isLandscape();
  backgroundExtra_->setPosition({screen.maxVisX, screen.minVisY});
  // Fills what the menu bar leaves free, with 10 units of overlap: a screen 2000 wide and a menu
  // of 1700 give 310. The lower limit keeps the size from going negative when the menu is wider
  // than the screen.
  backgroundExtra_->setSize({std::max(0.0, screen.W - overlay_.menuOverlay.getWidth() + 10),
                             extraHeightShare * overlay_.headerItems.energyBarSize().y});

  // The origin for all that is in the timer: the bar's left end, three quarters of the way down
  // the band.
  timer_->setPosition({screen.minVisX + sideMargin, background_->y + 0.75 * background_->height});
  track_->setSize({screen.W - 2 * sideMargin, trackHeight});
  // The full length. drawBar() shortens the bar through xScale alone, so this width remains the
  // measure for the tip.
  bar_->setSize({track_->width, barHeight});
  // Made anew at each layout, once the track and the bar that it refers to have their sizes.
  bubbles_.emplace(context_, FizzParticles::Options{.mode = ParticleMode::horz,
                                                    .group = fill_,
                                                    .refObject = bar_,
                                                    .areaObject = track_,
                                                    .anchor = leftMiddle});
  drawClock();
  placeSponsorLabel();
  placeFriendMarkers(/*hasTurned=*/true);
}

double TimerStrip::bottom() const {
  return background_->y + background_->height;
}

void TimerStrip::placeSponsorLabel() {
  if (!sponsorLabel_) return;
  // On a wide screen the token is 118 square and its words 52.5 high.
  const bool isLandscape = context_.screen.isLandscape();
  const double tokenScale = isLandscape ? 118 / tokenSize : 1;
  sponsorLabel_->setScale(tokenScale);
  // The words lie inside the scaled label, so its scale is divided out. In landscape 0.7 / 0.874
  // is about 0.8, and the two scales together bring the font from 75 to 52.5.
  sponsorWords_->setScale((isLandscape ? 52.5 / sponsorFontSize : 1) / tokenScale);
  sponsorWords_->setText(sponsorWords_->getText());
  sponsorLabel_->setPosition(background_->position() +
                             Vec2(sponsorIndent, background_->height / 3 + 6));
}

void TimerStrip::drawBar(double share, double flash) {
  bar_->xScale = share;
  bar_->color = timerBarColor(timerGreen, context_.images.accentColor, flash);
  tip_->x = share * bar_->width;
  // The tip is never longer than the bar. On a bar 1000 wide, a share of 0.5 gives a tip of 50
  // that ends at 500, and a share of 0.02 gives one of 20, which covers all that is left.
  tip_->setSize({std::min(tipShare, share) * bar_->width, barHeight});
}

void TimerStrip::tick() {
  drawClock();
  // One step per tick, so the pulse stands still whenever the countdown does.
  if (countdown_.isUrgent()) track_->color = pulse_.step();
  if (friends_) friends_->update();
}

void TimerStrip::drawClock() {
  const auto write = [](ShadowText& label, const std::string& text, Vec2 leftEnd) {
    label.setText(text, false);
    const double width = label.face().textSize().x;
    // A label is placed by its middle, so half its width is added to hold the left end still as
    // the digits change. A text 100 wide from 20 has its middle at 70, and 120 is returned.
    label.setPosition(leftEnd + Vec2(width / 2, 0));
    return leftEnd.x + width;
  };
  // The hundredths begin where the seconds end, so the seconds must be written and measured first.
  // They stand 10 units lower.
  const double end = write(*secondsText_, countdown_.secondsText(), {sideMargin, -clockRise});
  centiSecondsText_->isVisible = countdown_.isUrgent();
  if (countdown_.isUrgent())
    write(*centiSecondsText_, countdown_.centiSecondsText(), {end, 10 - clockRise});
}

void TimerStrip::hideTip() {
  tip_->isVisible = false;
}

void TimerStrip::hideBar() {
  fill_->isVisible = false;
  // No further tick may come, so the clock is brought up to the countdown's present time here.
  drawClock();
}

void TimerStrip::fadeOut() {
  hideTip();
  // The band and the sponsor's label are outside timer_ and stay.
  scope_.transition(timer_, {.alpha = 0, .time = 1500ms, .easing = easing::inExpo});
}

void TimerStrip::slideOut(Group& stays) {
  // Taken out of the sliding content, where it stands now.
  const Vec2 at = stays.contentToLocal(group_->localToContent());
  stays.insert(group_);
  group_->setPosition(at);
  scope_.transition(
      group_, {.x = at.x - context_.screen.W, .time = slideOutTime, .easing = easing::outExpo});
}

void TimerStrip::drawFriendMarkers(const std::vector<FriendTimeRow>& rows) {
  // Replaces any earlier markers.
  friends_.emplace(context_, *group_, countdown_, rows, /*isFramed=*/true);
  placeFriendMarkers(/*hasTurned=*/false);
  // The photos take the place of a sponsor's words, once those have been read.
  const bool replacesSponsor = sponsorWords_ && !friends_->isEmpty();
  const Milliseconds delay = replacesSponsor ? sponsorReadingTime : 0ms;
  if (replacesSponsor)
    scope_.transition(sponsorWords_, {.alpha = 0, .time = answerFadeTime, .delay = delay});
  // The markers already have their places within their group, so the group as a whole starts one
  // screen to the right and slides back to 0.
  friends_->group()->x = context_.screen.W;
  scope_.transition(
      friends_->group(),
      {.x = 0, .time = QuestionRules::slideInTime, .delay = delay, .easing = easing::outExpo});
}

void TimerStrip::placeFriendMarkers(bool hasTurned) {
  if (!friends_) return;
  const bool isLandscape = context_.screen.isLandscape();
  const double scale = isLandscape ? 0.82 : 0.9;
  // In portrait the pointer stands clear of the bar.
  const double rise = 2 * barHeight + (isLandscape ? 0 : scale * FriendMarkers::pointerHeight / 2);
  // After a turn the frame stands 7.5 units left, with the pointer under it; on arriving the
  // frame stands 1.5 left, the photo 5 right and the pointer on the bar's end.
  const MarkerShifts shifts = hasTurned ? MarkerShifts{.frame = 7.5, .pointer = 7.5}
                                        : MarkerShifts{.photo = -5, .frame = 1.5};
  friends_->place(
      scale,
      [&](double shareLeft) { return timer_->position() + Vec2(shareLeft * track_->width, -rise); },
      shifts);
}

}  // namespace vantoro
