#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/settings.hpp"

namespace vantoro {

/// Our own devices, whose sessions the statistics mark. The setting `devDevices` lists their ids.
class DevDevices {
public:
  explicit DevDevices(const Settings& settings) : devices_(settings.texts("devDevices")) {}

  bool isDevDevice(std::string_view deviceID) const {
    return std::ranges::count(devices_, deviceID) > 0;
  }

private:
  std::vector<std::string> devices_;
};

}  // namespace vantoro
