#pragma once

#include <string>
#include <vector>

#include "platform/net/url.hpp"

namespace vantoro {

/// Hands links to the browser or to another app.
class UrlOpener {
public:
  virtual ~UrlOpener() = default;

  /// Whether web pages can be opened at all, as a desktop's browser can.
  virtual bool isAvailable() const { return false; }

  /// False when nothing opened it. What fails isOpenableUrl() never reaches the system.
  bool open(const std::string& url) { return isOpenableUrl(url) && launch(url); }

private:
  virtual bool launch(const std::string& /*url*/) { return false; }
};

struct RatingRequest {
  std::string iosAppId;
  std::vector<std::string> androidStores;  ///< "google", "amazon", ...
};

/// The store's own page for rating the game.
class RatingPopup {
public:
  virtual ~RatingPopup() = default;

  virtual bool isAvailable() const { return false; }
  /// False when it did not open.
  virtual bool show(const RatingRequest& /*request*/) { return false; }
};

}  // namespace vantoro
