#pragma once

#include <string>

namespace vantoro {

struct Context;

/// The link that opens this edition's page in the store's own app.
std::string storeLink(const Context& context);

/// Hands that link to the Amazon game network. False in other builds, and when it did not take it.
bool openInAmazonStore(const Context& context);

}  // namespace vantoro
