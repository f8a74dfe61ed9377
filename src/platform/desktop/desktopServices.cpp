#include "platform/desktop/desktopServices.hpp"

#include <fmt/format.h>

#include "platform/alerts/alerts.hpp"
#include "platform/core/ascii.hpp"
#include "platform/core/clock.hpp"
#include "platform/desktop/desktopAnimatedPictures.hpp"
#include "platform/desktop/desktopSocialNetwork.hpp"
#include "platform/desktop/desktopWebViews.hpp"
#include "platform/files/diskFile.hpp"
#include "platform/files/files.hpp"
#include "platform/platform.hpp"
#include "platform/services/links.hpp"
#include "platform/services/services.hpp"
#include "platform/services/sharing.hpp"

namespace vantoro {
namespace {

namespace fs = std::filesystem;

class PicturesFolder : public PhotoLibrary {
public:
  PicturesFolder(Platform& platform, fs::path folder)
      : platform_(platform), folder_(std::move(folder)) {}

  bool isAvailable() const override { return !folder_.empty(); }
  bool save(const FileRef& picture) override { return keep(picture).has_value(); }

  /// The name that the copy was given. It never replaces one of the user's pictures.
  std::optional<std::string> keep(const FileRef& picture) const {
    const auto bytes = platform_.files.read(picture.name, picture.directory);
    if (!bytes || !isAvailable() || makePrivateFolders(folder_)) return {};
    const std::string stem = platform_.clock.localDate().format("Vantoro %Y-%m-%d %H.%M.%S");
    const std::string ending = fs::path(picture.name).extension();
    std::string name = stem + ending;
    std::error_code ignored;
    for (int copy = 2; fs::exists(folder_ / name, ignored); ++copy) {
      name = fmt::format("{} ({}){}", stem, copy, ending);
    }
    if (replaceDiskFile(folder_ / name, *bytes, /*shouldSync=*/true)) return {};
    return name;
  }

private:
  Platform& platform_;
  fs::path folder_;
};

class ClipboardShareSheet : public ShareSheet {
public:
  ClipboardShareSheet(Platform& platform, const DesktopFacilities& facilities)
      : alerts_(platform.alerts),
        pictures_(platform, facilities.picturesFolder),
        copyToClipboard_(facilities.copyToClipboard) {}

  bool isAvailable() const override { return true; }
  bool needsNetwork() const override { return false; }

  void share(const ShareItems& items, std::function<void(ShareResult)> onResult) override {
    std::vector<std::string> report;
    bool isDone = true;
    if (items.picture) {
      const auto name = pictures_.keep(*items.picture);
      isDone = name.has_value();
      report.push_back(name ? fmt::format("The picture is in your Pictures folder, as “{}”.", *name)
                            : "The picture could not be saved in your Pictures folder.");
    }
    const bool hasBoth = !items.text.empty() && !items.link.empty();
    if (const std::string text = items.text + (hasBoth ? "\n\n" : "") + items.link; !text.empty()) {
      const bool isCopied = copyToClipboard_(text);
      isDone &= isCopied;
      report.emplace_back(isCopied ? "The text is on the clipboard, ready to paste."
                                   : "The text could not be put on the clipboard.");
    }
    alerts_.show({.title = isDone ? "Ready to share" : "Sharing failed",
                  .message = fmt::format("{}", fmt::join(report, "\n\n")),
                  .onAnswer = [isDone, onResult = std::move(onResult)](int) {
                    if (onResult) onResult(isDone ? ShareResult::sent : ShareResult::failed);
                  }});
  }

private:
  Alerts& alerts_;
  PicturesFolder pictures_;
  std::function<bool(const std::string&)> copyToClipboard_;
};

class Browser : public UrlOpener {
public:
  explicit Browser(std::function<bool(const std::string&)> open) : open_(std::move(open)) {}

  bool isAvailable() const override { return true; }

private:
  bool launch(const std::string& url) override {
    // A desktop has none of the apps that store and social links are for.
    const std::string scheme = asciiLower(url.substr(0, url.find(':')));
    return (scheme == "http" || scheme == "https" || scheme == "mailto") && open_(url);
  }

  std::function<bool(const std::string&)> open_;
};

}  // namespace

std::shared_ptr<DesktopWebViews> addDesktopServices(Platform& platform,
                                                    const DesktopFacilities& facilities) {
  Services& services = platform.services;
  services.photoLibrary = std::make_shared<PicturesFolder>(platform, facilities.picturesFolder);
  services.shareSheet = std::make_shared<ClipboardShareSheet>(platform, facilities);
  services.urlOpener = std::make_shared<Browser>(facilities.openInBrowser);
  services.social = makeDesktopSocialNetwork(platform);
  services.animatedPictures = makeDesktopAnimatedPictures(platform);
  auto webViews = makeDesktopWebViews(platform);
  services.webViews = webViews;
  return webViews;
}

}  // namespace vantoro
