#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vantoro {

class DesktopWebViews;
class Platform;

/// What a desktop has in place of a phone's services.
struct DesktopFacilities {
  std::filesystem::path picturesFolder;
  /// Each answers whether it worked.
  std::function<bool(const std::string& text)> copyToClipboard;
  /// None where the desktop has no way to open a link: the game then offers none.
  std::function<bool(const std::string& url)> openInBrowser;
  /// Starts the user's mail composer with these arguments, the program's name first, and answers
  /// whether it started. By default `xdg-email` where it is on the path; never through a shell.
  std::function<bool(const std::vector<std::string>& arguments)> startMailProgram;
};

/// Whether an executable of that name lies in a folder of PATH.
bool isOnPath(std::string_view program);

/// Gives the platform a photo library (the Pictures folder), a share sheet (that folder and the
/// clipboard), an opener of web and mail links, the user's mail program, the social network reached
/// by a code, a recorder of animated pictures and, where the build has the browser engine, web
/// views. The other services stay unavailable. The web views come back for the event loop, which
/// hands them the keys first.
std::shared_ptr<DesktopWebViews> addDesktopServices(Platform& platform,
                                                    const DesktopFacilities& facilities);

}  // namespace vantoro
