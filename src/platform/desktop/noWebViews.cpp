#include "platform/desktop/desktopWebViews.hpp"

namespace vantoro {

// A build without the browser engine.
std::shared_ptr<DesktopWebViews> makeDesktopWebViews(Platform& /*platform*/) {
  return std::make_shared<DesktopWebViews>();
}

}  // namespace vantoro
