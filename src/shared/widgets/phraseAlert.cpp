/*
 * Shows alerts with one ok button and a title from the phrases, and uses them to tell the player
 * when none of several links can be opened.
 */
#include "shared/widgets/phraseAlert.hpp"

#include "platform/alerts/alerts.hpp"
#include "platform/platform.hpp"
#include "shared/catalogue/downloads.hpp"
#include "shared/catalogue/phrases.hpp"
#include "shared/state/context.hpp"

namespace vantoro {

// `titleKey` is looked up in the phrases, but `message` is shown as it stands, so the caller has
// to pass it already translated.
void showOkAlert(const Context& context, Scope& scope, std::string_view titleKey,
                 std::string message, std::function<void()> onClosed) {
  context.platform.alerts.show(scope, {.title = context.phrases(titleKey),
                                       .message = std::move(message),
                                       .buttons = {context.phrases("ok")},
                                       .onAnswer = [onClosed = std::move(onClosed)](int) {
                                         // With a single button its number says nothing.
                                         // `onClosed` is empty by default.
                                         if (onClosed) onClosed();
                                       }});
}

void sayLinkCannotOpen(const Context& context, Scope& scope) {
  showOkAlert(context, scope, "notice", context.phrases("noLinkHere"));
}

bool openOrSayWhyNot(const Context& context, Scope& scope,
                     std::initializer_list<std::string> links) {
  if (context.downloads.openFirstOf(links)) return true;
  // The player has been told by the time the caller sees false.
  sayLinkCannotOpen(context, scope);
  return false;
}

}  // namespace vantoro
