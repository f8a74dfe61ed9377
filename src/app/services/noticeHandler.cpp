/*
 * Sorts incoming notices and push messages, and schedules the reminders that wait while the game
 * is away. start() attaches the listeners: ids go into registration_, messages become alerts, and
 * a local notice leads to cameToFront(). The notice that launched the game takes the same
 * onNotification() path, but not until handleLaunchNotice() is called. scheduleReminders() and
 * cameToFront() work as a pair, joined by areRemindersSet_, so that one spell in the background
 * gets one set of reminders.
 */
#include "app/services/noticeHandler.hpp"

#include "ads/ads.hpp"
#include "app/modules/modules.hpp"
#include "app/modules/shellEvents.hpp"
#include "platform/alerts/alerts.hpp"
#include "platform/device/lifecycle.hpp"
#include "platform/platform.hpp"
#include "platform/services/links.hpp"
#include "platform/services/notices.hpp"
#include "platform/services/services.hpp"
#include "player/player.hpp"
#include "server/server.hpp"
#include "shared/device/gameClock.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/widgets/phraseAlert.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {

void cancelLocalNotices(const Context& context) {
  if (!context.config.isSimulator) context.platform.services.localNotices->cancelAll();
}

// Tuesday is weekday 3 here, and adding a week before the remainder keeps the difference from
// going negative: weekday 5 gives (3 - 5 + 7) % 7 = 5 days. On a Tuesday the result is today at
// 7:59 but a week ahead from 8:00 on, so it lies after now. The day may run past the end of the
// month, as in 30 + 5 = 35, and is returned that way.
DateTime nextTuesdayMorning(const DateTime& now) {
  constexpr int tuesday = 3;
  constexpr int week = 7;
  constexpr int hour = 8;
  int days = (tuesday - now.weekday + week) % week;
  if (days == 0 && now.hour >= hour) days = week;
  return {.year = now.year, .month = now.month, .day = now.day + days, .hour = hour};
}

NoticeHandler::NoticeHandler(Modules& game)
    : game_(game),
      context_(game.context),
      canUseGameThrive_(!context_.config.isWindowsPhone() && !context_.config.isSimulator),
      scope_(context_.scheduler) {
  // Hands over the address of the member, not a copy, so registration_ must stay where it is for
  // as long as remoteConnect follows it.
  if (canUseGameThrive_) game_.server.remoteConnect->followPush(&registration_);
}

NoticeHandler::~NoticeHandler() {
  // Withdraws the pointer while registration_ still exists; otherwise remoteConnect would be left
  // with the address of a destroyed member.
  game_.server.remoteConnect->followPush(nullptr);
}

void NoticeHandler::start() {
  Services& services = context_.platform.services;
  const std::optional<NoticeEvent> launchNotice = services.localNotices->launchNotice();
  const bool hasLaunchInput = launchNotice || context_.platform.lifecycle.launchUrl();

  if (canUseGameThrive_ && !context_.unique.gamethriveKey.empty() && hasLaunchInput) {
    PushService& push = *services.push;
    // Both listeners are attached before push.start(), so that ids or messages delivered at once
    // find a receiver.
    scope_.listen(push.messageReceived,
                  [this](const PushMessage& message) { onPushMessage(message); });
    scope_.listen(push.idsAvailable, [this](const PushIds& ids) { onIdsAvailable(ids); });
    push.start(context_.unique.gamethriveKey, context_.unique.googleProjectNumber);
    clearShownNoticesSoon();
  }
  // From the start, so that the system's answer to the registration is not lost while a first
  // start waits for the language.
  scope_.listen(services.localNotices->received,
                [this](const NoticeEvent& event) { onNotification(event); });
}

void NoticeHandler::handleLaunchNotice() {
  if (const auto launchNotice = context_.platform.services.localNotices->launchNotice())
    onNotification(*launchNotice);
}

void NoticeHandler::registerForRemoteNotices() {
  context_.platform.services.localNotices->registerForRemoteNotices();
}

void NoticeHandler::scheduleReminders() {
  // These checks come before the flag is set, so a call turned away here does not use up the one
  // scheduling that areRemindersSet_ allows.
  if (!context_.settings.isAllowingLocalNotifications ||
      game_.player.progress().counters.hasShownWinScreen)
    return;
  // exchange() sets the flag and returns its old value, so a second call before cameToFront()
  // stops here instead of doubling the reminders.
  if (std::exchange(areRemindersSet_, true)) return;

  if (!game_.player.showedDailyReminder()) {
    // Without a text for this phrase the daily reminder is skipped, and the Tuesday one is still
    // set.
    if (auto text = context_.phrases.find("dailyBonusReminder")) schedule(24h, std::move(*text));
  }
  const GameClock& clock = context_.clock;
  // The target is a local date but schedule() wants a span, so it is turned into a point in time
  // and the present taken off. With no clock offset, Monday at 20:00 gives twelve hours.
  schedule(clock.calendar().fromLocalDate(nextTuesdayMorning(clock.offsetDate())) - clock.realNow(),
           context_.unique.is(EditionKey::talbrisk)
               ? "Zorbit Tuesdays - Zorbit recharges 3x faster!"
               : context_.phrases("vantoroTuesday"));
}

void NoticeHandler::schedule(Seconds delay, std::string text) {
  context_.platform.services.localNotices->schedule(
      {.delay = delay,
       .alert = std::move(text),
       .sound = context_.sound.fileName(Sfx::notification)});
}

void NoticeHandler::cameToFront() {
  cancelLocalNotices(context_);
  // Lets the next scheduleReminders() set them afresh, with delays counted from that moment.
  areRemindersSet_ = false;
  clearShownNoticesSoon();
}

void NoticeHandler::clearShownNoticesSoon() {
  if (!canUseGameThrive_) return;
  scope_.after(1s, [this] { context_.platform.services.push->clearShownNotices(); });
}

// Event types other than these two pass without effect.
void NoticeHandler::onNotification(const NoticeEvent& event) {
  if (event.type == NoticeEvent::Type::local) {
    cameToFront();
  } else if (event.type == NoticeEvent::Type::remoteRegistration) {
    registration_.endpoint = event.token;
    game_.ads.supportDesk->registerToken(event.token);
  }
}

void NoticeHandler::onIdsAvailable(const PushIds& ids) {
  const GameConfig& config = context_.config;
  // A missing player id empties the stored one, while a missing push token leaves the old one in
  // place.
  registration_.gamethrivePlayerID = ids.playerId.value_or("");
  if (ids.pushToken) {
    registration_.gamethrivePushToken = *ids.pushToken;
    // The server is told only once the install has a device id. The ids are stored first because
    // remoteConnect follows registration_ itself.
    if (!game_.player.progress().install.deviceid.empty())
      game_.server.remoteConnect->updatePushsettings();
  }
  if (!ids.playerId) return;
  std::map<std::string, std::string> tags{
      {"Lang", std::string(toText(context_.phrases.langInUse()))},
      {"Version Number", config.versionNumber}};
  if (config.isDebug) tags["tester"] = "true";
  context_.platform.services.push->sendTags(tags);
}

// The order of the tests decides. A discount is shown even when the push is not active, while the
// other kinds need isActive. News with a link is tested before plain news, which would otherwise
// catch it and drop the link.
void NoticeHandler::onPushMessage(const PushMessage& push) {
  const auto& data = push.data;
  if (data.contains("discount")) {
    showOkAlert(context_, scope_, "discount", push.message);
  } else if (!push.isActive) {
    return;
  } else if (data.contains("bonusCredits")) {
    showOkAlert(context_, scope_, "freeToken", push.message,
                [this] { game_.player.updateCredits(CreditData::creditsToAnswer, true); });
  } else if (data.contains("playGame")) {
    // The key is copied into the closure because the answer comes later, when the reference to
    // push may no longer be valid.
    offer("likeToPlay", push.message,
          [this, key = data.at("playGame")] { game_.events.editionOffered.emit(key); });
  } else if (data.contains("news") && data.contains("link")) {
    offer("news", push.message,
          [this, link = data.at("link")] { context_.platform.services.urlOpener->open(link); });
  } else if (data.contains("news")) {
    showOkAlert(context_, scope_, "news", push.message);
  }
}

void NoticeHandler::offer(std::string_view titleKey, const std::string& message,
                          std::function<void()> onAccepted) {
  const Phrases& phrases = context_.phrases;
  context_.platform.alerts.show(scope_,
                                {.title = phrases(titleKey),
                                 .message = message,
                                 .buttons = {phrases("ok"), phrases("noThanks")},
                                 .onAnswer = [onAccepted = std::move(onAccepted)](int button) {
                                   if (button == 1) onAccepted();
                                 }});
}

}  // namespace vantoro
