#pragma once

namespace vantoro {

class Overlay;
class Player;
class Progression;
class Questions;
class Screens;
class Shell;
class Venue;
struct Ads;
struct Context;
struct Server;
struct ShellEvents;

/// Every part of the game, for the wiring and for tests. App owns them all.
struct Modules {
  Context& context;
  Player& player;
  Server& server;
  Ads& ads;
  Shell& shell;
  ShellEvents& events;

  // Each is set as its wiring is made, in this order.
  Overlay* overlay = nullptr;
  Progression* progression = nullptr;
  Screens* screens = nullptr;
  Questions* questions = nullptr;
  Venue* venue = nullptr;
};

}  // namespace vantoro
