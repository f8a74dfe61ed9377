#include "shared/util/debugLog.hpp"

#include "platform/core/log.hpp"
#include "shared/state/globals.hpp"

namespace vantoro {

bool DebugLog::isOn() const {
  return globals_.isDebug;
}

void DebugLog::write(const std::string& values) const {
  log_.write((globals_.isSimulator ? "" : "Vantoro") + values);
}

}  // namespace vantoro
