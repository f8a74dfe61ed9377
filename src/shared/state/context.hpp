#pragma once

namespace vantoro {

class Analytics;
class BgFilter;
class ButtonSet;
class CatList;
class Connectivity;
class CursorLink;
class DebugLog;
class Downloads;
class GameClock;
class GameGroups;
class ImageSheet;
class JsonHandler;
class Log;
class Phrases;
class Platform;
class QuestionState;
class Random;
class Scheduler;
class ShowingGate;
class Sound;
class Spinner;
class Stage;
class TiltLight;
class Vibrate;
class VisibleArea;
struct BackKey;
struct DebugSwitches;
struct Edition;
struct GameConfig;
struct LoginState;
struct PlayerSettings;
struct TutorialState;
struct ParticleBudget;
struct Theme;
struct VenueState;

/// What nearly every module needs. SharedServices owns all of it, and outlives every module.
/// Include the headers of the members that you use; "shared/widgets/view.hpp" has those that views
/// need.
struct Context {
  Platform& platform;
  Scheduler& scheduler;
  Stage& stage;
  Random& random;
  Log& log;

  const GameConfig& config;        ///< The build switches and the machine's constants.
  const DebugSwitches& debug;      ///< A developer's switches, which the shell alone changes.
  ShowingGate& showing;            ///< What is showing, and the host pop-up gate.
  const QuestionState& question;   ///< What the question flow lets the others know.
  const LoginState& login;         ///< The server client's log-in state.
  const VenueState& venue;         ///< Its build and its camera, which the venue alone changes.
  const PlayerSettings& settings;  ///< Player changes them.
  const TutorialState& tutorial;   ///< Player changes it.
  /// The visible area, with the kind of device and the orientation (`_W`, `minVisX`, `isTV` …).
  const VisibleArea& screen;
  const DebugLog& dprnt;     ///< The debug builds' log.
  JsonHandler& jsonHandler;  ///< The save store: every saved file is read and written through it.
  GameClock& clock;

  const Edition& unique;  ///< Which game this build is. Made before the game starts, never changed.
  CatList& catList;  ///< The catalogue of the edition's games, replaced from the content store.
  Phrases& phrases;
  const Theme& images;          ///< The edition's pictures, colours and fonts.
  const ImageSheet& mainSheet;  ///< The sheet of the art that every screen uses.
  Sound& sound;
  Vibrate& vibrate;

  Connectivity& connectivity;  ///< hasInternet
  Downloads& downloads;        ///< The content store, checked downloads and links.
  Analytics& analytics;

  BackKey& backKey;
  CursorLink& cursor;
  GameGroups& gameGroups;
  Spinner& spinner;
  BgFilter& bgFilter;
  TiltLight& tiltLight;
  ButtonSet& buttons;
  ParticleBudget& particleBudget;
};

}  // namespace vantoro
