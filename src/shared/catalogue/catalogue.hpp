#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/color.hpp"
#include "platform/core/geometry.hpp"
#include "platform/core/numbered.hpp"
#include "shared/kinds/appStore.hpp"
#include "shared/kinds/language.hpp"

namespace vantoro {

template <class T>
using ByName = std::map<std::string, T, std::less<>>;

/// A cross-promotion advert. A link that is absent differs from an empty one, which rules the
/// advert out in that shop.
struct AdvertRow {
  std::string folder;
  std::string file;  ///< A plain picture name, kept in the temporary directory.
  Vec2 size;
  std::optional<std::string> iOSLink;
  std::optional<std::string> googleLink;
  std::optional<std::string> amazonLink;
  std::string name;
  bool onAmazonTV = false;
  bool onAndroidTV = false;
};

/// An edition's title picture. CatList::findPicture tells where the file is.
struct TitlePicture {
  std::string file;
  Vec2 size;
};

/// How the catalogue page, billboards and certificates show an edition and lead to it.
struct LogTab {
  std::string logo;  ///< Under "images/".
  std::string googlePackage;
  std::string scheme;  ///< "fb" and the edition's id on the social network.
  std::string forwardAddress;
  std::string iTunesID;
  std::string amazonAddress;
  bool listedOnAmazonTV = false;  ///< Among the store links offered on an Amazon television.
};

struct EditionTexts {
  Numbered<std::string> achievements;
  Numbered<std::string> blocks;
};

struct CatalogueEntry {
  bool complete = false;                              ///< Live on this platform.
  std::optional<std::set<std::string>> platformLive;  ///< "ios", "google", "amazontv", ...
  int serverid = 0;
  LogTab logtab;
  TitlePicture ticker;
  TitlePicture scoretab;
  Color logoColor;
  Color accentColor;
  std::map<Language, EditionTexts> texts;

  /// Empty lists for a language that the entry lacks.
  const EditionTexts& in(Language language) const;
};

/// The texts of one language.
struct PhraseRecord {
  ByName<std::string> generalPhrases;
  ByName<std::vector<std::string>> phraseLists;  ///< The keys that hold several texts.

  // The pieces of the friends' timeline.
  Numbered<std::string> achievementsPhrases;
  Numbered<std::string> blockPhrases;
  Numbered<std::string> wheelPrizes;
  Numbered<std::string> wheelPhrases;
  Numbered<std::string> backToPlay;
  std::optional<std::string> unlockedAllBlocks;
};

/// The game family's catalogue: its editions, a few remote settings and the phrase tables.
struct Catalogue {
  std::string catalogVersionNumber;  ///< Compared as text.
  bool downloadSuccess = false;      ///< It has been applied.

  std::optional<double> rechargeTime;  ///< Seconds to a recharge step; always above 0.
  std::optional<int> admobReward;
  std::optional<int> tvAdReward;
  std::optional<int> advertReward;
  std::optional<int> surveyReward;
  bool disableRatings = false;
  std::optional<bool> useTVOfferwall;
  std::optional<std::string> protocol;
  std::optional<std::string> apiDomain;
  std::optional<std::string> apiPath;
  bool errorReport = false;
  std::string viewDomain;
  std::optional<std::string> backupIPCheck;
  bool socialCheck247 = false;
  bool socialCheckOff = false;
  bool cancelQuestionsDownload = false;

  // Plain picture names, fetched into the documents directory.
  std::vector<std::string> downloads;
  std::vector<std::string> gameAssetdownloads;
  std::vector<std::string> pubAdDownloads;
  std::vector<AdvertRow> adverts;

  // Edition keys are texts here, since a newer catalogue may know more editions than this build.
  std::vector<std::string> gameorder;
  std::vector<std::string> logGameorder;
  std::vector<std::string> comingsoon;
  ByName<CatalogueEntry> entries;
  Numbered<std::string> servernames;  ///< By the server's game number.
  Numbered<std::string> nicenames;

  std::map<Language, PhraseRecord> phraseRecords;
  /// The home page's links "custom1" to "custom4".
  std::map<AppStore, ByName<std::string>> customURL;

  /// Null for an edition that the catalogue lacks.
  const CatalogueEntry* entry(std::string_view editionKey) const;
  /// Empty for a language that the catalogue lacks.
  const PhraseRecord& phrasesIn(Language language) const;
};

}  // namespace vantoro
