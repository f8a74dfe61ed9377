#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace vantoro {

class Scope;
struct Context;

/// Shows an alert titled with a phrase, whose one button is the phrase `ok`.
void showOkAlert(const Context& context, Scope& scope, std::string_view titleKey,
                 std::string message, std::function<void()> onClosed = {});

/// Says plainly that this device cannot open a link, as a desktop, which has no store's app.
void sayLinkCannotOpen(const Context& context, Scope& scope);
/// Opens the first of the links that this device can open, and says that it cannot when it opens
/// none. An empty link is passed over.
bool openOrSayWhyNot(const Context& context, Scope& scope,
                     std::initializer_list<std::string> links);

}  // namespace vantoro
