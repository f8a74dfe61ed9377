#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/numbered.hpp"
#include "shared/kinds/editionKey.hpp"

namespace vantoro {

class Phrases;
class Platform;
struct GameConfig;

/// A tile of the venue's map that carries a billboard, and the advert's place on it.
struct PubAdTile {
  int tile = 0;
  double w = 0;
  double h = 0;
  double xOffset = 0;
  double yOffset = 0;
};

struct AchievementDetail {
  std::string title;
  std::string description;
  std::string image;  ///< See Edition::achievementPicture.
  std::string id;     ///< On the game networks; empty when the settings give none.
};

struct CreditsSection {
  std::string heading;  ///< A phrase key.
  std::vector<std::string> names;
};

struct CreditsRow {
  enum class Style { lineBreak, name, heading };

  std::string text;
  Style style = Style::lineBreak;
};

/// Which edition of the family this build is. The content comes from the files in "edition/"; ids,
/// addresses and secrets come from the settings of the same name, and are empty when not set.
struct Edition {
  static Edition load(const Platform& platform, const GameConfig& config);

  EditionKey quizName = EditionKey::ondrela;
  std::string fullQuizName;
  bool hasTranslations = false;
  bool isPictureQuiz = false;
  bool hasGallery = false;
  bool hasQuestionImages = false;
  bool canBuyPictures = false;
  bool blockGameCenter = false;
  bool fbWhitelisted = true;
  std::optional<double> minZoomScale;

  Numbered<std::string> categories;  ///< The English block names.
  std::vector<PubAdTile> pubAdTiles;
  Numbered<std::string> categorySounds;
  std::map<std::string, std::string> gameSounds;

  std::string AchievementBlockPath;
  Numbered<std::string> AchievementIDs;
  Numbered<AchievementDetail> achievementDetails;

  std::vector<CreditsSection> creditsSections;

  // Shops.
  std::string bundleID;
  std::string iTunesID;
  std::string amazonAsin;
  std::string autoFwdAddress;
  std::string iOSURL;
  std::string googleURL;
  std::string amazonURL;

  // Social networks.
  std::string facebookAppID;
  std::string fbClient;
  std::vector<std::string> fbPlacementIDs;
  std::string facebookGroupURL;
  std::string facebookGroupDeepLink;
  std::string twitterGroupURL;
  std::string twitterGroupDeepLink;

  // Outside services. Several of these are secrets: log none.
  std::string googleProjectNumber;
  std::string flurryKey;
  std::string gamethriveKey;
  std::string pollfishID;
  std::string helpshiftKey;
  std::string helpshiftID;
  std::string fyberID;
  std::string fyberToken;
  std::string colorTVID;
  std::string pubSecurity;
  std::string adcolonyAppID;
  std::string adcolonyZoneID;
  std::string mediaBrixID;
  std::string playmobAccessID;
  std::string playmobAccessKey;

  bool is(EditionKey edition) const { return quizName == edition; }
  /// The edition's name in catalogues, files and requests.
  std::string key() const { return std::string(toText(quizName)); }

  /// The resource that pictures an achievement.
  std::string achievementPicture(int achievement) const;
  /// False when the edition's id for the achievement is `switchOff`, the text by which it drops
  /// that one, which is then never awarded. Without such a text it is always offered.
  bool offersAchievement(int achievement, std::string_view switchOff) const;

  /// The credits list of the settings page, `creditsSections` with headings in the language in
  /// use. The same rows in every language.
  std::vector<CreditsRow> devCredits(const Phrases& phrases) const;
};

}  // namespace vantoro
