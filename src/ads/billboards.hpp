#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/rotation/rotationHandlers.hpp"
#include "platform/core/geometry.hpp"
#include "platform/display/ref.hpp"
#include "platform/files/directory.hpp"
#include "server/client/serverTypes.hpp"

// Adverts inside the venue. These classes answer as a device without a network does: there is
// nothing to show.

namespace vantoro {

struct Context;

/// A link that an advert may open: a web page or a store's page, which the system may open. The
/// billboards' sentinels "na" and "shop" are none.
bool isAdvertLink(std::string_view url);
/// Whether a tap on a billboard opens its pop-up: for an advert link, or for the charity's shop.
bool opensPopup(const BillboardAdRecord& advert);
/// Where a billboard's picture lies: the resources for the television maker's advert and for a
/// default advert, the documents directory for the other house adverts, else the temporary one.
Directory pictureDirectory(const BillboardAdRecord& advert);
/// Hands an advert link to the Amazon store in its build, else to the system. False, and nothing
/// opens, for anything that is not an advert link.
bool openAdvertLink(const Context& context, const std::string& url);

/// House adverts, traded adverts or the charity's poster.
class BillboardSource {
public:
  virtual ~BillboardSource() = default;

  /// Calls back once, now or later, with the next advert if there is one.
  virtual void getAd(const std::function<void(std::optional<BillboardAdRecord>)>& callback) {
    callback(std::nullopt);
  }
  virtual void update() {}
};

class PlaymobManager;
struct Server;

/// The house adverts of the content store, for the sibling editions and the maker's other app.
std::unique_ptr<BillboardSource> makeHouseAdverts(const Context& context);
/// The adverts traded with other apps, from the content store.
std::unique_ptr<BillboardSource> makeTradedAdverts(const Context& context, Server& server);
/// The charity's billboard, or else the native-advert partner's (a house advert when it has none);
/// the charity partner is read through this member at each call.
std::unique_ptr<BillboardSource> makeCharityBillboard(std::unique_ptr<PlaymobManager>& partner,
                                                      Server& server);

/// The pop-up of a tapped poster.
class PubAdPopup {
public:
  virtual ~PubAdPopup() = default;

  virtual void show(const BillboardAdRecord& /*advert*/) {}
  virtual bool isShowing() const { return false; }
};

std::unique_ptr<PubAdPopup> makeBillboardPopup(const Context& context, Server& server);
/// What a big screen shows, and what the pop-up of a tapped one shows large.
struct ScreenAdvert {
  int index = 0;  ///< The placement's place from 1; one more than the last for the last screen.
  std::string title;
  std::string body;
  std::string callToAction;
  std::string imgName;      ///< The picture: in the resources for the house panel, else temporary.
  Vec2 size;                ///< As drawn on the screen; the pop-up keeps only its shape.
  bool isDefault = true;    ///< The house panel of the family's other games.
  std::string url;          ///< The house panel's store page; none for an advert.
  std::string placementId;  ///< An advert's; none for the house panel.
};

/// Fills the big screens with native adverts.
class FbAudienceManager {
public:
  virtual ~FbAudienceManager() = default;

  /// A tapped screen opens its pop-up only when `mayOpen` says that the venue is idle.
  virtual void init(const Ref<Group>& /*group*/, const std::vector<Ref<Image>>& /*screens*/,
                    std::function<bool()> /*mayOpen*/ = nullptr) {}
  virtual void registerOutstandingImpressions() {}
  /// Asks the next placement for a new advert.
  virtual void refresh() {}
  /// The pop-up holds the refresh while it is open.
  virtual void pauseTimer() {}
  virtual void resumeTimer() {}
  /// Takes every placement's pictures off the screens and starts the refresh again from the first
  /// placement; the refresh timer runs on.
  virtual void destroy() {}
};

/// The pop-up of a tapped big screen.
class FbAdPopup {
public:
  virtual ~FbAdPopup() = default;

  /// False, and nothing happens, while one is showing.
  virtual bool open(const ScreenAdvert& /*advert*/) { return false; }
  virtual void close() {}
  virtual bool isShowing() const { return false; }
};

}  // namespace vantoro
