#pragma once

#include <string_view>

#include "platform/display/scope.hpp"

namespace vantoro {

enum class BackgroundCause;
class CheckIn;
class FrameLoop;
class NoticeHandler;
class Splash;
struct Context;
struct Modules;

/// What the game does as it starts, goes to the background, comes back and ends.
class SystemEvents {
public:
  SystemEvents(Modules& game, Splash& splash, const FrameLoop& frameLoop, NoticeHandler& notices,
               CheckIn& checkIn);

  /// The application has started: from now on its other events are heard.
  void start();

  /// Queues the energy that a link grants, until the energy bar is next activated.
  void parseLaunchUrl(std::string_view url);

  /// Pays the energy earned while away and counts a new day.
  void onStartUp(bool isFirstEntry);

  /// See Shell::expectBackground().
  void expectBackground(BackgroundCause cause);
  bool isBackgroundExpected(BackgroundCause cause) const;
  /// An advert covers the game, which may go to the background for it: its return is no absence.
  void setIsShowingAd(bool isShowing) { isShowingAd_ = isShowing; }
  /// The same for a MediaBrix advert, which ends as the game comes back.
  void setIsShowingMediabrix(bool isShowing) { isShowingAd_ = isShowingMediaBrix_ = isShowing; }

private:
  void resume();
  void checkInAfterAbsence();
  void endOpenQuestion();
  void catchUpAfterAbsence();
  void countNewDay();

  void suspend();
  void exit();
  void saveAndRest();

  Modules& game_;
  Context& context_;
  Splash& splash_;
  const FrameLoop& frameLoop_;
  NoticeHandler& notices_;
  CheckIn& checkIn_;
  bool backgroundedByFacebook_ = false;
  bool wasBackgroundedViaGameNetwork_ = false;
  bool isShowingAd_ = false;
  bool isShowingMediaBrix_ = false;
  Scope scope_;
};

}  // namespace vantoro
