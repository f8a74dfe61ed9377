#pragma once

#include <memory>
#include <string>

#include "platform/core/geometry.hpp"
#include "platform/core/signal.hpp"
#include "platform/files/directory.hpp"

namespace vantoro {

struct WebViewEvent {
  enum class Type { link, loaded, failed, other };

  Type type = Type::link;
  std::string url;
};

/// A web page over the game. It closes when it is destroyed.
class WebView {
public:
  virtual ~WebView() = default;

  virtual void request(const std::string& url) = 0;
  virtual void requestFile(const std::string& name, Directory directory) = 0;
  virtual void stop() = 0;
  /// In content units.
  virtual void setBounds(const Bounds& bounds) = 0;
  virtual void setVisible(bool isVisible) = 0;

  Signal<const WebViewEvent&> urlRequested;
};

class WebViews {
public:
  virtual ~WebViews() = default;

  virtual bool isAvailable() const { return false; }
  /// Null where there are no web views.
  virtual std::unique_ptr<WebView> open(const Bounds& /*bounds*/, bool /*hasBackground*/) {
    return nullptr;
  }
};

}  // namespace vantoro
