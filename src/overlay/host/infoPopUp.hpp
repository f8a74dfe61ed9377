#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "overlay/host/hostModules.hpp"
#include "platform/display/ref.hpp"
#include "platform/display/scope.hpp"
#include "shared/widgets/popup.hpp"

namespace vantoro {

class Babble;
class HostPresentation;
class OverlayHost;

/// The host's speech bubbles and bonus panels, one at a time. Only the venue's dispatcher opens
/// them. Each blocks the screen, takes the back key, holds a running countdown, and closes once,
/// with whatever its kind brings about.
class InfoPopUp : public HostEvents {
public:
  struct Request {
    InfoPopupKind kind{};
    std::string text;   ///< Ends the first page of some kinds.
    Ref<Group> mascot;  ///< Kept just behind the bubble.
    /// Faded in as it opens, unless the host speaks over the bright screen, and out as it closes.
    Ref<Rect> dimRect;
    std::function<void()> callback;  ///< Called at the very end of the close.
  };

  InfoPopUp(Context& context, Player& player, Server& server, HeaderItems& headerItems,
            MenuOverlay& menuOverlay, MouseCursor& mouseCursor, OverlayHost& host);
  ~InfoPopUp();

  bool canCreateNew(std::optional<InfoPopupKind> kind = {}) const;
  /// From open() until the end of the slide-out.
  bool getIsShowing() const { return popup_ != nullptr; }
  std::optional<InfoPopupKind> shownKind() const;

  /// Slides it in. False, and nothing happens, while one is showing, and for a kind without
  /// pages.
  bool open(Request request);
  /// Does nothing when none is open or it is closing already.
  void closeHostPopup();

  /// What an open pop-up was asked for with, to ask for it again later.
  struct Held {
    InfoPopupKind kind{};
    std::string text;
  };
  /// Takes the open pop-up away at once, for a scene that it must not cover, with nothing of what
  /// its closing brings about. Nothing when none is open or it is closing already.
  std::optional<Held> holdBack();

  /// The blind's tutorial leaves everything below the bar blocked until this is called.
  void lateRemoveTouchBlocker();

private:
  struct HostPopup;

  /// In the shell's content, which has just opened.
  std::unique_ptr<HostPresentation> present(InfoPopupKind kind, std::vector<std::string> pages);
  int bonusFriends();
  Popup::Options shellOptions(const Request& request);
  void step(Milliseconds elapsed);
  void layOutLateBlocker();
  void layOutPresentation();
  void offerLogin();
  void endClose();
  void applyConsequence(InfoPopupKind kind);
  void placeLateBlocker();

  HostModules game_;
  OverlayHost& host_;
  std::unique_ptr<Babble> babble_;
  std::unique_ptr<HostPopup> popup_;
  /// Outlives each pop-up, since the venue's dim clears after it has gone.
  Popup shell_;
  Owned<Rect> lateBlocker_;
  Task blindHost_;
  std::size_t friendPanelsShown_ = 0;
  Scope scope_;
};

}  // namespace vantoro
