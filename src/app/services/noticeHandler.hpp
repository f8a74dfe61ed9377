#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/clock.hpp"
#include "platform/display/scope.hpp"

namespace vantoro {

struct Context;
struct Modules;
struct NoticeEvent;
struct PushIds;
struct PushMessage;

/// Push messages, and the two reminders that wait while the game is in the background.
class NoticeHandler {
public:
  explicit NoticeHandler(Modules& game);

  /// Starts the push service, and handles the notice that launched the game.
  void start();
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
  bool areRemindersSet_ = false;
  Scope scope_;
};

void cancelLocalNotices(const Context& context);

/// The next Tuesday at eight in the morning.
DateTime nextTuesdayMorning(const DateTime& now);

}  // namespace vantoro
