#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "overlay/topbar/energyMeter.hpp"
#include "platform/core/color.hpp"
#include "platform/core/geometry.hpp"
#include "platform/core/numbered.hpp"
#include "platform/display/ref.hpp"

namespace vantoro {

class Player;
class TokenShards;
struct Ads;
struct BlindLayout;
struct Context;
struct FrameState;
struct Server;

/// An advert token as the energy bar shows it.
struct ShownAdToken {
  int pos = 1;
  bool isVisible = false;
};

/// What the top bar shows: the energy bar, the charge dial, the seat counter and the news ticker.
///
/// Every call is harmless while no blind is built: nothing happens, and a getter gives nothing.
class HeaderItems {
public:
  HeaderItems(Context& context, Player& player, Server& server, Ads& ads);
  ~HeaderItems();

  bool exists() const { return parts_ != nullptr; }
  /// One frame of everything that moves on the bar.
  void update(const FrameState& frame);

  // The seat counter. It shows the player's `seatsFilled` as it was when a ticket last landed.

  /// A ticket has landed: the counter catches up with the filled seats at its next frame, once.
  void increaseKez() { increaseKez_ = true; }
  /// Where a flying ticket lands.
  Ref<DisplayObject> ticket() const;

  // The energy bar, which follows the player's credits by itself.

  /// Jumps to the balance.
  void showBalance();
  /// Starts the bar's way to the balance afresh, as after an absence.
  void restartEasing() { meter_.restartEasing(); }
  /// While on, the bar moves at an even pace: 40 credits a second times `factor`.
  void setOverrideZBScaling(bool isOn, double factor = 1) { meter_.setOverride(isOn, factor); }
  /// Of the whole track, and the share of it that is filled.
  Vec2 energyBarSize() const;
  double energyBarScale() const;

  /// The 24 tokens; those that the energy does not reach are not `isVisible`.
  Numbered<Ref<Image>> tokens() const;
  int visibleTokenCount() const;

  /// Shows the green strip of what a question can win back, from the present balance on and this
  /// many credits long. It goes by itself once the question is closed and the bar has caught up.
  void showQuestionDrain(double credits);
  void setQuestionDrainCredits(double credits);
  void hideQuestionDrain();

  Numbered<ShownAdToken> adTokens() const;
  /// The number of the advert token that would pay for a question at the present balance.
  std::optional<int> payingAdToken() const;
  /// Spends the token, and shatters it if it shows; the question it pays for is told so as it
  /// opens.
  void redeemAdToken(int index);
  /// A debug aid: makes every advert token due.
  void rechargeAdTokens();

  // The news ticker. A line shows at once when nothing scrolls, and else is the next to show.

  void addAchievementToTicker(std::string text);
  void addPlaymobToTicker(std::string text);
  /// Priority 1 is headed as calling for attention, 2 as news. The colour is the badge's.
  void addServerMessagesToTicker(std::string text, int priority = 1,
                                 Color colour = Color::black(0));
  /// Every line of news runs once more, and then leaves for good.
  void removeServerMessages();
  /// The lines with this text leave the ticker; one that is scrolling finishes its pass.
  void withdrawFromTicker(std::string_view text);
  void addOfflineLineToTicker(std::string text);
  /// Queues the friends' events of the timeline again, those still waiting included.
  void updateTickerHistory();
  /// The partner's badge becomes this picture of the temporary directory.
  void setTickerPlaymobImage(const std::string& file);
  /// The line that is scrolling.
  std::optional<std::string> tickerText() const;

  // For the blind.

  /// `bar` takes the energy bar and the ticker, `badges` the dial, the counter and the badges.
  /// `tips` gives the ticker's tips, at the build and whenever the ticker begins its round again.
  void build(const BlindLayout& layout, Group& bar, Group& badges,
             std::function<std::vector<std::string>()> tips);
  void remove();

private:
  struct Parts;

  int balance() const;
  void followBalance(Milliseconds dt);

  Context& context_;
  Player& player_;
  Server& server_;
  Ads& ads_;
  EnergyMeter meter_;
  std::unique_ptr<TokenShards> shards_;
  std::unique_ptr<Parts> parts_;
  bool increaseKez_ = false;  // Kept while no bar is built, for the next one to catch up.
};

}  // namespace vantoro
