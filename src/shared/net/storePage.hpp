#pragma once

#include <string>

namespace vantoro {

struct Context;
struct LogTab;

/// The link that opens this edition's page in the store's own app.
std::string storeLink(const Context& context);

/// The link that opens a sibling edition's page, from its catalogue entry's links; without them,
/// the family's page that forwards to every edition.
std::string storeLink(const Context& context, const LogTab* logtab);

/// Hands that link to the Amazon game network. False in other builds, and when it did not take it.
bool openInAmazonStore(const Context& context);

}  // namespace vantoro
