#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ads/billboards.hpp"
#include "platform/display/scope.hpp"
#include "platform/services/nativeAdverts.hpp"

namespace vantoro {

struct Ads;
struct Context;
class Player;

/// The screens, numbered from 1, that a placement shows its advert on: every third from its own
/// number, four at most, never the last of all. The last screen always shows the house panel.
std::vector<int> screensOfPlacement(int placement, int screenCount);

/// How tall a cover stands on a screen, from the shape the network reported; nothing for a shape
/// that is no shape (a side of 0, a negative or absurd number), which shows the house panel.
std::optional<double> coverHeightOnScreen(std::optional<double> coverWidth,
                                          std::optional<double> coverHeight);

/// The venue's big screens, filled with the native-advert network's adverts: each of the
/// edition's placements owns some screens (screensOfPlacement()), shows its advert's cover on them
/// and, once the player has filled 10 seats, is asked for a new advert in turn once a minute. A
/// placement without an advert shows the house panel of the family's other games, and so does
/// every screen where the plug-in is missing, in the simulator and on a television.
///
/// It lives as long as the game, while the venue is built again and again: each build hands it
/// new screens, on which the covers already had are drawn again, and one refresh timer serves
/// them all. What was on its way for screens that have gone (a cover being fetched, or waiting to
/// be drawn) is dropped.
class BigScreens final : public FbAudienceManager {
public:
  BigScreens(Context& context, const Player& player, Ads& ads);

  void init(const Ref<Group>& group, const std::vector<Ref<Image>>& screens,
            std::function<bool()> mayOpen) override;
  /// Impressions are registered as covers are drawn, so none ever waits for this.
  void registerOutstandingImpressions() override {}
  void refresh() override;
  void pauseTimer() override { timer_.pause(); }
  void resumeTimer() override { timer_.resume(); }
  /// Does nothing where the plug-in is not used.
  void destroy() override;

  struct Shown {
    ScreenAdvert advert;
    Ref<Image> picture;
  };
  /// What stands on a screen, numbered from 1; empty for a screen that shows nothing.
  std::vector<Shown> showing(int screen) const;

private:
  using Event = NativeAdvertService::Event;

  struct Drawn {
    int screen = 0;
    Ref<Image> picture;
  };
  struct Placement {
    std::vector<Drawn> pictures;
    /// What it shows, cover or house panel, for the screens of the venue's next build.
    std::optional<ScreenAdvert> standing;
    Task download;
    Task drawing;
  };

  /// The plug-in is used: not in the simulator, not on a television, and only where it exists.
  bool usesNetwork() const;
  int placementCount() const { return static_cast<int>(placements_.size()); }
  ScreenAdvert housePanel(int index) const;
  std::string houseLink() const;
  /// Takes the placement's pictures away, and anything still on its way to them.
  void clear(int placement);
  void showHousePanels(int placement);
  void showLastScreenPanel();
  void redraw(int placement);
  void drawOnScreens(int placement, const ScreenAdvert& advert);
  std::optional<Drawn> draw(int screen, const ScreenAdvert& advert);
  void startNetwork(bool isOnline);
  void onEvent(const Event& event);
  void fetchCover(int placement, const Event& event);
  void drawCover(int placement, const ScreenAdvert& advert);
  void openSoon(const ScreenAdvert& advert);

  Context& context_;
  const Player& player_;
  Ads& ads_;
  NativeAdvertService& sdk_;

  Ref<Group> group_;
  std::vector<Ref<Image>> screens_;
  std::function<bool()> mayOpen_;
  std::vector<Placement> placements_;
  std::optional<Drawn> lastScreen_;
  int refreshCursor_ = 1;
  bool isProbing_ = false;
  bool hasStarted_ = false;
  bool isOffline_ = false;  ///< The probe failed: house panels for the rest of the run.
  Task timer_;
  Scope venueScope_;  ///< What one build of the venue has started.
  Scope scope_;
};

}  // namespace vantoro
