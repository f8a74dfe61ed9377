/*
 * Runs two logging scenes through go-to, reload and removal and compares the order of their
 * create, enter, exit and destroy calls. The changes are asked for first and carried out by the
 * next step.
 */
#include "platform/scenes/scenes.hpp"

#include <gmock/gmock.h>

#include "support/screenDriver.hpp"

namespace vantoro {
namespace {

using testing::ElementsAre;

struct LoggingScene : Scene {
  LoggingScene(std::string sceneName, std::vector<std::string>& log)
      : name(std::move(sceneName)), events(log) {}
  ~LoggingScene() override { events.push_back("destroy " + name); }

  void createScene(Group& view, const SceneParams&) override {
    view.add<Text>({.text = "in " + name, .position = {800, 800}});
    events.push_back("create " + name);
  }
  void enterScene(const SceneParams&) override { events.push_back("enter " + name); }
  void exitScene() override { events.push_back("exit " + name); }

  std::string name;
  std::vector<std::string>& events;
};

TEST(Scenes, AReloadKeepsTheObjectsAndARemovalDiscardsThem) {
  // Declared before the screen, so it outlives the scenes, whose destructors still write to it.
  std::vector<std::string> events;
  ScreenDriver screen;
  Scenes& scenes = screen->scenes;
  for (const char* name : {"a", "b"}) {
    // The name is captured by value, because the factory is called after the loop variable is
    // gone.
    scenes.add(name, [&, name] { return std::make_unique<LoggingScene>(name, events); });
  }
  scenes.gotoScene("a");
  EXPECT_TRUE(events.empty());
  screen.step();
  const auto label = screen.find("in a");
  scenes.reloadScene();
  // Two reloads before one step lead to a single exit and enter, with no second create.
  scenes.reloadScene();
  screen.step();
  EXPECT_EQ(screen.find("in a"), label);
  EXPECT_THAT(std::exchange(events, {}), ElementsAre("create a", "enter a", "exit a", "enter a"));

  scenes.gotoScene("b");
  screen.step();
  EXPECT_THAT(screen.texts(), ElementsAre("in b"));
  scenes.removeScene("a");
  // The removal is carried out first, so "a" is destroyed and must be created anew after "b"
  // exits.
  scenes.gotoScene("a");
  screen.step();
  EXPECT_TRUE(label->isRemoved());
  EXPECT_THAT(events, ElementsAre("exit a", "create b", "enter b", "destroy a", "exit b",
                                  "create a", "enter a"));
}

}  // namespace
}  // namespace vantoro
