#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace vantoro {

class Platform;

/// What a desktop has in place of a phone's services.
struct DesktopFacilities {
  std::filesystem::path picturesFolder;
  /// Each answers whether it worked.
  std::function<bool(const std::string& text)> copyToClipboard;
  std::function<bool(const std::string& url)> openInBrowser;
};

/// Gives the platform a photo library (the Pictures folder), a share sheet (that folder and the
/// clipboard), an opener of web and mail links, the social network reached by a code and a
/// recorder of animated pictures. The other services stay unavailable.
void addDesktopServices(Platform& platform, const DesktopFacilities& facilities);

}  // namespace vantoro
