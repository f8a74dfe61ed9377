/*
 * Holds the saved ad tokens in memory and writes the whole list back after every change. A
 * download goes to a file of its own and is merged into the list only after it has been checked
 * and saved, so a failed one leaves the tokens as they were.
 */
#include "ads/tokens/adTokenList.hpp"

#include "platform/json/json.hpp"
#include "shared/catalogue/downloads.hpp"
#include "shared/device/gameClock.hpp"
#include "shared/state/context.hpp"
#include "shared/storage/jsonHandler.hpp"

namespace vantoro {
namespace {

constexpr std::string_view listFile = "adTokenData.json";
constexpr std::string_view positionsFile = "adTokenDataServer.json";
constexpr std::string_view positionsPath = "/adHandler/adTokenDataServer.json";
constexpr Milliseconds positionsTimeout = 3s;

}  // namespace

AdTokenList::AdTokenList(Context& context)
    : context_(context),
      file_(readAdTokenFile(context.jsonHandler.loadFile(listFile), context.clock.utcSecond())),
      scope_(context.scheduler) {}

void AdTokenList::loadData() {
  const std::string url = context_.downloads.contentUrl(positionsPath);
  if (url.empty()) return;
  // Cleared before the new request, since the scope serves nothing but these downloads.
  scope_.clear();
  context_.downloads.fetchJson(
      scope_, {.url = url, .file = std::string(positionsFile), .timeout = positionsTimeout},
      [this](bool isSaved) {
        if (isSaved) mergeDownload();
      },
      [](const Json& document) { return readAdTokenPositions(document).has_value(); });
}

void AdTokenList::mergeDownload() {
  const std::optional<std::vector<int>> positions =
      readAdTokenPositions(context_.jsonHandler.loadFile(positionsFile));
  // The file is read and checked again after saving; if it gives no positions, the list is neither
  // changed nor saved.
  if (!positions) return;
  mergeAdTokenPositions(file_, *positions, context_.clock.utcSecond());
  save();
}

// The index counts from 1, so index 1 changes entries[0]. The due time is worked out before the
// range check because the caller gets it either way.
EpochTime AdTokenList::redeem(int index) {
  const EpochTime due = context_.clock.utcSecond() + file_.rechargeTime;
  if (index < 1 || index > static_cast<int>(file_.entries.size())) return due;
  file_.entries[index - 1].time = due;
  save();
  return due;
}

void AdTokenList::setAllTimes(EpochTime time) {
  for (AdTokenEntry& entry : file_.entries) entry.time = time;
  save();
}

void AdTokenList::save() {
  context_.jsonHandler.saveData(writeAdTokenFile(file_), listFile);
}

}  // namespace vantoro
