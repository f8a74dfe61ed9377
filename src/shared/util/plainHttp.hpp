#pragma once

#include <string_view>

namespace vantoro {

class Settings;

/// Whether plain HTTP may carry what goes to this host ("host[:port]", as the settings and
/// addresses give it): a host on this machine always may, any other only with the setting
/// `allowPlainHttp`. Everything else goes over verified HTTPS.
bool mayUsePlainHttp(const Settings& settings, std::string_view host);

}  // namespace vantoro
