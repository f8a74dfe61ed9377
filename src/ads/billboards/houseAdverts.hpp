#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ads/billboards.hpp"
#include "ads/billboards/billboardRows.hpp"
#include "ads/billboards/wholePictures.hpp"
#include "platform/display/scope.hpp"
#include "shared/catalogue/downloads.hpp"

namespace vantoro {

struct Catalogue;

/// The name of the house list, in the documents directory and under "/adHandler/" on the store.
inline constexpr std::string_view houseListFile = "houseAds_v2.json";

/// The advert that a source shows when it has none of its own: the tournament edition's icon, which
/// does not react to taps, the television maker's own advert in its build, and otherwise none.
std::optional<BillboardAdRecord> defaultAdvert(const Context& context);

/// Fetches a list of adverts from the content store into the documents directory, where it
/// replaces the saved one only when it comes whole as a JSON object with a 2xx status, which
/// `onEnded` is told. Nothing is fetched without a content store.
void fetchAdvertList(const Context& context, Scope& scope, const std::string& url,
                     std::string_view file, Downloads::Ended onEnded);

/// The house adverts, for the sibling editions and the maker's other app, in turn.
///
/// The rows come from the list saved at the last run, else from built-in rows, and then from the
/// content store: a list replaces the saved one only when it came whole, with a 2xx status, as a
/// JSON object, and its rows are used only when it has this edition's. Their pictures are fetched
/// into the documents directory after each answer to the list, whether or not a list came, and a
/// row shows only once its picture is there whole. The own edition is never advertised, nor an
/// edition that is not live on this platform.
class HouseAdverts final : public BillboardSource {
public:
  explicit HouseAdverts(const Context& context);

  void getAd(const std::function<void(std::optional<BillboardAdRecord>)>& callback) override {
    callback(nextAdvert());
  }
  void update() override;

  /// The next house advert in turn, or the default advert when none may show.
  std::optional<BillboardAdRecord> nextAdvert();
  const std::vector<HouseAdRow>& rows() const { return rows_; }

private:
  bool qualifies(const HouseAdRow& row);
  BillboardAdRecord recordOf(const HouseAdRow& row) const;
  std::string clickUrlOf(const HouseAdRow& row) const;
  void takeUp(std::vector<HouseAdRow> rows);
  void fetchPictures();

  const Context& context_;
  const Catalogue& catalogue_;  ///< The one of this run.
  std::vector<HouseAdRow> rows_;
  AdvertTurn turn_;
  WholePictures pictures_;
  Scope scope_;
};

/// The built-in rows, for a first start or a saved list without any.
std::vector<HouseAdRow> builtInHouseRows(const Context& context);

}  // namespace vantoro
