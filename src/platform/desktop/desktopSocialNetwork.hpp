#pragma once

#include <memory>

namespace vantoro {

class Platform;
class SocialNetwork;

/// The social network as a desktop reaches it, from the settings `graphHost`, `facebookAppID` and
/// `fbClient` (see docs/settings.md). A log-in asks the graph for a code, which the game shows
/// through `codeIssued` while the player enters it in any browser; the session that follows lasts
/// the run. Graph requests are GETs on the transfer thread: HTTPS, or plain HTTP to this machine.
/// The invitation goes to the share sheet. Without the three settings it cannot be reached and
/// opens no connection.
std::shared_ptr<SocialNetwork> makeDesktopSocialNetwork(Platform& platform);

}  // namespace vantoro
