/*
 * Writes debug lines when the configuration asks for them, with a prefix outside the simulator:
 * "Vantoro, seat, 12".
 */
#include "shared/util/debugLog.hpp"

#include "platform/core/log.hpp"
#include "shared/state/gameConfig.hpp"

namespace vantoro {

bool DebugLog::isOn() const {
  return config_.isDebug;
}

void DebugLog::write(const std::string& values) const {
  log_.write((config_.isSimulator ? "" : "Vantoro") + values);
}

}  // namespace vantoro
