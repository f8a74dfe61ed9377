/*
 * Fills the platform's services with what a desktop can offer. PicturesFolder writes pictures
 * under dated names, and the share sheet has one of its own for a shared picture, copies text and
 * link to the clipboard and reports both in one alert. Links and mail go out through the functions
 * in DesktopFacilities, with a directly started program as the fallback for mail. The photo
 * library, link opener and mail composer are registered even when their folder or function is
 * empty, and then answer that they are unavailable.
 */
#include "platform/desktop/desktopServices.hpp"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>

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
    // Tried in this order, so that no folder is made for a picture that cannot be read. A true
    // result from makePrivateFolders is a failure.
    if (!bytes || !isAvailable() || makePrivateFolders(folder_)) return {};
    const std::string stem = platform_.clock.localDate().format("Vantoro %Y-%m-%d %H.%M.%S");
    const std::string ending = fs::path(picture.name).extension();
    std::string name = stem + ending;
    std::error_code ignored;
    // The stem is only as fine as a second, so a second picture within it gets “ (2)” before its
    // ending and a third “ (3)”. An error while looking counts as a free name and ends the search.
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
    // Turns false when a part that was given fails. The text is still copied after the picture has
    // failed, and items with nothing in them count as done.
    bool isDone = true;
    if (items.picture) {
      const auto name = pictures_.keep(*items.picture);
      isDone = name.has_value();
      report.push_back(name ? fmt::format("The picture is in your Pictures folder, as “{}”.", *name)
                            : "The picture could not be saved in your Pictures folder.");
    }
    const bool hasBoth = !items.text.empty() && !items.link.empty();
    // The text “Look” with a link becomes “Look”, an empty line and the link. Either one alone is
    // copied as it is, and with neither the clipboard is left alone.
    if (const std::string text = items.text + (hasBoth ? "\n\n" : "") + items.link; !text.empty()) {
      const bool isCopied = copyToClipboard_(text);
      isDone &= isCopied;
      report.emplace_back(isCopied ? "The text is on the clipboard, ready to paste."
                                   : "The text could not be put on the clipboard.");
    }
    // The caller hears the result only once the alert is answered, after share has returned, so
    // the callback is moved into the answer. Any answer gives the same result, and the callback
    // may be empty.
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

  bool isAvailable() const override { return open_ != nullptr; }

private:
  bool launch(const std::string& url) override {
    // A desktop has none of the apps that store and social links are for.
    const std::string scheme = asciiLower(url.substr(0, url.find(':')));
    // The scheme is compared in lower case, so “HTTPS:” passes. An address without a colon is
    // compared whole and so normally refused.
    return (scheme == "http" || scheme == "https" || scheme == "mailto") && open_ && open_(url);
  }

  std::function<bool(const std::string&)> open_;
};

constexpr const char* mailProgram = "xdg-email";

/// Runs a program by itself, with no shell to read its arguments, and reaps it when it ends.
bool spawnProgram(const std::vector<std::string>& arguments) {
  // The pointers lead into the strings of `arguments`, which must stay unchanged until the program
  // has started. The list needs at least the program's name, which is also what is looked up on
  // the path.
  std::vector<char*> argv;
  argv.reserve(arguments.size() + 1);
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t child = 0;
  if (::posix_spawnp(&child, argv.front(), nullptr, nullptr, argv.data(), ::environ) != 0) {
    return false;
  }
  // An ended child stays in the process table until it is waited for. A thread of its own does
  // that, so the game does not stop while the program runs, and the exit status is dropped.
  std::thread([child] {
    int status = 0;
    ::waitpid(child, &status, 0);
  }).detach();
  // Says only that the program started, not that it succeeded.
  return true;
}

/// The user's mail program, with the attachments as files of this machine.
class DesktopMail : public MailComposer {
public:
  DesktopMail(Files& files, std::function<bool(const std::vector<std::string>&)> start)
      : files_(files), start_(std::move(start)) {}

  bool isAvailable() const override { return start_ != nullptr; }

  // Builds the whole command before starting anything, so one missing attachment or unusable
  // recipient means that no mail program opens. The subject “Hi” with one file gives the program's
  // name, --utf8, --subject, Hi, --attach and the file's path, followed by the recipients.
  bool compose(const Mail& mail) override {
    std::vector<std::string> arguments{mailProgram, "--utf8", "--subject", mail.subject};
    if (!mail.body.empty()) arguments.insert(arguments.end(), {"--body", mail.body});
    for (const FileRef& file : mail.attachments) {
      const fs::path path = files_.path(file.name, file.directory);
      if (path.empty() || !files_.exists(file.name, file.directory)) return false;
      arguments.insert(arguments.end(), {"--attach", path.string()});
    }
    for (const std::string& recipient : mail.to) {
      // A recipient that looked like an option would be read as one.
      if (recipient.empty() || recipient.front() == '-') return false;
      arguments.push_back(recipient);
    }
    return start_(arguments);
  }

private:
  Files& files_;
  std::function<bool(const std::vector<std::string>&)> start_;
};

}  // namespace

bool isOnPath(std::string_view program) {
  const char* path = std::getenv("PATH");
  std::string_view folders = path ? path : "";
  while (!folders.empty()) {
    const auto end = folders.find(':');
    const fs::path folder(folders.substr(0, end));
    // Cuts the first folder off the list: “/usr/bin::/bin” gives /usr/bin, then an empty entry,
    // which is skipped, then /bin. Without a colon this was the last one, and the loop ends.
    folders = end == std::string_view::npos ? std::string_view() : folders.substr(end + 1);
    if (!folder.empty() && ::access((folder / program).c_str(), X_OK) == 0) return true;
  }
  return false;
}

std::shared_ptr<DesktopWebViews> addDesktopServices(Platform& platform,
                                                    const DesktopFacilities& facilities) {
  Services& services = platform.services;
  services.photoLibrary = std::make_shared<PicturesFolder>(platform, facilities.picturesFolder);
  services.shareSheet = std::make_shared<ClipboardShareSheet>(platform, facilities);
  services.urlOpener = std::make_shared<Browser>(facilities.openInBrowser);
  auto startMail = facilities.startMailProgram;
  // A starter from the facilities goes first. With neither that nor the program on the path, the
  // function stays empty and mail is unavailable.
  if (!startMail && isOnPath(mailProgram)) startMail = spawnProgram;
  services.mail = std::make_shared<DesktopMail>(platform.files, std::move(startMail));
  services.social = makeDesktopSocialNetwork(platform);
  services.animatedPictures = makeDesktopAnimatedPictures(platform);
  auto webViews = makeDesktopWebViews(platform);
  // The services and the caller share one object, so the event loop asks the same web views that
  // the game opens.
  services.webViews = webViews;
  return webViews;
}

}  // namespace vantoro
