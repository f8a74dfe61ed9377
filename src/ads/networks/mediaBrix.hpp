#pragma once

#include <functional>
#include <optional>

#include "ads/networks/adNetworkHost.hpp"
#include "platform/display/scope.hpp"
#include "platform/services/adverts.hpp"

namespace vantoro {

/// A partner's rewarded views on Android, shown for a seat. Its user says what a watched view is
/// worth through `unlockCallback`, and what a view closed unwatched means through
/// `cancelCallback`. After a reward another view may be shown only ten minutes later.
///
/// Nothing in the game makes one. Elsewhere, or without the partner's plug-in, it is never ready
/// and does nothing.
class MediaBrix {
public:
  /// Starts listening to the partner.
  explicit MediaBrix(const AdNetworkParts& parts);

  /// The view for this seat was watched.
  std::function<void(int seat)> unlockCallback;
  /// The view was closed without a reward.
  std::function<void()> cancelCallback;

  /// The partner needs no start.
  void init() {}
  void loadView();
  /// Shows a view, for the seat if one is given. One that is not ready yet is loaded, and shown
  /// for the seat once it is.
  void showView(std::optional<int> seat = std::nullopt);
  bool canShowView() const;

private:
  using Event = RewardedViewService::Event;

  bool hasSdk() const;
  void onEvent(const Event& event);
  void onError(const Event& event);

  AdNetworkParts game_;
  RewardedViewService& sdk_;
  bool isReady_ = false;
  bool isShowPending_ = false;
  std::optional<int> seat_;
  Milliseconds lastReward_{};
  Scope scope_;
};

}  // namespace vantoro
