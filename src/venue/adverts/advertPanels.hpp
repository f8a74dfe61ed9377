#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/display/group.hpp"
#include "platform/display/scope.hpp"
#include "server/client/serverTypes.hpp"
#include "shared/catalogue/edition.hpp"

namespace vantoro {

struct Ads;
struct Context;
struct Server;
struct TiledMap;

/// One advert on a poster board of the map.
struct AdvertPanel {
  int col = 0;
  int row = 0;
  int lives = 0;  ///< The steps of the rotation until it may be replaced.
  Ref<Image> imageObj;
};

/// Fills the map's poster boards with adverts and renews them one at a time, and hands the big
/// screens to the native adverts.
class AdvertPanels {
public:
  /// `layer` lies just above the map. A tapped advert opens only if `mayOpen` agrees.
  AdvertPanels(const Context& context, Server& server, Ads& ads, const TiledMap& map,
               Ref<Group> layer, std::function<bool()> mayOpen);

  /// Asks for an advert for every board, and starts the rotation.
  void start();
  /// Goes on renewing the boards, as after a reload of the venue, which stops the rotation.
  void resumeRotation();
  void stopRotation() { adTimer_.cancel(); }

  void placeBillboardAdvert(const std::optional<BillboardAdRecord>& record);
  const std::vector<AdvertPanel>& panels() const { return panels_; }
  Signal<> panelsChanged;

private:
  struct Cell {
    int col = 0;
    int row = 0;
    Vec2 center;
    PubAdTile board;
  };

  void addBigScreens(const TiledMap& map);
  void requestAdvert();
  void rotateBillboardAdverts();
  const Cell* freeCell();
  void addPanel(const Cell& cell, const BillboardAdRecord& record);
  void openSoon(const BillboardAdRecord& record);

  const Context& context_;
  Server& server_;
  Ads& ads_;
  Ref<Group> layer_;
  std::function<bool()> mayOpen_;
  std::vector<Cell> cells_;
  std::vector<AdvertPanel> panels_;
  Task adTimer_;
  Scope scope_;
};

}  // namespace vantoro
