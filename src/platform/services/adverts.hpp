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

/// Rewarded videos of one zone of an app.
class ZoneVideoService {
public:
  struct Event {
    enum class Phase { started, ended };

    Phase phase = Phase::ended;
    bool isError = false;
    // How an ended video went.
    bool shown = false;
    bool notShown = false;
    bool skipped = false;
    bool canceled = false;
    bool noFill = false;
  };
  using Listener = std::function<void(const Event&)>;

  virtual ~ZoneVideoService() = default;

  virtual bool isAvailable() const { return false; }
  virtual void init(const std::string& /*appVersion*/, const std::string& /*zoneId*/,
                    const std::string& /*appId*/, Listener /*listener*/) {}
  /// Whether a video is ready to be shown.
  virtual bool hasAdvert() const { return false; }
  virtual void show() {}
};

/// Interstitials, which the vendor finds for the game on its own.
class InterstitialService {
public:
  struct Event {
    enum class Phase { adNotFound, adFound, adClosed };

    Phase phase = Phase::adClosed;
    bool isError = false;
  };
  using Listener = std::function<void(const Event&)>;

  virtual ~InterstitialService() = default;

  virtual bool isAvailable() const { return false; }
  virtual void init(Listener /*listener*/) {}
  virtual void show() {}
};

/// A partner's rewarded views, whose news comes as events of the runtime.
class RewardedViewService {
public:
  struct Event {
    enum class Type { adUnavailable, adReady, adClosed, adReward, loadView, showView };

    Type type = Type::adUnavailable;
    /// An error names itself and says what went wrong; its type is the call that failed.
    bool isError = false;
    std::string name;
    std::string message;
  };
  using Listener = std::function<void(const Event&)>;

  virtual ~RewardedViewService() = default;

  virtual bool isAvailable() const { return false; }
  /// Every later event goes to this listener.
  virtual void listen(Listener /*listener*/) {}
  virtual void load() {}
  virtual void show() {}
};

}  // namespace vantoro
