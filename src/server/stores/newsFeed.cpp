#include "server/stores/newsFeed.hpp"

#include "platform/json/json.hpp"
#include "server/game/remoteConnect.hpp"
#include "shared/catalogue/catalogueRules.hpp"
#include "shared/catalogue/downloads.hpp"
#include "shared/catalogue/edition.hpp"
#include "shared/state/context.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/state/visibleArea.hpp"
#include "shared/storage/jsonHandler.hpp"

namespace vantoro {
namespace {

constexpr std::string_view newsFile = "news_info_v1.json";
constexpr std::string_view newsPath = "/news_info_v1.json";
constexpr std::string_view everyone = "all";
constexpr int colourChannels = 4;

std::optional<Color> readChannels(const Json& list) {
  if (!list.isArray() || list.size() != colourChannels) return std::nullopt;
  std::array<double, colourChannels> channels{};
  for (int index = 0; index < colourChannels; ++index) {
    const Json& channel = list.item(index + 1);
    if (!channel.isNumber()) return std::nullopt;
    channels[index] = channel.numberOr(-1);
    if (channels[index] < 0 || channels[index] > 1) return std::nullopt;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::optional<NewsMessage> readMessage(const Json& line) {
  const Json& text = line.item(1);
  const Json& priority = line.item(2);
  const std::optional<Color> colour = readChannels(line.item(3));
  if (!line.isArray() || !text.isString() || text.stringOr().empty() || !priority.isNumber() ||
      !colour) {
    return std::nullopt;
  }
  const double level = priority.numberOr(0);
  if (level != 1 && level != 2) return std::nullopt;
  return NewsMessage{
      .text = text.stringOr(), .priority = static_cast<int>(level), .colour = *colour};
}

/// The member for `key`, else the one for everyone; null when neither is there.
const Json& ownOrEveryones(const Json& record, std::string_view key) {
  if (!key.empty() && record.has(key)) return record[key];
  return record[everyone];
}

}  // namespace

std::string_view newsPlatformOf(const GameConfig& config, const VisibleArea& screen) {
  // The catalogue's word for each platform, but for the simulator's.
  return config.isSimulator ? "amazon" : livePlatformOf(config, screen);
}

std::vector<NewsMessage> chooseNews(const Json& file, std::string_view editionKey,
                                    std::string_view platform) {
  std::vector<NewsMessage> messages;
  const Json& list = ownOrEveryones(ownOrEveryones(file, editionKey), platform);
  for (const Json& line : list.items()) {
    if (auto message = readMessage(line)) messages.push_back(std::move(*message));
  }
  return messages;
}

NewsFeed::NewsFeed(const Context& context, ServerEvents& events)
    : context_(context), events_(events), scope_(context.scheduler) {}

void NewsFeed::getMessages() {
  scope_.clear();
  const Downloads& downloads = context_.downloads;
  context_.downloads.fetchJson(
      scope_,
      {.url = downloads.freshContentUrl(downloads.inS3Folder(newsPath), FreshQuery::fraction),
       .file = std::string(newsFile)},
      [this](const Downloads::Outcome& outcome) {
        if (outcome.isSaved) {
          readStoredFile();
        } else if (!outcome.isAnswered || outcome.isSuccess) {
          // Nothing came, or what came was no news file: what the ticker shows is out of date.
          events_.newsWithdrawn.emit();
        }
      },
      [](const Json& document) { return document.isObject(); });
}

void NewsFeed::readStoredFile() {
  const std::vector<NewsMessage> messages =
      chooseNews(context_.jsonHandler.loadFile(newsFile), context_.unique.key(),
                 newsPlatformOf(context_.config, context_.screen));
  if (messages.empty()) {
    events_.newsWithdrawn.emit();
  } else {
    events_.newsArrived.emit(messages);
  }
}

}  // namespace vantoro
