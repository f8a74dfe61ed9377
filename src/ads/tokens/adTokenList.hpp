#pragma once

#include "ads/adToken.hpp"
#include "ads/tokens/adTokenFile.hpp"
#include "platform/display/scope.hpp"

namespace vantoro {

struct Context;

/// The ad tokens of the energy bar, kept in "adTokenData.json" (seeded from the resources), with
/// their slots refreshed from the content store. The list is read once, when it is made; the bar
/// takes it at each build.
class AdTokenList final : public AdToken {
public:
  explicit AdTokenList(Context& context);

  std::vector<AdTokenEntry> getData() const override { return file_.entries; }
  /// Downloads the slots beside the saved list, which changes only once they have all arrived
  /// whole and sound. Without a content store nothing is fetched.
  void loadData() override;
  /// Away until the recharge time has passed, and saved so. An index beyond the list, which has
  /// shrunk since the bar was built, saves nothing.
  EpochTime redeem(int index) override;
  void setAllTimes(EpochTime time) override;

private:
  void mergeDownload();
  void save();

  Context& context_;
  AdTokenFile file_;
  Scope scope_;
};

}  // namespace vantoro
