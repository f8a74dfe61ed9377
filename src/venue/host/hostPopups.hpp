#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/display/scope.hpp"
#include "shared/effects/pointer.hpp"
#include "venue/base/venueModules.hpp"
#include "venue/rules/storedPopups.hpp"

namespace vantoro {

class BlockVisits;
class Pemble;
class ScreenCovers;

/// The one way to the host's pop-ups: it opens them, keeps them until they can open, or drops them.
class HostPopups {
public:
  HostPopups(const VenueModules& game, const VenueVars& vars, const ScreenCovers& covers,
             BlockVisits& visits, Pemble& pemble);
  ~HostPopups();

  /// When the pop-up closes, `callback` runs or, without one, a hand points as `pointer` says. One
  /// that has to wait keeps its callback but not its hand.
  void callInfoPopUp(InfoPopupKind kind, std::string text = {},
                     std::optional<Pointer::Options> pointer = {},
                     std::function<void()> callback = {});
  /// Opens the first waiting pop-up, if it can open.
  void releaseStoredPopup();
  bool dropIntroductions() { return storedPopups_.dropIntroductions(); }
  const StoredPopups& storedPopups() const { return storedPopups_; }

  /// Whether a pop-up could open now: the host's gate admits it, and no other pop-up, share view
  /// or prize wheel stands in its way. Every way to a host pop-up asks this.
  bool isScreenFree(std::optional<InfoPopupKind> kind = {}) const;

  void removeTutorialPointer();
  /// After a turn of the screen, the hand follows what it points at.
  void replacePointer();

private:
  void open(StoredPopup popup, std::optional<Pointer::Options> pointer);
  Pointer::Options waitForBlindDown();
  Pointer::Options blindPointer() const;
  void point(const Pointer::Options& options);

  const VenueModules& game_;
  const VenueVars& vars_;
  const ScreenCovers& covers_;
  BlockVisits& visits_;
  Pemble& pemble_;
  StoredPopups storedPopups_;
  std::optional<Pointer> pointer_;
  Scope scope_;
};

}  // namespace vantoro
