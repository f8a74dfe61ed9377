#pragma once

#include <string>
#include <string_view>

namespace vantoro {

struct Context;
struct LogTab;

/// A store's name of an app, such as a catalogue gives: parts of letters, digits and underscores,
/// joined by dots; anything else would reach a store's link as more than a name, and is empty.
std::string packageName(std::string_view name);
/// An App Store number, such as a catalogue gives; anything but digits is empty.
std::string appNumber(std::string_view id);
/// The Android store's page of the named app.
std::string googlePlayPage(std::string_view package);

/// The link that opens this edition's page in the store's own app.
std::string storeLink(const Context& context);

/// The link that opens a sibling edition's page, from its catalogue entry's links; without them
/// (or with ones that are not plain names), the family's page that forwards to every edition.
std::string storeLink(const Context& context, const LogTab* logtab);

/// Hands that link to the Amazon game network. False in other builds, and when it did not take it.
bool openInAmazonStore(const Context& context);

}  // namespace vantoro
