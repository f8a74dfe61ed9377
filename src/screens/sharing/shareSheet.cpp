/*
 * Hands the saved still to the system's share sheet, with the text and link arranged as the
 * platform needs them, or shows an alert.
 */
#include "screens/sharing/shareSheet.hpp"

#include "platform/alerts/alerts.hpp"
#include "platform/files/files.hpp"
#include "platform/platform.hpp"
#include "platform/services/services.hpp"
#include "player/shell.hpp"
#include "shared/catalogue/phrases.hpp"
#include "shared/state/context.hpp"
#include "shared/state/gameConfig.hpp"

namespace vantoro {
namespace {

constexpr const char* stillFile = "hintcapture.jpg";

}  // namespace

void shareQuestionStill(const Context& context, Shell& shell, const std::string& text,
                        const std::string& link, const Bounds& button,
                        std::function<void(ShareResult)> onResult) {
  const GameConfig& config = context.config;
  ShareSheet& sheet = *context.platform.services.shareSheet;
  // Checked before the sheet's availability, so a missing still raises the alert on the simulator
  // too.
  if (!context.platform.files.exists(stillFile)) return showShareError(context);
  if (!sheet.isAvailable()) {
    // Off Android, the simulator stays silent when it has no sheet. None of these early returns
    // calls onResult.
    if (config.isAndroid() || !config.isSimulator) showShareError(context);
    return;
  }

  ShareItems items{.picture = FileRef{stillFile}, .text = text};
  // Elsewhere the link and the button's bounds travel as items of their own; on Android the link
  // becomes part of the text.
  if (!config.isAndroid()) {
    items.link = link;
    items.origin = button;
  } else if (!link.empty()) {
    // The link stands after a blank line, which some texts end with already.
    if (!items.text.ends_with("\n\n")) items.text += "\n\n";
    items.text += link;
  }
  // Announced before the sheet opens, so the shell already knows the cause if the app goes to the
  // background.
  shell.expectBackground(BackgroundCause::socialShare);
  sheet.share(items, std::move(onResult));
}

void showShareError(const Context& context) {
  context.platform.alerts.show(
      {.title = context.phrases("err"), .message = context.phrases("errorRequest")});
}

}  // namespace vantoro
