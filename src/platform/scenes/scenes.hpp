#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/display/ref.hpp"

namespace vantoro {

class Log;
class Stage;

using SceneParams = std::map<std::string, std::string>;

/// One screenful of the game. It is made when it is first gone to and lasts, with its view, until
/// it is removed; its destructor is its destroy event.
class Scene {
public:
  virtual ~Scene() = default;

  /// Once, before the first entry. `view` is the scene's own group, shown while it is current.
  virtual void createScene(Group& /*view*/, const SceneParams& /*params*/) {}
  virtual void enterScene(const SceneParams& /*params*/) {}
  virtual void exitScene() {}
};

/// The scene manager. Changes are made in the order they were asked for, once the handler that
/// asked has returned: before the scheduler's next step or at the end of this one.
///
/// Views lie at the back of the stage, so whatever is added to the root covers them.
class Scenes {
public:
  using Factory = std::function<std::unique_ptr<Scene>()>;

  Scenes(Stage& stage, Log& log);
  ~Scenes();

  void add(std::string name, Factory factory);

  /// Exits and hides the current scene, and enters the named one. For the current one, a reload.
  void gotoScene(std::string name, SceneParams params = {});
  /// Exits and enters the current scene, keeping its objects. Two requests in a row make one.
  void reloadScene();
  /// Discards the scene and its view; the current scene is exited first.
  void removeScene(std::string name);
  /// Destroys every scene and factory at once, without exiting. Whoever owns what the scenes refer
  /// to calls this before that is destroyed.
  void clear();

  /// A reload has been asked for and not yet made.
  bool isReloadWaiting() const {
    return std::ranges::any_of(
        changes_, [](const Change& change) { return change.kind == Change::Kind::reload; });
  }
  /// Empty before the first scene.
  const std::string& currentSceneName() const { return current_; }
  /// Null for a scene that has not been created.
  Scene* find(const std::string& name) const;
  Ref<Group> view(const std::string& name) const;

  /// Makes the changes that are waiting; Platform::step does this.
  void applyChanges();

private:
  struct Change {
    enum class Kind { go, reload, remove };
    Kind kind;
    std::string name;
    SceneParams params;
  };
  struct Entry {
    Factory factory;
    Owned<Group> view;
    std::unique_ptr<Scene> scene;
  };

  void enter(const std::string& name, const SceneParams& params);
  void leave();
  void discard(const std::string& name);

  Log& log_;
  Owned<Group> layer_;
  std::map<std::string, Entry> entries_;
  std::deque<Change> changes_;
  std::string current_;
};

}  // namespace vantoro
