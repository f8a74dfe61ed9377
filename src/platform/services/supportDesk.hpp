#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vantoro {

/// What starts the support desk. The key is a secret: log it nowhere.
struct SupportDeskKeys {
  std::string apiKey;
  std::string domain;
  std::string appId;
};

/// What the desk is told about the player with the FAQ list and a conversation, under the key
/// names that the SDK reads on each system.
struct SupportMetaData {
  std::string metaDataKey;  ///< The record that holds `userType`.
  std::string tagsKey;
  bool hasTagsInside = false;  ///< The tags go inside that record, or else beside it.
  std::string userType;        ///< "Paid" or "NonPaid".
  std::vector<std::string> tags;
};

/// An event of the desk about its unread replies. Only one of the phase "notification" tells the
/// count, and whatever the SDK sends is checked before use.
struct SupportCountEvent {
  std::string phase;
  std::optional<double> count;
};

enum class RateAlertAnswer { close, feedback, success, fail, none };

/// The support desk vendor's SDK: the FAQ list, a conversation with the support team and its unread
/// replies, breadcrumbs, the player's id and the push token. A device without it cannot load it,
/// and then nothing else is called.
class SupportDeskSdk {
public:
  virtual ~SupportDeskSdk() = default;

  /// False when the device has no such SDK.
  virtual bool load() { return false; }
  virtual void install(const SupportDeskKeys& /*keys*/) {}

  virtual void setUserIdentifier(const std::string& /*userId*/) {}
  virtual void leaveBreadcrumb(const std::string& /*text*/) {}
  virtual void registerDeviceToken(const std::string& /*token*/) {}

  virtual void showFAQs(const SupportMetaData& /*data*/) {}
  virtual void showConversation(const SupportMetaData& /*data*/) {}

  /// Asks for the unread count. The listener, when there is one, hears the answer now or later.
  virtual void requestNotificationCount(std::function<void(const SupportCountEvent&)> /*onEvent*/) {
  }
  /// The unread count as the SDK knows it now, for systems where it is asked directly.
  virtual std::optional<double> notificationCount() { return std::nullopt; }

  /// The SDK's own alert that asks for a rating, whose button opens the store's page.
  virtual void showAlertToRateApp(const std::string& /*storeUrl*/,
                                  std::function<void(RateAlertAnswer)> /*onAnswer*/) {}
};

}  // namespace vantoro
