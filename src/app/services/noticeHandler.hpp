#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "app/services/pushProfile.hpp"
#include "platform/core/clock.hpp"
#include "platform/display/scope.hpp"

namespace vantoro {

struct Context;
struct Modules;
struct NoticeEvent;
struct PushIds;
struct PushMessage;

/// The push service, its messages, and the two reminders that wait while the game is in the
/// background. It owns the push ids and keeps them in the profile through profile().
class NoticeHandler {
public:
  explicit NoticeHandler(Modules& game);
  ~NoticeHandler();
  NoticeHandler(const NoticeHandler&) = delete;
  NoticeHandler& operator=(const NoticeHandler&) = delete;

  /// There is a push service on this platform: not on Windows Phone, nor in the simulator.
  bool canUseGameThrive() const { return canUseGameThrive_; }
  const PushRegistration& registration() const { return registration_; }
  ProfileSection& profile() { return profile_; }

  /// Starts the push service, and hears notices from now on.
  void start();
  /// Handles the notice that launched the game, once the start has been decided.
  void handleLaunchNotice();
  /// Asks the system for the notices of the game server, last of the start.
  void registerForRemoteNotices();
  /// The reminders of Tuesday's faster recharge and, once ever, of the daily bonus.
  void scheduleReminders();
  /// Takes back the reminders and clears the notices that have been shown.
  void cameToFront();

private:
  void onNotification(const NoticeEvent& event);
  void onIdsAvailable(const PushIds& ids);
  void onPushMessage(const PushMessage& push);
  void offer(std::string_view titleKey, const std::string& message,
             std::function<void()> onAccepted);
  void schedule(Seconds delay, std::string text);
  void clearShownNoticesSoon();

  Modules& game_;
  Context& context_;
  const bool canUseGameThrive_;
  PushRegistration registration_;
  PushProfile profile_{registration_, canUseGameThrive_};
  bool areRemindersSet_ = false;
  Scope scope_;
};

void cancelLocalNotices(const Context& context);

/// The next Tuesday at eight in the morning.
DateTime nextTuesdayMorning(const DateTime& now);

}  // namespace vantoro
