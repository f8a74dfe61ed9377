#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/core/scope.hpp"
#include "platform/display/group.hpp"
#include "shared/kinds/infoPopupKind.hpp"

namespace vantoro {

class OverlayHost;
struct Context;

// PENDING(host): this is only what the venue calls. It shows nothing, and closes at once.

/// The host's speech bubbles and bonus panels. Only the venue's dispatcher opens them.
class InfoPopUp {
public:
  struct Request {
    InfoPopupKind kind{};
    std::string text;
    Ref<Rect> dimRect;               ///< The caller fades it in, and the close fades it out.
    std::function<void()> callback;  ///< Called at the very end of the close.
  };

  InfoPopUp(Context& context, OverlayHost& host);

  bool canCreateNew(std::optional<InfoPopupKind> kind = {}) const;
  /// Gives the pop-up's group, for the caller to slide in; empty when nothing opened.
  Ref<Group> open(Request request);
  void lateRemoveTouchBlocker() {}

  /// The slide-out starts, and has ended.
  Signal<InfoPopupKind> closing;
  Signal<InfoPopupKind> closed;

private:
  Context& context_;
  OverlayHost& host_;
  Owned<Group> group_;
  Scope scope_;
};

}  // namespace vantoro
