/*
 * Lets loopback names use plain HTTP, whatever their port, and leaves other hosts to the setting.
 */
#include "shared/util/plainHttp.hpp"

#include "platform/device/settings.hpp"
#include "platform/net/url.hpp"

namespace vantoro {

bool mayUsePlainHttp(const Settings& settings, std::string_view host) {
  return isLoopbackName(hostOnly(host)) || settings.flag("allowPlainHttp");
}

}  // namespace vantoro
