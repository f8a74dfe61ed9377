#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/core/signal.hpp"
#include "platform/core/time.hpp"

namespace vantoro {

struct LocalNotice {
  Seconds delay{};
  std::string alert;
  int badge = 0;
  std::string sound;  ///< A file of the resources.
};

struct NoticeEvent {
  enum class Type { local, remote, remoteRegistration };

  Type type = Type::local;
  std::string token;  ///< Of a registration.
};

/// Reminders that the system shows while the game is away.
class LocalNotices {
public:
  virtual ~LocalNotices() = default;

  virtual bool isAvailable() const { return false; }
  /// False when it will not be shown.
  virtual bool schedule(const LocalNotice& /*notice*/) { return false; }
  virtual void cancelAll() {}
  /// Asks for this device's push token, which comes as a `remoteRegistration` event.
  virtual void registerForRemoteNotices() {}
  /// The notice through which the player started the game.
  virtual std::optional<NoticeEvent> launchNotice() const { return {}; }

  Signal<const NoticeEvent&> received;
};

struct PushMessage {
  std::string message;
  std::map<std::string, std::string> data;
  bool isActive = true;  ///< The game was in front when it came.
};

struct PushIds {
  std::optional<std::string> playerId;
  std::optional<std::string> pushToken;
};

/// The push-messaging service. It is silent until it has been started.
class PushService {
public:
  virtual ~PushService() = default;

  virtual bool isAvailable() const { return false; }
  virtual void start(const std::string& /*appKey*/, const std::string& /*projectNumber*/) {}
  virtual void sendTags(const std::map<std::string, std::string>& /*tags*/) {}
  virtual void clearShownNotices() {}

  Signal<const PushIds&> idsAvailable;
  Signal<const PushMessage&> messageReceived;
};

}  // namespace vantoro
