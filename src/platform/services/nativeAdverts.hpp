#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vantoro {

/// The native-advert network's plug-in: each of the game's placements holds one advert, with a
/// cover picture, a title, a body and a call to action, which the game draws itself. The base
/// class is a device without the plug-in: it is unavailable, and is never asked for anything but
/// whether it is there.
///
/// Placements are named by their place in the list given to init(), from 1.
class NativeAdvertService {
public:
  struct Event {
    enum class Phase {
      init,     ///< The plug-in is ready: the game asks each placement to show.
      show,     ///< A placement has an advert.
      load,     ///< Of an error: a placement's first advert could not be had.
      refresh,  ///< Of an error: a placement's next advert could not be had.
    };

    Phase phase = Phase::init;
    bool isError = false;
    std::string placementId;
    /// Of a show. The size is as the vendor reported it; nothing when it was no number.
    std::string coverUrl;
    std::optional<double> coverWidth;
    std::optional<double> coverHeight;
    std::string title;
    std::string body;
    std::string callToAction;
  };
  using Listener = std::function<void(const Event&)>;

  virtual ~NativeAdvertService() = default;

  virtual bool isAvailable() const { return false; }
  /// Answers "init", or an error; the listener hears every later event too. `isTest` asks for
  /// the vendor's test adverts.
  virtual void init(const std::vector<std::string>& /*placementIds*/, Listener /*listener*/,
                    bool /*isTest*/) {}
  virtual void show(int /*placement*/) {}
  virtual void refresh(int /*placement*/) {}
  /// The placement's advert has been seen.
  virtual void registerShown(int /*placement*/) {}
  /// The player took the advert's call to action: Android's plug-in knows it by its place, the
  /// others by the placement's id.
  virtual void click(int /*placement*/) {}
  virtual void click(const std::string& /*placementId*/) {}
};

}  // namespace vantoro
