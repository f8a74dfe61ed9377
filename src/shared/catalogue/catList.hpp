#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/scope.hpp"
#include "platform/files/directory.hpp"
#include "shared/catalogue/catalogue.hpp"

namespace vantoro {

class CatalogueReader;
class Downloads;
class Json;
class JsonHandler;
class Platform;
class VisibleArea;
struct Edition;
struct GameConfig;

struct PictureFile {
  std::string file;
  Directory directory = Directory::resources;
};

/// Chooses the catalogue at the start, and fetches newer ones, their pictures and the traded
/// adverts from the content store. No one waits for a download, and a failed one changes nothing.
class CatList {
public:
  /// Loads and applies the stored catalogue, or the built-in one when that is missing or older.
  CatList(Platform& platform, const GameConfig& config, const VisibleArea& screen,
          const Edition& unique, JsonHandler& jsonHandler, Downloads& downloads);
  ~CatList();

  /// The catalogue of this run, which is the one to read.
  const Catalogue& startUp() const { return startUp_; }
  /// The one applied last. Only the phrases and the settings that are copied follow it.
  const Catalogue& current() const { return downloaded_ ? *downloaded_ : startUp_; }
  const Catalogue& builtIn() const;
  /// This edition's entry in startUp().
  const CatalogueEntry& ownEntry() const;

  /// A title picture: the downloaded copy if there is one, else ours; nothing when neither exists.
  std::optional<PictureFile> findPicture(const std::string& name) const;

  /// Fetches the catalogue that the game server has announced, and then the traded adverts.
  void update(const std::optional<std::string>& catalogPath,
              const std::optional<std::string>& version);
  /// Fetches the traded adverts, which replace the current catalogue's.
  void updateTradedAdverts();
  /// Makes those rows that suit this shop the current adverts, and fetches their pictures.
  void updateAdverts(std::vector<AdvertRow> rows);

  /// A catalogue applied in this run has switched off the rating prompt; a later one that does
  /// not cannot switch it on again.
  bool disableRatings() const { return disableRatings_; }
  /// Television builds: the energy pop-up offers the offer wall. The catalogue of the start sets
  /// the switch, the profile then as it last kept it, and each later catalogue that holds it.
  bool useTVOfferwall() const { return useTVOfferwall_; }
  /// The settings that the profile keeps, read as it is restored. A key that is missing leaves the
  /// setting as the catalogue of the start made it.
  void readProfile(const Json& profile);
  void writeProfile(Json& profile) const;

  /// A catalogue has been applied after the start; its `rechargeTime` is for the energy account.
  Signal<const Catalogue&> applied;

private:
  Catalogue chooseCatalogue();
  void receiveCatalogue();
  Catalogue fitToBuild(Catalogue catalogue) const;
  /// False when every picture is in already.
  bool fetchMissingAssets(const Catalogue& catalogue);
  /// Applies the catalogue that came last.
  void apply();
  void copySettings();
  bool isDeveloperSwitchOn(std::string_view setting) const;
  std::optional<std::vector<AdvertRow>> storedTradedAdverts();
  void fetchAdvertPictures(const std::vector<AdvertRow>& rows, Milliseconds timeout);

  Platform& platform_;
  const GameConfig& config_;
  const VisibleArea& screen_;
  const Edition& unique_;
  JsonHandler& jsonHandler_;
  Downloads& downloads_;
  bool disableRatings_ = false;
  std::unique_ptr<const CatalogueReader> reader_;
  Catalogue startUp_;
  std::optional<Catalogue> downloaded_;
  std::optional<Catalogue> awaitingAssets_;
  /// On their way.
  std::set<std::string> pendingAssets_;
  /// Lost on the way in this run: a later catalogue asks for them again, but the wait that they
  /// held up never ends before the next start, and this run applies no more catalogues that fetch.
  std::set<std::string> lostAssets_;
  /// Answered in this run, whether or not a picture came: they count as there until the next start.
  std::set<std::string> answeredAssets_;
  /// The advert pictures that are on their way.
  std::set<std::string> advertPicturesOnTheWay_;
  std::vector<AdvertRow> tradedAdverts_;
  bool useTVOfferwall_ = false;
  Scope scope_;
};

}  // namespace vantoro
