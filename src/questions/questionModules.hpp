#pragma once

namespace vantoro {

class Overlay;
class Player;
class Progression;
class QuestionHost;
class QuestionManager;
class Screens;
class Shell;
struct Ads;
struct Context;
struct Server;

/// The rest of the game, as a question pop-up reaches it. All of it outlives the pop-up.
struct QuestionModules {
  Context& context;
  Player& player;
  Server& server;
  Ads& ads;
  Shell& shell;
  Overlay& overlay;
  Progression& progression;
  Screens& screens;
  QuestionHost& host;
  const QuestionManager& questionManager;
};

}  // namespace vantoro
