/*
 * Fills an `Edition` from the edition's resource files and the platform's settings, and answers
 * questions about the result. `load` runs its readers in a fixed order, because later ones use
 * what earlier ones stored: the shop pages need the IDs from the settings, and the achievements
 * need `AchievementIDs`. Plain text settings are copied through two tables that pair a setting's
 * name with a field. The functions after `load` only read the finished edition.
 */
#include "shared/catalogue/edition.hpp"

#include "platform/device/settings.hpp"
#include "platform/platform.hpp"
#include "shared/catalogue/phrases.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/storage/resourceData.hpp"

namespace vantoro {
namespace {

using TextSetting = std::pair<std::string_view, std::string Edition::*>;

// These are read under their plain names on each platform. A further setting of this kind needs
// only a row here and its field.
constexpr TextSetting commonSettings[] = {
    {"iTunesID", &Edition::iTunesID},
    {"amazonAsin", &Edition::amazonAsin},
    {"autoFwdAddress", &Edition::autoFwdAddress},
    {"facebookAppID", &Edition::facebookAppID},
    {"fbClient", &Edition::fbClient},
    {"facebookGroupURL", &Edition::facebookGroupURL},
    {"facebookGroupDeepLink", &Edition::facebookGroupDeepLink},
    {"twitterGroupURL", &Edition::twitterGroupURL},
    {"twitterGroupDeepLink", &Edition::twitterGroupDeepLink},
    {"googleProjectNumber", &Edition::googleProjectNumber},
    {"playmobAccessID", &Edition::playmobAccessID},
    {"playmobAccessKey", &Edition::playmobAccessKey},
};

// These may differ from shop to shop, so `readShopSettings` looks under the shop's own section
// first and falls back to the plain name.
constexpr TextSetting shopSettings[] = {
    {"bundleID", &Edition::bundleID},
    {"flurryKey", &Edition::flurryKey},
    {"gamethriveKey", &Edition::gamethriveKey},
    {"pollfishID", &Edition::pollfishID},
    {"helpshiftKey", &Edition::helpshiftKey},
    {"helpshiftID", &Edition::helpshiftID},
    {"fyberID", &Edition::fyberID},
    {"fyberToken", &Edition::fyberToken},
    {"colorTVID", &Edition::colorTVID},
    {"pubSecurity", &Edition::pubSecurity},
    {"adcolonyAppID", &Edition::adcolonyAppID},
    {"adcolonyZoneID", &Edition::adcolonyZoneID},
    {"mediaBrixID", &Edition::mediaBrixID},
};

void readRecord(Edition& edition, const Json& record) {
  // A name that is no known `EditionKey` leaves the value that the edition started with.
  edition.quizName = fromText<EditionKey>(record["quizName"].stringOr()).value_or(edition.quizName);
  edition.fullQuizName = record["fullQuizName"].stringOr();
  edition.hasTranslations = record["hasTranslations"].boolOr(false);
  edition.isPictureQuiz = record["isPictureQuiz"].boolOr(false);
  edition.hasGallery = record["hasGallery"].boolOr(false);
  edition.hasQuestionImages = record["hasQuestionImages"].boolOr(false);
  edition.canBuyPictures = record["canBuyPictures"].boolOr(false);
  edition.blockGameCenter = record["blockGameCenter"].boolOr(false);
  // The one flag here that is true when the record says nothing.
  edition.fbWhitelisted = record["fbWhitelisted"].boolOr(true);
  edition.minZoomScale = record["minZoomScale"].toNumber();
  edition.AchievementBlockPath = record["AchievementBlockPath"].stringOr();
  edition.categorySounds = readNumberedTexts(record["categorySounds"]);
  for (const auto& [key, file] : record["gameSounds"].members()) {
    edition.gameSounds[key] = file.stringOr();
  }
  for (const Json& row : record["pubAdTiles"].items()) {
    edition.pubAdTiles.push_back({row["tile"].intOr(0), row["w"].numberOr(0), row["h"].numberOr(0),
                                  row["xOffset"].numberOr(0), row["yOffset"].numberOr(0)});
  }
}

/// A value under "amazon", "android" or "ios" holds over the plain setting of that name.
void readShopSettings(Edition& edition, const Settings& settings, const GameConfig& config) {
  const bool isAmazon = config.isAndroid() && config.isAmazon;
  // `isAmazon` counts only together with Android. A build that is not Android reads "ios", apart
  // from Windows Phone, for which `readSettings` does not call this function.
  const Json& own = settings.value(isAmazon ? "amazon" : config.isAndroid() ? "android" : "ios");
  for (const auto& [name, field] : shopSettings) {
    edition.*field = own[name].stringOr(settings.text(name));
  }
  if (isAmazon) {
    // The fallback is the value that the common settings left in the field, so those must have
    // been read before.
    edition.autoFwdAddress = own["autoFwdAddress"].stringOr(edition.autoFwdAddress);
    // Cleared after the loop, so on Amazon it stays empty even when a setting gives a value.
    edition.pubSecurity.clear();
  }
}

void readSettings(Edition& edition, const Settings& settings, const GameConfig& config) {
  for (const auto& [name, field] : commonSettings) edition.*field = settings.text(name);
  // On Windows Phone the fields of `shopSettings` keep the values they started with.
  if (!config.isWindowsPhone()) readShopSettings(edition, settings, config);
  edition.fbPlacementIDs = settings.texts("fbPlacementIDs");
  edition.AchievementIDs = Numbered(settings.texts("AchievementIDs"));

  // Gives an empty address when either half is missing, so a prefix alone does not pass for a
  // page. The prefix "shop/" and the id "42" give "shop/42".
  const auto shopPage = [&](std::string_view prefixSetting, const std::string& id) {
    const std::string prefix = settings.text(prefixSetting);
    return prefix.empty() || id.empty() ? std::string() : prefix + id;
  };
  // The pages are put together after the IDs have been read, including a `bundleID` that the
  // shop's section replaced.
  edition.iOSURL = shopPage("iOSURLPrefix", edition.iTunesID);
  edition.googleURL = shopPage("googleURLPrefix", edition.bundleID);
  edition.amazonURL = shopPage("amazonURLPrefix", edition.amazonAsin);
}

void readAchievements(Edition& edition, const Json& records) {
  // IDs belong to achievements by position alone, so they are used only when the counts agree.
  // With 20 records and 19 IDs there is no telling which is missing, and each achievement gets an
  // empty ID instead of perhaps a neighbour's.
  const bool hasIDs = records.size() == edition.AchievementIDs.size();
  for (const auto& [number, record] : records.numberedItems()) {
    edition.achievementDetails.append({record["title"].stringOr(), record["description"].stringOr(),
                                       record["image"].stringOr(),
                                       hasIDs ? edition.AchievementIDs[number] : ""});
  }
}

}  // namespace

// The readers must run in this order: `readAchievements` compares its records with the IDs that
// `readSettings` stores.
Edition Edition::load(const Platform& platform, const GameConfig& config) {
  Edition edition;
  readRecord(edition, readResource(platform, "edition/edition.json"));
  readSettings(edition, platform.settings, config);
  readAchievements(edition, readResource(platform, "edition/achievements.json"));
  edition.categories = readNumberedTexts(readResource(platform, "edition/categories.json"));
  for (const Json& section : readResource(platform, "edition/credits.json").items()) {
    edition.creditsSections.push_back({section["heading"].stringOr(), section["names"].strings()});
  }
  return edition;
}

// With the block path "gold" and the image "7" the result is "images/gold_7.png". A number without
// an achievement gives an empty text.
std::string Edition::achievementPicture(int achievement) const {
  const AchievementDetail* detail = achievementDetails.find(achievement);
  return detail != nullptr ? "images/" + AchievementBlockPath + "_" + detail->image + ".png" : "";
}

// Offered unless its ID is the very one switched off. An empty `switchOff` turns nothing off, and
// an achievement without a listed ID is offered as well.
bool Edition::offersAchievement(int achievement, std::string_view switchOff) const {
  const std::string* id = AchievementIDs.find(achievement);
  return switchOff.empty() || id == nullptr || *id != switchOff;
}

// Flattens the sections into rows. Headings are looked up in the phrases, while names are shown as
// they are.
std::vector<CreditsRow> Edition::devCredits(const Phrases& phrases) const {
  const CreditsRow lineBreak{"\n", CreditsRow::Style::lineBreak};
  std::vector<CreditsRow> rows;
  for (const CreditsSection& section : creditsSections) {
    // The last name of a section already ends with a line break, so this second one leaves a blank
    // line between sections but none at the top. Two sections of one name each make 4 + 1 + 4 = 9
    // rows.
    if (!rows.empty()) rows.push_back(lineBreak);
    rows.push_back({phrases(section.heading), CreditsRow::Style::heading});
    rows.push_back(lineBreak);
    for (const std::string& name : section.names) {
      rows.push_back({name, CreditsRow::Style::name});
      rows.push_back(lineBreak);
    }
  }
  return rows;
}

}  // namespace vantoro
