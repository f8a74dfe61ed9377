#pragma once

#include <set>
#include <string>
#include <vector>

#include "ads/billboards/billboardRows.hpp"
#include "ads/billboards/houseAdverts.hpp"
#include "ads/billboards/wholePictures.hpp"

namespace vantoro {

struct Server;

/// The name of the traded list, in the documents directory and under "/adHandler/" on the store.
inline constexpr std::string_view tradedListFile = "tradedAds_v3.json";

/// The adverts traded with other apps, in turn, for the shops that have the app.
///
/// The rows come from the list saved at the last run and then from the content store, which
/// replaces it only with a whole JSON object from a 2xx answer; one without this edition's rows
/// leaves none. Their pictures are fetched into the temporary directory, and each picture's
/// impression is reported once a run, when it is there whole.
class TradedAdverts final : public BillboardSource {
public:
  TradedAdverts(const Context& context, Server& server);

  void getAd(const std::function<void(std::optional<BillboardAdRecord>)>& callback) override {
    callback(nextAdvert());
  }
  void update() override;

  /// The next traded advert in turn, or the default advert when none may show.
  std::optional<BillboardAdRecord> nextAdvert();
  const std::vector<TradedAdRow>& rows() const { return rows_; }

private:
  bool isForThisDevice(const TradedAdRow& row) const;
  std::optional<std::string> clickUrlOf(const TradedAdRow& row) const;
  /// The row's link for this shop: absent when the list gives none.
  const std::optional<std::string>& shopLink(const TradedAdRow& row) const;
  void takeUp(std::vector<TradedAdRow> rows);
  void fetchPictures();
  void reportImpression(const std::string& picture);

  const Context& context_;
  Server& server_;
  std::vector<TradedAdRow> rows_;
  AdvertTurn turn_;
  std::set<std::string> reported_;
  WholePictures pictures_;
  Scope scope_;
};

}  // namespace vantoro
