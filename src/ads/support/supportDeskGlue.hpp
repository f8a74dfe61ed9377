#pragma once

#include <deque>
#include <optional>
#include <string>

#include "ads/partners.hpp"
#include "platform/display/scope.hpp"
#include "platform/services/supportDesk.hpp"

namespace vantoro {

class Player;
struct Context;

/// The desk is started 1 s after init() on most systems, and is ready 2 s after it was started.
inline constexpr Milliseconds supportDeskStartDelay = 1s;
inline constexpr Milliseconds supportDeskReadyDelay = 2s;
inline constexpr Milliseconds supportDeskPollInterval = 10s;
/// Breadcrumbs kept for a desk that is not ready yet, the newest.
inline constexpr std::size_t keptBreadcrumbs = 100;

/// What both forms of the desk share: the SDK with its keys, the player's meta-data, and the calls
/// kept until the desk is ready. Nothing happens without `canUseHelpshift`, in the simulator,
/// without the SDK, or without all of the key, the domain and the app id; the desk is then never
/// ready.
class SupportDeskGlue : public SupportDesk {
public:
  void showFAQs() override;
  void showConversation() override;

  bool isReady() const { return isReady_; }

protected:
  SupportDeskGlue(const Context& context, Player& player);

  /// Loads the SDK if it may be, and tells whether it can be started.
  bool mayStart();
  void startSdk();
  /// Hands on what was kept, newest breadcrumb first.
  void becomeReady();
  /// A count that the SDK gave, if it is a whole number that a badge can show.
  void passCount(std::optional<double> count);
  SupportMetaData metaData() const;

  const Context& context_;
  Player& player_;
  SupportDeskSdk& sdk_;
  std::optional<std::string> pendingUser_;
  std::optional<std::string> pendingToken_;
  std::deque<std::string> pendingBreadcrumbs_;
  Scope scope_;

private:
  bool isLoaded_ = false;
  bool isStarting_ = false;
  bool isReady_ = false;
};

/// The desk on every system but iOS: started 1 s after init(), ready 2 s later, and on Android
/// asked for its unread replies every 10 s from then on.
class HelpshiftManagerOrig final : public SupportDeskGlue {
public:
  HelpshiftManagerOrig(const Context& context, Player& player) : SupportDeskGlue(context, player) {}

  void init() override;
  void setUser(std::string_view userId) override;
  void breadcrumb(std::string_view text) override;
  void registerToken(std::string_view token) override;
  void getNotificationCount() override;
  void showRateAlert() override;
};

/// The desk on iOS: started at init(), ready 2 s later, and asked for its unread count every 10 s
/// from init() on. It takes no user id, no breadcrumbs and no push token.
class HelpshiftManagerIos final : public SupportDeskGlue {
public:
  HelpshiftManagerIos(const Context& context, Player& player) : SupportDeskGlue(context, player) {}

  void init() override;
  void registerToken(std::string_view token) override;
};

}  // namespace vantoro
