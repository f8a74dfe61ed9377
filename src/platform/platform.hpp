#pragma once

// What a phone, tablet or television supplies to the game: time, files, the network, sound, input,
// the screen with its tree of display objects, alerts and the device's own services. It knows no
// game and includes no other folder; `Platform` below owns it all.

#include <memory>

namespace vantoro {

class ActivityIndicator;  // platform/alerts/activityIndicator.hpp
class Alerts;             // platform/alerts/alerts.hpp
class Audio;              // platform/audio/audio.hpp
class Clock;              // platform/core/clock.hpp
class Deliveries;         // platform/core/deliveries.hpp
class Files;              // platform/files/files.hpp
class Http;               // platform/net/http.hpp
class Input;              // platform/input/input.hpp
class Lifecycle;          // platform/device/lifecycle.hpp
class Log;                // platform/core/log.hpp
class Random;             // platform/core/random.hpp
class Scenes;             // platform/scenes/scenes.hpp
class Scheduler;          // platform/core/scheduler.hpp
class Screen;             // platform/device/screen.hpp
class Settings;           // platform/device/settings.hpp
class Stage;              // platform/display/stage.hpp
struct Device;            // platform/device/device.hpp
struct PlatformSetup;     // platform/platformSetup.hpp
struct Services;          // platform/services/services.hpp

/// Everything that the game asks of the machine. It needs no window, graphics or sound device: the
/// desktop shell, or a test, feeds it input, calls step() and draws its stage.
///
/// All of it is used from one thread, and every callback arrives on that thread.
class Platform {
  struct Parts;
  std::unique_ptr<Parts> parts_;

public:
  explicit Platform(PlatformSetup setup);
  ~Platform();

  /// One frame at 60 Hz: input, network replies and ended sounds are delivered, the scheduler
  /// steps, and scene changes are made. Does nothing while the game is suspended.
  void step();

  /// Each frame, and each entry of `input`, `screen` and `lifecycle`, is one delivery.
  Deliveries& deliveries;

  Log& log;
  const Settings& settings;
  const Device& device;
  Clock& clock;
  Random& random;
  Scheduler& scheduler;
  Files& files;
  Stage& stage;
  Screen& screen;
  Input& input;
  Lifecycle& lifecycle;
  Scenes& scenes;
  Audio& audio;
  Http& http;
  Alerts& alerts;
  ActivityIndicator& activityIndicator;
  Services& services;
};

}  // namespace vantoro
