#pragma once

namespace vantoro {

class FrameMeter;
struct Modules;

/// Reads everything saved and enters the venue, one stage a frame so that the splash keeps moving.
class Loader {
public:
  Loader(Modules& game, FrameMeter& meter) : game_(game), meter_(meter) {}

  bool isDone() const;
  void runStage();

private:
  void prepareServices();
  void restoreProfile();
  void reportSession();
  void enterVenue();

  Modules& game_;
  FrameMeter& meter_;
  int loadingStage_ = 0;
};

}  // namespace vantoro
