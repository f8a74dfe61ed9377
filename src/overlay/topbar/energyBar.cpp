/*
 * Shows the player's credits twice over: as a strip that fills from the left, and as a row of
 * whole tokens. The caller sets the two separately, through fillTo and showTokens. A second strip,
 * the drain, is placed by showDrain, sized by setDrainCredits and taken away by hideDrain.
 * update() recolours fill and tokens from the flash and moves the fizz. Slots count from 1, and
 * tokenCount_ says how many of them are lit.
 */
#include "overlay/topbar/energyBar.hpp"

#include "overlay/base/blindLayout.hpp"
#include "overlay/topbar/energyFlash.hpp"
#include "overlay/topbar/tokenShards.hpp"
#include "player/tables/creditData.hpp"
#include "shared/effects/fizzParticles.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

constexpr Color drainColor{0.31, 0.82, 0.31};
constexpr double fizzSpeed = 2;
constexpr Milliseconds halfPop = 250ms;

// The result stays within 0 and 1, so credits beyond the maximum do not stretch a strip past its
// track. The division is made in doubles and keeps fractions.
double shareOfBar(double credits) {
  return std::clamp(credits / CreditData::maxPossibleCredits, 0.0, 1.0);
}

}  // namespace

EnergyBar::EnergyBar(const Context& context, const BlindLayout& layout, Group& parent,
                     TokenShards& shards, int credits)
    : context_(context),
      shards_(shards),
      track_(layout.track),
      tokenCount_(std::min(credits / CreditData::creditsToAnswer, BlindLayout::tokenSlots)),
      scope_(context.scheduler) {
  const Theme& theme = context.images;
  const Vec2 corner{track_.xMin, track_.yMin};
  const auto addStrip = [&](Color color) {
    // Anchored at its top left corner, so a change of xScale moves only the right end.
    return parent.add<Rect>({.size = size(), .position = corner, .anchor = {0, 0}, .color = color});
  };
  const auto track = addStrip(theme.secondaryColor);
  drain_ = addStrip(drainColor);  // Behind the fill, which covers it as the refund comes in.
  fill_ = addStrip(theme.accentColor);
  fillTo(credits);
  hideDrain();

  // On a TV fizz_ stays empty, which update() has to allow for.
  if (!context.screen.isTV) {
    fizz_ = std::make_unique<FizzParticles>(context,
                                            FizzParticles::Options{.mode = ParticleMode::horz,
                                                                   .group = parent.add<Group>(),
                                                                   .refObject = fill_,
                                                                   .areaObject = track,
                                                                   .position = corner,
                                                                   .anchor = {0, 0}});
  }

  const double width = layout.slotWidth();
  const auto sockets = parent.add<Group>();
  // Added between the sockets and the tokens, so what is put in this layer lies over the former
  // and under the latter.
  coverLayer_ = parent.add<Group>();
  for (int slot = 1; slot <= BlindLayout::tokenSlots; ++slot) {
    sockets->add<Image>({.frame = context.mainSheet.frame("slot"),
                         .size = Vec2{width + 1, width + 3},
                         .position = layout.slotCenter(slot),
                         .color = theme.logoColor});
    tokens_.append(parent.add<Image>({.frame = context.mainSheet.frame("UI_Blind_v2_ZBtoken"),
                                      .size = Vec2{width, width + 1},
                                      .position = layout.slotCenter(slot),
                                      .color = theme.accentColor}));
    tokens_[slot]->isVisible = slot <= tokenCount_;
  }
}

// Defined here, where FizzParticles is a complete type, as the deletion of fizz_ requires.
EnergyBar::~EnergyBar() = default;

double EnergyBar::filledShare() const {
  return fill_->xScale;
}

void EnergyBar::fillTo(double credits) {
  fill_->xScale = shareOfBar(credits);
  // An empty strip is hidden outright rather than left at a scale of 0.
  fill_->isVisible = fill_->xScale > 0;
}

bool EnergyBar::showTokens(int count) {
  count = std::clamp(count, 0, tokens_.size());
  // Only the slots between the old and the new count change. From 5 to 3, slots 4 and 5 shatter
  // and the result is true; from 3 to 5 the same two pop in and it is false. An equal count does
  // nothing.
  const int before = std::exchange(tokenCount_, count);
  for (int slot = before + 1; slot <= count; ++slot) popIn(tokens_[slot]);
  for (int slot = count + 1; slot <= before; ++slot) {
    tokens_[slot]->isVisible = false;
    shards_.shatter(*tokens_[slot], TokenShards::Kind::energy);
  }
  return count < before;
}

void EnergyBar::popIn(const Ref<Image>& token) {
  context_.sound.play(Sfx::tokenCreate);
  // Stops an earlier pop of the same token, whose scaling would otherwise run against this one.
  token->cancelTransitions();
  token->isVisible = true;
  token->alpha = 0;
  scope_.transition(token, {.alpha = 1, .time = 2 * halfPop});
  scope_.transition(token, {.scale = 1.2, .time = halfPop, .easing = easing::inQuart});
  // The delay lets the growth to 1.2 finish first. The token settles back to 1 after 500 ms, just
  // as its fade ends.
  scope_.transition(token,
                    {.scale = 1, .time = halfPop, .delay = halfPop, .easing = easing::outQuart});
}

void EnergyBar::showDrain(int fromCredits) {
  // The drain begins where the fill for these credits ends: at half of the maximum, the middle of
  // the track.
  drain_->x = track_.xMin + shareOfBar(fromCredits) * track_.width();
  drain_->isVisible = fromCredits <= CreditData::maxPossibleCredits;
}

void EnergyBar::setDrainCredits(double credits) {
  // Cut off at the track's right end. On a track from 0 to 400 with the drain at 300, half of the
  // maximum would be 0.5, but only 100 / 400 = 0.25 fits. showDrain must come first, as it sets
  // the x used here.
  drain_->xScale = std::min(shareOfBar(credits), (track_.xMax - drain_->x) / track_.width());
}

void EnergyBar::hideDrain() {
  drain_->isVisible = false;
}

void EnergyBar::update(Milliseconds dt, const EnergyFlash& flash) {
  const Color accent = context_.images.accentColor;
  // Starts from the theme's accent at each update, so a glow does not build up from one frame to
  // the next.
  fill_->color = lightened(accent, flash.barGlow());
  for (int slot = 1; slot <= tokenCount_; ++slot) {
    tokens_[slot]->color = lightened(accent, flash.tokenGlow(slot));
  }
  if (fizz_) {
    // width does not include the scale, so the drain's visible width is the product of the two; a
    // hidden drain counts as 0.
    const double drainWidth = drain_->isVisible ? drain_->width * drain_->xScale : 0;
    fizz_->update(dt, {.fixedSpeed = fizzSpeed, .maxXOffset = drainWidth});
  }
}

}  // namespace vantoro
