/*
 * Remembers which pictures of one folder have decoded whole, so that asking again needs no disk
 * read. A batch of names is judged on another thread, and its findings come back through a future
 * that is merged into the known ones on the caller's side. Asking for a name still in the batch
 * waits for that future; other unknown names are read and decoded on the spot. Only good findings
 * are kept, so a missing or broken file is read again at the next question.
 */
#include "ads/billboards/wholePictures.hpp"

#include <filesystem>
#include <utility>

#include "platform/display/scope.hpp"
#include "platform/files/diskFile.hpp"
#include "platform/files/files.hpp"
#include "platform/platform.hpp"
#include "shared/catalogue/downloads.hpp"
#include "shared/state/context.hpp"

namespace vantoro {
namespace {

/// Enough for the pictures of a list to be judged on another thread before the missing are fetched.
constexpr Milliseconds pictureCheckWait = 100ms;

}  // namespace

WholePictures::WholePictures(const Context& context, Directory directory)
    : context_(context), directory_(directory) {}

void WholePictures::checkAhead(const std::vector<std::string>& names) {
  takeChecked();
  std::vector<std::pair<std::string, std::filesystem::path>> files;
  for (const std::string& name : names) {
    // insert() refuses a name already in this batch, so a name listed twice is read once.
    if (whole_.contains(name) || !checking_.insert(name).second) continue;
    files.emplace_back(name, context_.platform.files.path(name, directory_));
  }
  if (files.empty()) return;
  // The thread works on its own list of paths and returns a new set, so it shares no member with
  // the caller.
  checked_ = std::async(std::launch::async, [files = std::move(files)] {
    std::set<std::string> whole;
    for (const auto& [name, path] : files) {
      const auto bytes = readDiskFile(path);
      if (bytes && Downloads::isWholePicture(*bytes)) whole.insert(name);
    }
    return whole;
  });
}

void WholePictures::checkThenFetch(Scope& scope, const std::vector<std::string>& names,
                                   std::function<void()> fetchMissing) {
  checkAhead(names);
  scope.after(pictureCheckWait, std::move(fetchMissing));
}

void WholePictures::takeChecked() {
  // get() leaves the future invalid, so a second call merges nothing.
  if (checked_.valid()) whole_.merge(checked_.get());
  checking_.clear();
}

bool WholePictures::has(const std::string& name) {
  if (whole_.contains(name)) return true;
  if (checking_.contains(name)) {
    takeChecked();
    if (whole_.contains(name)) return true;
  }
  const auto bytes = context_.platform.files.read(name, directory_);
  if (!bytes || !Downloads::isWholePicture(*bytes)) return false;
  whole_.insert(name);
  return true;
}

}  // namespace vantoro
