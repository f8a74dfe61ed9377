#include "overlay/host/infoPopUp.hpp"

#include "overlay/overlayHost.hpp"
#include "shared/view.hpp"

namespace vantoro {

InfoPopUp::InfoPopUp(Context& context, OverlayHost& host)
    : context_(context), host_(host), scope_(context.scheduler) {}

bool InfoPopUp::canCreateNew(std::optional<InfoPopupKind> /*kind*/) const {
  return !context_.globals.hasInfoPopupOpen && !host_.isSplashShowing();
}

Ref<Group> InfoPopUp::open(Request request) {
  if (std::exchange(context_.globals.hasInfoPopupOpen, true)) return nullptr;
  group_ = context_.stage.root().add<Group>();
  scope_.after(600ms, [this, request = std::move(request)] {
    Globals& globals = context_.globals;
    closing.emit(request.kind);
    request.dimRect->alpha = 0;
    group_.reset();
    globals.hasInfoPopupOpen = false;
    globals.isFirstStartup &= request.kind == InfoPopupKind::welcome1;
    globals.hasExplainedFirstQuestion |= request.kind == InfoPopupKind::firstQuestion;
    closed.emit(request.kind);
    if (request.callback) request.callback();
  });
  return group_;
}

}  // namespace vantoro
