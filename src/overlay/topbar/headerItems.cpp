/*
 * Joins the parts of the top bar and drives them once a frame. The parts live together in one
 * object that a build creates and a removal destroys, while the meter, the shards and the ticket
 * flag outlast it. Each frame the flash moves first, then the meter follows the player's credits,
 * and the bar is drawn from both. The other calls pass straight to a part, or give an empty result
 * when there is none.
 */
#include "overlay/topbar/headerItems.hpp"

#include <utility>

#include "overlay/base/blindLayout.hpp"
#include "overlay/ticker/ticker.hpp"
#include "overlay/topbar/adTokenRow.hpp"
#include "overlay/topbar/chargeDial.hpp"
#include "overlay/topbar/energyBar.hpp"
#include "overlay/topbar/energyFlash.hpp"
#include "overlay/topbar/lockPanels.hpp"
#include "overlay/topbar/seatCounter.hpp"
#include "overlay/topbar/tokenShards.hpp"
#include "player/player.hpp"
#include "shared/state/context.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/state/showingGate.hpp"

namespace vantoro {

// The order of the members matters, as they are built in it: the advert tokens take the energy
// bar's tokens and the locks take its cover layer, so the bar must come before both.
struct HeaderItems::Parts {
  Parts(HeaderItems& owner, const BlindLayout& layout, Group& bar, Group& badges, TipSource tips)
      : ticker(owner.context_, owner.player_, owner.ads_, layout, bar, badges, std::move(tips)),
        energy(owner.context_, layout, bar, *owner.shards_, owner.balance()),
        adTokens(owner.context_, owner.player_.progress(), owner.ads_, bar, energy.tokens(),
                 *owner.shards_),
        locks(owner.context_, owner.player_.creditData, owner.server_, layout, energy.coverLayer()),
        dial(owner.context_, owner.player_, layout, badges),
        counter(owner.context_, owner.player_, owner.ads_, layout, badges) {}

  Ticker ticker;
  EnergyBar energy;
  AdTokenRow adTokens;
  LockPanels locks;
  ChargeDial dial;
  SeatCounter counter;
  EnergyFlash flash;
};

// The shards are made here and not with the parts, which only refer to them. As a member declared
// before the parts, they are also destroyed after them.
HeaderItems::HeaderItems(Context& context, Player& player, Server& server, Ads& ads)
    : context_(context),
      player_(player),
      server_(server),
      ads_(ads),
      meter_(context.config.shouldSegmentZBCharging),
      shards_(std::make_unique<TokenShards>(context, player.progress())) {}

// Defined here because the owning pointers need the full types of the parts and the shards to
// delete them.
HeaderItems::~HeaderItems() = default;

void HeaderItems::build(const BlindLayout& layout, Group& bar, Group& badges,
                        std::function<std::vector<std::string>()> tips) {
  // The old parts go before the new ones are made, so two sets never share the screen or the
  // shards.
  remove();
  // A new bar starts at the balance instead of filling up from what was last shown.
  meter_.jumpTo(balance());
  parts_ = std::make_unique<Parts>(*this, layout, bar, badges, std::move(tips));
}

void HeaderItems::remove() {
  parts_.reset();
}

int HeaderItems::balance() const {
  return player_.consumableData.playerCredits;
}

void HeaderItems::update(const FrameState& frame) {
  if (parts_) {
    const EnergyState& energy = player_.energy.state();
    const CreditData& credits = player_.creditData;
    EnergyFlash& flash = parts_->flash;

    // Reading the flag also clears it, so one landed ticket updates the counter once. Inside this
    // check it waits for a bar to exist.
    parts_->counter.update(std::exchange(increaseKez_, false));
    // Moves on before a new flash can be called, so a new one keeps phase 0 until the next frame.
    // The bar's swelling and glow below then belong to the same moment.
    flash.advance(frame.dt, parts_->energy.tokenCount());
    parts_->dial.update(frame.dt, flash.isInDial() || balance() >= credits.maxCredits);
    // The ratio is the recharge speed: when the time between credits is half the base time it is
    // 2, and the flash is due above a charge of 0.988.
    flash.callFlashZB(energy.powerScale,
                      credits.baseTimeBetweenCredits / credits.timeBetweenCredits);
    // While this is off, the fill, the tokens and the drain strip all stay as they are.
    if (energy.canUpdateZBBar) followBalance(frame.unrestrictedDt);
    parts_->adTokens.update();
    parts_->energy.update(frame.dt, flash);
    parts_->locks.update();
    if (!context_.showing.wheelExists()) parts_->ticker.scroll(frame.dt);
  }
  // Outside the check, so shards are still updated after the bar is gone.
  shards_->update(frame.dt, frame.unrestrictedDt);
}

void HeaderItems::followBalance(Milliseconds dt) {
  EnergyBar& bar = parts_->energy;
  if (meter_.shownCredits() != balance()) {
    meter_.advance(balance(), dt);
  } else if (!context_.showing.hasQuestionPopUpOpen()) {
    // Reached only when the bar has caught up and no question is open, so the strip lasts through
    // both the question and the fill after it.
    bar.hideDrain();
  }
  const bool wasTokenSpent = bar.showTokens(meter_.tokenCount(balance()));
  // A spent token drops the bar to the balance at once, and the slow way is kept for gains.
  if (wasTokenSpent) meter_.jumpTo(balance());
  // The swelling is left out at 0, or an empty bar would show up to 8 credits during a flash.
  bar.fillTo(meter_.shownCredits() > 0 ? meter_.shownCredits() + parts_->flash.bounce() : 0);
}

Ref<DisplayObject> HeaderItems::ticket() const {
  return parts_ ? parts_->counter.ticket() : nullptr;
}

// ---- The energy bar ----

void HeaderItems::showBalance() {
  meter_.jumpTo(balance());
  if (parts_) parts_->energy.fillTo(balance());
}

Vec2 HeaderItems::energyBarSize() const {
  return parts_ ? parts_->energy.size() : Vec2{};
}

double HeaderItems::energyBarScale() const {
  return parts_ ? parts_->energy.filledShare() : 0;
}

Numbered<Ref<Image>> HeaderItems::tokens() const {
  return parts_ ? parts_->energy.tokens() : Numbered<Ref<Image>>();
}

int HeaderItems::visibleTokenCount() const {
  return parts_ ? parts_->energy.tokenCount() : 0;
}

void HeaderItems::showQuestionDrain(double credits) {
  // The strip starts at the true balance, even if the bar is still on its way there.
  if (parts_) parts_->energy.showDrain(balance());
  setQuestionDrainCredits(credits);
}

void HeaderItems::setQuestionDrainCredits(double credits) {
  if (parts_) parts_->energy.setDrainCredits(credits);
}

void HeaderItems::hideQuestionDrain() {
  if (parts_) parts_->energy.hideDrain();
}

Numbered<ShownAdToken> HeaderItems::adTokens() const {
  return parts_ ? parts_->adTokens.list() : Numbered<ShownAdToken>();
}

std::optional<int> HeaderItems::payingAdToken() const {
  const Numbered<ShownAdToken> shown = adTokens();
  for (const int index : shown.numbers()) {
    // The division drops the remainder and gives the questions that the balance pays for. If one
    // cost 100, a balance of 250 would pick the visible token at position 2. The first match wins.
    if (shown[index].isVisible && shown[index].pos == balance() / CreditData::creditsToAnswer) {
      return index;
    }
  }
  return std::nullopt;
}

void HeaderItems::rechargeAdTokens() {
  if (parts_) parts_->adTokens.rechargeAll();
}

void HeaderItems::redeemAdToken(int index) {
  if (!parts_) return;
  parts_->adTokens.redeem(index);
}

// ---- The news ticker ----

void HeaderItems::addAchievementToTicker(std::string text) {
  // A line given while there is no bar is dropped and not kept for the next one, unlike a landed
  // ticket. The same holds for the other lines below.
  if (parts_) parts_->ticker.add({.kind = TickerItem::Kind::achievement, .text = std::move(text)});
}

void HeaderItems::addPlaymobToTicker(std::string text) {
  if (parts_) parts_->ticker.add({.kind = TickerItem::Kind::partner, .text = std::move(text)});
}

void HeaderItems::addServerMessagesToTicker(std::string text, int priority, Color colour) {
  if (parts_) parts_->ticker.add(TickerItem::news(std::move(text), priority, colour));
}

void HeaderItems::removeServerMessages() {
  if (parts_) parts_->ticker.queue().retireNews();
}

void HeaderItems::withdrawFromTicker(std::string_view text) {
  if (parts_) parts_->ticker.queue().withdraw(text);
}

void HeaderItems::addOfflineLineToTicker(std::string text) {
  if (parts_) parts_->ticker.addOfflineLine(std::move(text));
}

void HeaderItems::updateTickerHistory() {
  if (parts_) parts_->ticker.queueFriendsEvents();
}

void HeaderItems::setTickerPlaymobImage(const std::string& file) {
  if (parts_) parts_->ticker.badges().setPartnerPicture(file);
}

std::optional<std::string> HeaderItems::tickerText() const {
  return parts_ ? parts_->ticker.text() : std::nullopt;
}

}  // namespace vantoro
