#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ads/analytics/measurement.hpp"
#include "platform/core/signal.hpp"

// The charity partner, the support desk and usage statistics. These base classes answer as a device
// without those services does.

namespace vantoro {

class Player;
struct Context;

/// A picture of a campaign that is shown at a size of its own.
struct CampaignPicture {
  std::string name;
  double width = 0;
  double height = 0;
};

/// The charity partner's campaign for this edition and shop. Every picture name is a plain picture
/// name, and a text that the campaign list lacks is empty. The flags tell which pictures are in the
/// temporary directory, whole.
struct CharityCampaign {
  std::string code;    ///< The charity billboard's `tradeAdName`.
  std::string folder;  ///< The pictures' folder on the content store, below "/pmcamp/assets/".
  std::string tickerImage;
  std::string billboard;  ///< Shown at 200 x 200.
  std::string bbTitle;
  std::string bbDesc;
  std::string tip;
  std::optional<CampaignPicture> shopIcon;
  std::string shopDesc;
  std::string shopItem;
  std::string campaignID;

  bool hasTicker = false;
  bool hasBillboard = false;
  bool hasShopIcon = false;
};

/// The link of the charity billboard: the partner's shop, which has no address. Its pop-up just
/// closes; it is never opened as a link.
inline constexpr std::string_view charityShopLink = "shop";

/// The charity partner's current campaign, with its tip for the ticker, its ticker badge and its
/// billboard. This one has none.
class PlaymobManager {
public:
  virtual ~PlaymobManager() = default;

  virtual const CharityCampaign& campaign() const {
    static const CharityCampaign none;
    return none;
  }
  /// Fetches the campaign list again, at most once in 10 s.
  virtual void update() {}

  /// A campaign has been taken up: its tip, or none, replaces the last one.
  Signal<std::optional<std::string>> tipPublished;
  /// The campaign's ticker badge has arrived in the temporary directory, under this name.
  Signal<std::string> tickerPictureArrived;
};

/// The campaigns from the content store's "/pmcamp/".
std::unique_ptr<PlaymobManager> makeCharityPartner(const Context& context);

/// The support desk: the FAQ list, a conversation with the support team and the count of its
/// unread replies. Calls made before the desk is ready are kept or dropped, as each says; this
/// one never becomes ready.
class SupportDesk {
public:
  virtual ~SupportDesk() = default;

  virtual void init() {}
  /// Kept until the desk is ready; a later one replaces it.
  virtual void setUser(std::string_view /*userId*/) {}
  /// Kept until the desk is ready, the last 100 of them.
  virtual void breadcrumb(std::string_view /*text*/) {}
  /// Kept until the desk is ready, on systems whose desk takes it.
  virtual void registerToken(std::string_view /*token*/) {}
  /// Dropped while the desk is not ready, as are the others below.
  virtual void showFAQs() {}
  virtual void showConversation() {}
  virtual void getNotificationCount() {}
  /// The desk's own request for a rating; whatever the answer, the player counts as asked.
  virtual void showRateAlert() {}

  /// The unread replies, for the help button's badge.
  Signal<int> unreadCount;
};

/// The desk of the device's support SDK, in the form that this system's glue takes.
std::unique_ptr<SupportDesk> makeSupportDesk(const Context& context, Player& player);

}  // namespace vantoro
