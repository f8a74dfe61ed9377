#pragma once

#include <functional>
#include <optional>
#include <string>

// The advert and survey vendors' plug-ins. Each base class is a device without that plug-in: it is
// unavailable, and is never asked for anything but whether it is there.

namespace vantoro {

/// Rewarded videos and interstitials on phones and tablets.
class VideoAdvertService {
public:
  enum class Kind { video, interstitial };
  struct Event {
    enum class Phase { init, video, interstitial };
    enum class Status {
      none,  ///< Of "init", which has no status.
      loaded,
      completed,
      rewarded,
      aborted,
      closed,
      // Those of an error.
      unavailable,
      loadError,
      showError,
    };

    Phase phase = Phase::init;
    Status status = Status::none;
    bool isError = false;
  };
  using Listener = std::function<void(const Event&)>;

  virtual ~VideoAdvertService() = default;

  virtual bool isAvailable() const { return false; }
  /// Answers "init", or an error of it; the listener hears every later event too.
  virtual void init(const std::string& /*appId*/, const std::string& /*token*/,
                    Listener /*listener*/) {}
  virtual void load(Kind /*kind*/) {}
  virtual void show(Kind /*kind*/) {}
};

/// Adverts on televisions, each loaded and shown at a placement of the game's.
class TvAdvertService {
public:
  enum class Placement { outOfEnergy, insufficientCurrency, stageFailed, betweenLevels };
  struct Event {
    enum class Type { init, loaded, show, expired, reward, closed };

    Type type = Type::init;
    bool isError = false;
    std::optional<Placement> placement;  ///< Empty for one that the game does not know.
    /// Of a reward, the amount as the vendor wrote it; of an error, why.
    std::string message;
    /// A failed load says that the placement's advert has not been loaded yet.
    bool isNotLoadedYet = false;
  };
  using Listener = std::function<void(const Event&)>;

  virtual ~TvAdvertService() = default;

  virtual bool isAvailable() const { return false; }
  virtual void init(const std::string& /*appId*/, bool /*isDebug*/, Listener /*listener*/) {}
  virtual void load(Placement /*placement*/) {}
  virtual void show(Placement /*placement*/) {}
};

/// Paid surveys.
class SurveyService {
public:
  struct Event {
    enum class Type { error, surveyComplete, userNotEligible };

    Type type = Type::error;
    std::optional<int> priceCents;  ///< What a completed survey earned its maker.
    bool isPlayful = false;
  };
  using Listener = std::function<void(const Event&)>;

  virtual ~SurveyService() = default;

  virtual bool isAvailable() const { return false; }
  virtual void init(const std::string& /*appId*/, bool /*isDebug*/, Listener /*listener*/) {}
  virtual bool hasSurvey() const { return false; }
  virtual void show() {}
  virtual void hide() {}
};

}  // namespace vantoro
