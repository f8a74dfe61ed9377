#pragma once

namespace vantoro {

class Overlay;
class Player;
class Progression;
class QuestionCursor;
class QuestionHost;
class QuestionManager;
class QuestionSharing;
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
  QuestionHost& host;
  QuestionCursor& cursor;
  QuestionSharing& sharing;
  const QuestionManager& questionManager;
};

}  // namespace vantoro
