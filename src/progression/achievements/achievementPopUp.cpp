/*
 * Shows the certificate of an achievement in a popup, with a button to close it and, where sharing
 * is possible, one to share it. open() resets the state and hands the popup its callbacks;
 * layOut() then builds the contents, and does so again when the device turns. A press on the share
 * button runs startSharing(), which puts a still over the certificate, saves it after a short
 * delay, checks the connection where the share sheet needs one, and ends in share(). Work that
 * must stop when the popup closes belongs to shareScope_, which leave() clears; the closing fade
 * and the alerts belong to scope_.
 */
#include "progression/achievements/achievementPopUp.hpp"

#include "overlay/blind/menuOverlay.hpp"
#include "platform/alerts/alerts.hpp"
#include "platform/device/settings.hpp"
#include "platform/platform.hpp"
#include "platform/services/services.hpp"
#include "platform/services/sharing.hpp"
#include "player/shell.hpp"
#include "progression/achievements/certificate.hpp"
#include "shared/net/connectivity.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/state/showingGate.hpp"
#include "shared/state/visibleArea.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

constexpr Vec2 buttonSize{340, 356};
// Each button stands this far from the middle of the pair, so their centres are 400 apart.
constexpr double buttonSpread = 200;
/// Lets the press be heard before the work of saving the picture.
constexpr Milliseconds saveDelay = 100ms;

}  // namespace

AchievementPopUp::AchievementPopUp(const Context& context, Shell& shell, MenuOverlay& menuOverlay)
    : context_(context),
      shell_(shell),
      menuOverlay_(menuOverlay),
      popup_(context),
      shareScope_(context.scheduler),
      scope_(context.scheduler) {}

// Refuses an achievement without details, because drawCertificate() looks the details up by this
// number without a check of its own.
bool AchievementPopUp::open(int achievement) {
  if (popup_.isShowing() || !context_.unique.achievementDetails.has(achievement)) return false;
  achievement_ = achievement;
  // With the old still forgotten, placeStill() captures the new certificate. isSharing_ needs its
  // reset too, as leave() does not touch it and a popup closed during the save delay would leave
  // the share button dead.
  still_ = {};
  isSharing_ = false;
  menuOverlay_.raiseBlind();
  context_.sound.play(Sfx::achievement);
  return popup_.open({.name = "certificate",
                      .dim = 0.4,
                      .dimTime = 500ms,
                      .dimFadesOut = true,
                      .backSlot = Popup::BackSlot::backButtonFunction,
                      .claim = Cover::unlockPopup,
                      .claimEndsOnClose = true,
                      .layOut = [this](Group& content) { layOut(content); },
                      .onClosing = [this] { leave(); }});
}

// Runs leave() here while the popup is open, so that pending sharing ends on this path as well.
void AchievementPopUp::dismiss() {
  if (popup_.isOpen()) leave();
  popup_.dismiss();
}

void AchievementPopUp::layOut(Group& content) {
  const VisibleArea& screen = context_.screen;
  const double side = context_.screen.popupSize;
  // The buttons stand below the certificate or, on a wide screen, beside it.
  const Vec2 towardsButtons = screen.isLandscape() ? Vec2{1, 0} : Vec2{0, 1};
  // With a side of 1000 on an upright screen, the certificate moves up by 100 and the buttons
  // stand 620 below its centre, clear of its edge at 500.
  const Vec2 centre = screen.center() - towardsButtons * 0.1 * side;
  const Vec2 buttons = centre + towardsButtons * (screen.isLandscape() ? 0.65 : 0.62) * side;
  certificate_ = drawCertificate(context_, content, achievement_, centre, side);

  const auto addButton = [&](const char* frame, const char* name, Vec2 position) {
    auto button = content.add<Image>(
        {.frame = context_.mainSheet.frame(frame), .size = buttonSize, .position = position});
    button->name = name;
    return button;
  };
  // Stays zero without a share button, which puts the close button in the middle.
  Vec2 spread;
  if (context_.config.canUseFacebookSDK && !screen.isTV) {
    // Swapping x and y sets the pair across the direction towards it: side by side below the
    // certificate, one above the other beside it. Sharing gets the left or upper place.
    spread = Vec2{towardsButtons.y, towardsButtons.x} * buttonSpread;
    shareButton_ = addButton("UI_AskFriend_Button_Share", "share", buttons - spread);
    popup_.onPress(*shareButton_, [this] { startSharing(); });
  }
  const auto close = addButton("UI_AskFriend_Button_cancel", "close", buttons + spread);
  popup_.closeOnPress(*close);
  popup_.setMiscOptions({.buttons = {close}});
}

void AchievementPopUp::leave() {
  // The delayed save and the answer about the connection must not act on a popup that is closing.
  // The fade below therefore runs in the other scope.
  shareScope_.clear();
  stillCapture_ = {};
  scope_.transition(certificate_, {.alpha = 0, .time = context_.config.popupTransOffTime});
}

void AchievementPopUp::startSharing() {
  // Sets the flag and reads its old value in one step, so further presses do nothing until the
  // connection is known.
  if (std::exchange(isSharing_, true)) return;
  placeStill();
  // Keeps hold of the certificate shown at the press. If a turn of the device replaces
  // certificate_ during the delay, the new one is not hidden by mistake.
  shareScope_.after(saveDelay, [this, shown = certificate_] {
    const bool isSaved = context_.stage.save(stillCapture_, pictureFile);
    shown->isVisible = false;
    const auto shareIfOnline = [this, isSaved](bool isOnline) {
      isSharing_ = false;
      if (isOnline) return share(isSaved);
      alert("noInternet", context_.phrases("checkInternetTry"), context_.phrases("ok"));
    };
    // A desktop keeps the picture in its Pictures folder, which needs no connection.
    if (!context_.platform.services.shareSheet->needsNetwork()) return shareIfOnline(true);
    context_.connectivity.hasInternet(shareScope_, Connectivity::Host::social, shareIfOnline);
  });
}

void AchievementPopUp::placeStill() {
  // A turn of the device lays the certificate out afresh, and takes the still away with the rest.
  if (still_ && !still_->isRemoved()) return;
  stillCapture_ = context_.stage.capture(*certificate_);
  still_ = popup_.content()->add<Image>({.texture = stillCapture_.texture,
                                         .size = stillCapture_.bounds.size(),
                                         .position = certificate_->position()});
  still_->name = "certificateStill";
}

void AchievementPopUp::share(bool isSaved) {
  buttonPress(context_);
  ShareSheet& sheet = *context_.platform.services.shareSheet;
  // After a failed write the file, if there is one, is an earlier certificate.
  if (!isSaved) {
    alert("err", context_.phrases("pictureNotSaved"), "OK");
    return;
  }
  if (!sheet.isAvailable()) {
    alert("err",
          context_.config.isSimulator ? "Sharing needs a build for a device."
                                      : context_.phrases("errorRequest"),
          "OK");
    return;
  }

  const bool isAndroid = context_.config.isAndroid();
  ShareItems items{.picture = FileRef{pictureFile}};
  const std::string link = context_.platform.settings.text("familyShareLink");
  if (isAndroid) {
    items.text = link;
  } else {
    items.link = link;
    // Only a press on the share button leads here, so shareButton_ has been set.
    items.origin = shareButton_->contentBounds();
  }
  // Announced before the sheet opens, so that the shell already knows the cause if the game goes
  // to the background.
  shell_.expectBackground(BackgroundCause::socialShare);
  sheet.share(items, shareScope_.guard([this, isAndroid](ShareResult result) {
    if (!isAndroid || result == ShareResult::cancelled) popup_.close();
  }));
}

// The title is the key of a phrase and is looked up here; the message and the button arrive as
// finished text.
void AchievementPopUp::alert(std::string_view titlePhrase, std::string message,
                             std::string button) {
  context_.platform.alerts.show(scope_, {.title = context_.phrases(titlePhrase),
                                         .message = std::move(message),
                                         .buttons = {std::move(button)}});
}

}  // namespace vantoro
