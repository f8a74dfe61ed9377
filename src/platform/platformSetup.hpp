#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/audio/speaker.hpp"
#include "platform/core/clock.hpp"
#include "platform/core/log.hpp"
#include "platform/device/device.hpp"
#include "platform/device/settings.hpp"
#include "platform/files/files.hpp"
#include "platform/net/http.hpp"
#include "platform/services/services.hpp"

namespace vantoro {

/// What a Platform is made from: all that differs between the desktop and a test.
struct PlatformSetup {
  Log log;
  Settings settings;
  Device device;
  Vec2 pixelSize;
  std::optional<std::string> launchUrl;
  std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
  std::uint64_t seed = 0;
  FileRoots roots;
  Files::Durability durability = Files::Durability::synced;
  Files::Writing writing = Files::Writing::queued;
  Http::Reach reach = Http::Reach::anywhere;
  std::unique_ptr<Speaker> speaker;  ///< Null for silence.
  Services services;
};

}  // namespace vantoro
