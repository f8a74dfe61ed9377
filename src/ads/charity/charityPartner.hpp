#pragma once

#include <optional>
#include <string>

#include "ads/partners.hpp"
#include "platform/core/clock.hpp"
#include "platform/display/scope.hpp"
#include "shared/kinds/appStore.hpp"

namespace vantoro {

struct Context;

/// The name of the campaign list, in the documents directory and under "/pmcamp/" on the store.
inline constexpr std::string_view campaignListFile = "pmCampaigns_v2.json";
/// The least time between two downloads of the list.
inline constexpr Milliseconds campaignRefreshSpan = 10s;

/// The charity partner's campaign for this edition and shop, from the list saved at the last run
/// and then from the content store, with its pictures fetched into the temporary directory.
///
/// A list replaces the saved one only when it came whole, with a 2xx status, as a JSON object; one
/// without a campaign for this edition and shop empties the campaign. A picture counts once it is
/// there whole: a file that does not decode is fetched again. Debug builds in the simulator do not
/// take the saved campaign at the start.
class CharityPartner final : public PlaymobManager {
public:
  explicit CharityPartner(const Context& context);

  const CharityCampaign& campaign() const override { return campaign_; }
  void update() override;

private:
  void takeUp(CharityCampaign campaign);
  void fetchPicture(const std::string& name);
  bool isWholePicture(const std::string& name) const;
  void pictureArrived(const std::string& name);

  const Context& context_;
  AppStore store_;
  CharityCampaign campaign_;
  std::optional<Clock::PreciseTime> lastDownload_;
  Scope listScope_;
  Scope pictureScope_;  ///< Of the current campaign: what comes late for an old one is dropped.
};

}  // namespace vantoro
