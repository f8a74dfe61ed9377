/*
 * Fits a catalogue that has already been read to the running build, changing it in place.
 * `livePlatformOf` names the platform, `markLiveEditions` uses that name to settle which editions
 * are complete, and `adoptOwnEdition` then puts the running edition right whatever came out. The
 * picture edition's phrases and the choice of advert rows stand apart from these steps.
 */
#include "shared/catalogue/catalogueRules.hpp"

#include "shared/state/gameConfig.hpp"
#include "shared/state/visibleArea.hpp"
#include "shared/util/text.hpp"

namespace vantoro {
namespace {

struct Rewrite {
  const char* key;
  std::string_view from;
  std::string_view to;
  int wheelPrize = 0;  ///< The prize that repeats the phrase, if any.
};

// The numbers 5 and 7 are the places of `won2IWins` and `won4Hints` in the built-in `wheelPrizes`,
// and must move with them. A row without a number has 0, which is no prize, as they count from 1.
constexpr Rewrite pictureEditionRewrites[] = {
    {"won2IWins", "I WIN", "Tell Me", 5}, {"hint2", "I WIN", "Tell Me"},
    {"ach6Wins", "I WIN", "Tell Me"},     {"won4Hints", "Hint, Hint", "50/50", 7},
    {"hint1", "Hint, Hint", "50/50"},
};

AdvertRow sampleAdvert() {
  return {.folder = "sample/",
          .file = "sampleAdvert.png",
          .size = {768, 182},
          .name = "Sample",
          .onAmazonTV = true,
          .onAndroidTV = true};
}

}  // namespace

std::string_view livePlatformOf(const GameConfig& config, const VisibleArea& screen) {
  if (config.isSimulator) return "google";
  switch (config.OS) {
    case OperatingSystem::iOS: return "ios";
    case OperatingSystem::windowsPhone: return "winph";
    case OperatingSystem::desktop: return "osx";
    case OperatingSystem::android: break;
  }
  // Asked before `isAmazon`, so a build with both flags set reports "amazontv".
  if (screen.isAmazonTVBuild) return "amazontv";
  if (config.isAmazon) return "amazon";
  return screen.isAndroidTVBuild ? "androidtv" : "google";
}

void markLiveEditions(Catalogue& catalogue, std::string_view livePlatform) {
  for (auto& [key, entry] : catalogue.entries) {
    // An edition outside `gameorder` or without `platformLive` keeps the `complete` it came with.
    // One whose set lacks this platform becomes incomplete, even if the catalogue called it
    // complete.
    if (entry.platformLive && std::ranges::count(catalogue.gameorder, key) > 0) {
      entry.complete = entry.platformLive->contains(std::string(livePlatform));
    }
  }
}

// Belongs after `markLiveEditions`, which could otherwise set the own edition back to incomplete.
void adoptOwnEdition(Catalogue& catalogue, const std::string& editionKey) {
  catalogue.entries[editionKey].complete = true;
  if (std::ranges::count(catalogue.gameorder, editionKey) == 0) {
    catalogue.gameorder.push_back(editionKey);
  }
  if (std::ranges::count(catalogue.servernames, editionKey) == 0) {
    catalogue.servernames.append(editionKey);
  }
  // Every copy of the key: one left over would offer the game being played among the others.
  std::erase(catalogue.logGameorder, editionKey);
}

void overwriteStrings(Catalogue& catalogue) {
  for (auto& [language, record] : catalogue.phraseRecords) {
    for (const Rewrite& rewrite : pictureEditionRewrites) {
      const auto phrase = record.generalPhrases.find(rewrite.key);
      if (phrase == record.generalPhrases.end()) continue;
      phrase->second = replaceAll(phrase->second, rewrite.from, rewrite.to);
      // The prize takes over the whole rewritten phrase, so the two read alike even where the
      // catalogue worded the prize differently.
      if (std::string* prize = record.wheelPrizes.find(rewrite.wheelPrize)) *prize = phrase->second;
    }
  }
}

std::vector<AdvertRow> advertsForShop(std::vector<AdvertRow> rows, const GameConfig& config) {
  if (config.isSimulator) return rows.empty() ? std::vector{sampleAdvert()} : rows;

  // A link that is absent is not empty, so it keeps the row.
  std::erase_if(rows, [&config](const AdvertRow& row) {
    // Each build looks only at its own shop's link: on Android outside Amazon, a row with an empty
    // `googleLink` goes, whatever its `iOSLink` says. A build that is none of the three keeps no
    // row.
    const bool isKept = (config.isIOS() && row.iOSLink != "") ||
                        (config.isAndroid() && !config.isAmazon && row.googleLink != "") ||
                        (config.isAmazon && row.amazonLink != "");
    return !isKept;
  });
  return rows;
}

}  // namespace vantoro
