/*
 * Builds the game's own catalogue from resource files and settings, and turns other documents of
 * the same form into a `Catalogue`. The constructor assembles the built-in document and reads it
 * once; both the document and its reading are kept, the first to mend raw JSON with and the second
 * to mend values with. `read` mends wrong types first, then runs the same `readCatalogue` that the
 * built-in document went through, and last mends what only shows after reading. Picture names,
 * edition numbers and rewards are checked in the small readers that `readCatalogue` calls.
 */
#include "shared/catalogue/catalogueReader.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/device/settings.hpp"
#include "platform/files/fileNames.hpp"
#include "platform/platform.hpp"
#include "shared/storage/resourceData.hpp"

namespace vantoro {
namespace {

/// A phrase table with the pieces that the friends' timeline is put together from.
Json phraseRecordOf(const Json& table, Language language) {
  // Picks texts out of the table in the order of the keys, which matters because the pieces are
  // later chosen by number.
  const auto listOf = [&](std::initializer_list<const char*> keys) {
    return Json::arrayOf(keys, [&](const char* key) { return table[key]; });
  };
  // In German the verb follows, so the sentence does not end here.
  const char* fullStop = language == Language::de ? "" : ".";
  // The order of `wheelPrizes` is fixed. Counting from 1, `overwriteStrings` rewrites prize 5,
  // `won2IWins`, and prize 7, `won4Hints`. `won4Cans` stands at both 3 and 6, so dropping the
  // repeat would shift the prizes after it.
  return Json::object({
      {"generalPhrases", table},
      {"achievementsPhrases", listOf({"earnedachieve"})},
      {"blockPhrases", listOf({"unlockedNamedBlock"})},
      {"wheelPrizes", listOf({"wonNothing", "won6Cans", "won4Cans", "won8Cans", "won2IWins",
                              "won4Cans", "won4Hints", "won10Cans"})},
      {"wheelPhrases", Json::array({" " + table["onBonusWheel"].stringOr() + fullStop})},
      {"backToPlay", Json::array({table["cameBack"], "."})},
  });
}

// Lays `changes` over `document` in place. It goes down a level only where both sides hold an
// object; otherwise the new value replaces the old one whole, lists included. A list of one entry
// laid over a list of five therefore leaves one entry.
void overlay(Json& document, const Json& changes) {
  for (const auto& [key, value] : changes.members()) {
    if (value.isObject() && document[key].isObject()) {
      overlay(document.edit(key), value);
    } else {
      document.set(key, value);
    }
  }
}

Json assembleBuiltIn(const Platform& platform) {
  Json document = readResource(platform, "catalogue/catalogue.json");
  for (const Language language : allOf<Language>()) {
    const std::string file = fmt::format("catalogue/phrases_{}.json", toText(language));
    document.edit("All").set(toText(language),
                             phraseRecordOf(readResource(platform, file), language));
  }
  const Settings& settings = platform.settings;
  document.set("viewDomain", settings.text("viewDomain"));
  for (const AppStore store : allOf<AppStore>()) {
    // The links of the setting go under each store's own key, where `readCatalogue` looks for
    // them.
    document.edit(toText(store)).edit("customURL").merge(settings.value("customURL"));
  }
  // Comes last, so that the setting `catalogue` has the final word over the resource files, the
  // phrases and the links put in above.
  overlay(document, settings.value("catalogue"));
  return document;
}

// Asks whether the value can be read as the model's type, not whether the two types are equal.
// Where the model has an array, an object passes too.
bool readsLike(const Json& value, const Json& model) {
  if (model.isBool()) return value.toBool().has_value();
  if (model.isNumber()) return value.toNumber().has_value();
  if (model.isString()) return value.toString().has_value();
  return model.isArray() ? value.isContainer() : value.isObject();
}

// Walks the model, not the document, so a key that the model lacks is left as it came. An
// unreadable value is swapped for the whole model value, while an object is entered and mended
// member by member. If the model has a number for `rechargeTime` and the document a list, the
// model's number takes its place. The entries inside a list are not compared.
void mendTypes(Json& document, const Json& model) {
  for (const auto& [key, modelValue] : model.members()) {
    if (!document.has(key)) continue;
    if (!readsLike(document[key], modelValue)) {
      document.set(key, modelValue);
    } else if (modelValue.isObject()) {
      mendTypes(document.edit(key), modelValue);
    }
  }
}

// An empty result stands for a name that was refused: `readAdvertRows` drops such a row, while a
// title or a `logtab` keeps its other fields with an empty name.
std::string pictureName(const Json& name) {
  return isPlainPictureName(name.stringOr()) ? name.stringOr() : std::string();
}

/// The highest edition number: the score rows are kept by edition, and a larger one would size
/// them.
constexpr int highestServerid = 10000;

/// Each picture is fetched at every start while it is missing, so a list keeps no more names than
/// many times what a catalogue has ever listed.
constexpr std::size_t mostPicturesInAList = 300;

std::vector<std::string> pictureNames(const Json& list) {
  std::vector<std::string> names;
  for (std::string& name : list.strings()) {
    // Only the names that were kept count towards the limit, so refused ones do not use up the
    // room of those that follow.
    if (names.size() == mostPicturesInAList) break;
    if (isPlainPictureName(name)) names.push_back(std::move(name));
  }
  return names;
}

// Item 1 is the name, and items 2 and 3 are the size, each 0 when it cannot be read.
TitlePicture readTitle(const Json& row) {
  return {pictureName(row.item(1)), {row.item(2).numberOr(0), row.item(3).numberOr(0)}};
}

CatalogueEntry readEntry(const Json& record) {
  const Json& tab = record["logtab"];
  const int serverid = record["serverid"].intOr(0);
  // A `serverid` above the limit becomes 0 instead of being cut down to it, which could be another
  // edition's number: 10000 stays, 10001 turns into 0. Item 7 of `logtab` is read loosely: absent
  // means false, but a value that is there and does not read as a bool counts as true.
  CatalogueEntry entry{
      .complete = record["complete"].boolOr(false),
      .serverid = serverid <= highestServerid ? serverid : 0,
      .logtab = {pictureName(tab.item(1)), tab.item(2).stringOr(), tab.item(3).stringOr(),
                 tab.item(4).stringOr(), tab.item(5).stringOr(), tab.item(6).stringOr(),
                 tab.item(7).boolOr(!tab.item(7).isNull())},
      .ticker = readTitle(record["ticker"]),
      .scoretab = readTitle(record["scoretab"]),
      .logoColor = readColor(record["logoColor"], 1),
      .accentColor = readColor(record["accentColor"], 1),
  };
  // An empty set and no set differ. With an empty one `markLiveEditions` makes a listed edition
  // incomplete, and without one it leaves `complete` alone. The set must also exist before the
  // loop below inserts into it.
  if (record["platformLive"].isContainer()) entry.platformLive.emplace();
  for (const auto& [platform, isLive] : record["platformLive"].members()) {
    if (isLive.boolOr(false)) entry.platformLive->insert(platform);
  }
  for (const Language language : allOf<Language>()) {
    const Json& texts = record[toText(language)];
    // A language that the record lacks gets no entry at all, rather than one with empty lists.
    if (texts.isNull()) continue;
    entry.texts[language] = {readNumberedTexts(texts["achievements"]),
                             readNumberedTexts(texts["blocks"])};
  }
  return entry;
}

PhraseRecord readPhraseRecord(const Json& record) {
  PhraseRecord phrases{
      .achievementsPhrases = readNumberedTexts(record["achievementsPhrases"]),
      .blockPhrases = readNumberedTexts(record["blockPhrases"]),
      .wheelPrizes = readNumberedTexts(record["wheelPrizes"]),
      .wheelPhrases = readNumberedTexts(record["wheelPhrases"]),
      .backToPlay = readNumberedTexts(record["backToPlay"]),
      .unlockedAllBlocks = record["unlockedAllBlocks"].toString(),
  };
  for (const auto& [key, value] : record["generalPhrases"].members()) {
    // A general phrase is either one text or a list of texts, and the two kinds are kept in
    // separate maps. A value that yields neither is dropped.
    if (const auto text = value.toString()) {
      phrases.generalPhrases[key] = *text;
    } else if (auto texts = value.strings(); !texts.empty()) {
      phrases.phraseLists[key] = std::move(texts);
    }
  }
  return phrases;
}

/// The timeline picks its pieces by number, so no list may be shorter than the model's.
void mendPhrases(PhraseRecord& record, const PhraseRecord& model) {
  // Without general phrases the lists are replaced as well, so the record does not mix two
  // sources. The loop below then finds nothing to add.
  if (record.generalPhrases.empty()) record = model;
  for (const auto list :
       {&PhraseRecord::achievementsPhrases, &PhraseRecord::blockPhrases, &PhraseRecord::wheelPrizes,
        &PhraseRecord::wheelPhrases, &PhraseRecord::backToPlay}) {
    // Fills only the missing numbers at the end. Pieces count from 1, so a list of 5 against a
    // model of 8 takes the model's pieces 6, 7 and 8; a longer list stays as it is.
    Numbered<std::string>& pieces = record.*list;
    while (pieces.size() < (model.*list).size()) pieces.append((model.*list)[pieces.size() + 1]);
  }
}

/// A reward in units of 50 credits: a whole number, and none larger than the largest reward that
/// the game pays, so that a hostile catalogue cannot hand out energy without end.
std::optional<int> rewardUnits(const Json& value) {
  constexpr int mostUnits = 200;
  const std::optional<double> units = value.toNumber();
  // The range is tested before the cast, because converting a double that does not fit an int is
  // undefined. 0 and 200 pass; 12.5 and 201 give nothing, and neither does NaN, which is unequal
  // to its own floor.
  if (!units || *units != std::floor(*units) || *units < 0 || *units > mostUnits) return {};
  return static_cast<int>(*units);
}

// What is read with `toNumber`, `toBool`, `toString` or `rewardUnits` stays empty when absent, so
// its user can still tell that the document was silent. With `boolOr` and `stringOr`, absent looks
// the same as false or an empty text.
void readRemoteSettings(Catalogue& catalogue, const Json& document) {
  catalogue.rechargeTime = document["rechargeTime"].toNumber();
  catalogue.admobReward = rewardUnits(document["admobReward"]);
  catalogue.tvAdReward = rewardUnits(document["tvAdReward"]);
  catalogue.advertReward = rewardUnits(document["advertReward"]);
  catalogue.surveyReward = rewardUnits(document["surveyReward"]);
  catalogue.disableRatings = document["disableRatings"].boolOr(false);
  catalogue.useTVOfferwall = document["useTVOfferwall"].toBool();
  catalogue.protocol = document["protocol"].toString();
  catalogue.apiDomain = document["apiDomain"].toString();
  catalogue.apiPath = document["apiPath"].toString();
  catalogue.errorReport = document["errorReport"].boolOr(false);
  catalogue.viewDomain = document["viewDomain"].stringOr();
  catalogue.backupIPCheck = document["backupIPCheck"].toString();
  catalogue.socialCheck247 = document["socialCheck247"].boolOr(false);
  catalogue.socialCheckOff = document["socialCheckOff"].boolOr(false);
  catalogue.cancelQuestionsDownload = document["cancelQuestionsDownload"].boolOr(false);
}

Catalogue readCatalogue(const Json& document) {
  const Json& all = document["All"];
  Catalogue catalogue{
      .catalogVersionNumber = document["catalogVersionNumber"].item(1).stringOr(),
      .downloads = pictureNames(document["downloads"]),
      .gameAssetdownloads = pictureNames(document["gameAssetdownloads"]),
      .pubAdDownloads = pictureNames(document["pubAdDownloads"]),
      .adverts = readAdvertRows(document["adverts"]),
      .gameorder = document["gameorder"].strings(),
      .logGameorder = document["logGameorder"].strings(),
      .comingsoon = document["comingsoon"].strings(),
      .servernames = readNumberedTexts(all["servernames"]),
      .nicenames = readNumberedTexts(all["nicenames"]),
  };
  readRemoteSettings(catalogue, document);
  for (const Language language : allOf<Language>()) {
    catalogue.phraseRecords[language] = readPhraseRecord(all[toText(language)]);
  }
  // The top level mixes stores, editions and settings. A key that names a store gives links, and
  // an object under a key other than "All" is taken for an edition. A new top-level object that is
  // no edition has to be excluded here too.
  for (const auto& [key, record] : document.members()) {
    if (const auto store = fromText<AppStore>(key)) {
      for (const auto& [name, url] : record["customURL"].members()) {
        catalogue.customURL[*store][name] = url.stringOr();
      }
    } else if (record.isObject() && key != "All") {
      catalogue.entries[key] = readEntry(record);
    }
  }
  return catalogue;
}

}  // namespace

// `builtIn_` is read from `builtInDocument_`, so the document must stay declared first in the
// class: members are initialised in the order of their declaration, whatever the order written
// here.
CatalogueReader::CatalogueReader(const Platform& platform)
    : builtInDocument_(assembleBuiltIn(platform)), builtIn_(readCatalogue(builtInDocument_)) {}

Catalogue CatalogueReader::read(Json document) const {
  // Has to happen on the raw JSON: once read, a flag of the wrong type would be a plain false, no
  // longer distinct from one that is absent.
  mendTypes(document, builtInDocument_);
  Catalogue catalogue = readCatalogue(document);
  // `mendTypes` lets 0 or a negative number through, since its type is right. An absent time is
  // not touched.
  if (catalogue.rechargeTime && *catalogue.rechargeTime <= 0) {
    catalogue.rechargeTime = builtIn_.rechargeTime;
  }
  // `readCatalogue` makes a record for each language, even one that the document lacks, so the
  // loop reaches those as well.
  for (auto& [language, record] : catalogue.phraseRecords) {
    mendPhrases(record, builtIn_.phrasesIn(language));
  }
  return catalogue;
}

std::vector<AdvertRow> readAdvertRows(const Json& rows) {
  std::vector<AdvertRow> adverts;
  for (const Json& row : rows.values()) {
    // The picture alone decides whether a row is kept. Other fields that cannot be read become 0,
    // false or empty, but a link keeps absent apart from empty, because `advertsForShop` treats
    // the two differently.
    if (pictureName(row.item(2)).empty()) continue;
    adverts.push_back({.folder = row.item(1).stringOr(),
                       .file = row.item(2).stringOr(),
                       .size = {row.item(3).numberOr(0), row.item(4).numberOr(0)},
                       .iOSLink = row.item(5).toString(),
                       .googleLink = row.item(6).toString(),
                       .amazonLink = row.item(7).toString(),
                       .name = row.item(8).stringOr(),
                       .onAmazonTV = row.item(9).boolOr(false),
                       .onAndroidTV = row.item(10).boolOr(false)});
  }
  return adverts;
}

}  // namespace vantoro
