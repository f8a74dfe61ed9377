#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ads/analytics/measurement.hpp"

// The charity partner, the support desk and usage statistics. These classes answer as a device
// without those services does.

namespace vantoro {

class PlaymobManager {
public:
  virtual ~PlaymobManager() = default;

  /// A text of the running campaign: "tip", or "tickerImage" once that picture has arrived in the
  /// temporary directory.
  virtual std::optional<std::string> getDetail(std::string_view /*key*/) const { return {}; }
  virtual void update() {}
};

class SupportDesk {
public:
  virtual ~SupportDesk() = default;

  virtual void init() {}
  virtual void setUser(std::string_view /*userId*/) {}
  virtual void breadcrumb(std::string_view /*text*/) {}
  virtual void registerToken(std::string_view /*token*/) {}
  virtual void showFAQs() {}
  virtual void showConversation() {}
};

}  // namespace vantoro
