/*
 * Queues requests to go to, reload or remove scenes, and carries them out in order in
 * applyChanges. An entry keeps the factory beside the scene and view, which enter makes at the
 * first visit and later visits reuse. current_ names the entered scene or is empty, and leave,
 * discard and reloads go by it.
 */
#include "platform/scenes/scenes.hpp"

#include "platform/core/log.hpp"
#include "platform/display/stage.hpp"

namespace vantoro {

Scenes::Scenes(Stage& stage, Log& log)
    : log_(log), layer_(stage.root().add<Group>({.name = "scenes"})) {}

Scenes::~Scenes() {
  clear();
}

void Scenes::add(std::string name, Factory factory) {
  // Adding a known name replaces its factory; a scene already made stays until it is removed.
  entries_[std::move(name)].factory = std::move(factory);
}

void Scenes::gotoScene(std::string name, SceneParams params) {
  changes_.push_back({Change::Kind::go, std::move(name), std::move(params)});
}

void Scenes::reloadScene() {
  if (!changes_.empty() && changes_.back().kind == Change::Kind::reload) return;
  changes_.push_back({Change::Kind::reload});
}

void Scenes::removeScene(std::string name) {
  changes_.push_back({Change::Kind::remove, std::move(name)});
}

void Scenes::clear() {
  // With no current scene, discard() does not call leave(), so no exitScene() runs here.
  current_.clear();
  for (auto& [name, entry] : entries_) discard(name);
  entries_.clear();
  changes_.clear();
}

Scene* Scenes::find(const std::string& name) const {
  const auto found = entries_.find(name);
  return found == entries_.end() ? nullptr : found->second.scene.get();
}

Ref<Group> Scenes::view(const std::string& name) const {
  const auto found = entries_.find(name);
  return found == entries_.end() ? nullptr : found->second.view.ref();
}

void Scenes::applyChanges() {
  // What these changes ask for in turn waits, so a scene that reloads itself cannot hang a frame.
  for (const Change& change : std::exchange(changes_, {})) {
    switch (change.kind) {
      case Change::Kind::go: enter(change.name, change.params); break;
      case Change::Kind::reload:
        // The copy matters: leave() empties current_, and enter() still needs the name after that.
        if (!current_.empty()) enter(std::string(current_), {});
        break;
      case Change::Kind::remove: discard(change.name); break;
    }
  }
}

void Scenes::enter(const std::string& name, const SceneParams& params) {
  const auto found = entries_.find(name);
  // Checked before leave(), so an unknown name keeps the current scene running.
  if (found == entries_.end()) return log_.missingContent("scene", name);
  Entry& entry = found->second;

  leave();
  current_ = name;
  if (!entry.scene) {
    entry.view = layer_->add<Group>({.name = name});
    entry.scene = entry.factory();
    entry.scene->createScene(*entry.view, params);
  }
  entry.view->isVisible = true;
  entry.scene->enterScene(params);
}

void Scenes::leave() {
  if (current_.empty()) return;
  const Entry& entry = entries_.at(current_);
  entry.scene->exitScene();
  entry.view->isVisible = false;
  current_.clear();
}

void Scenes::discard(const std::string& name) {
  const auto found = entries_.find(name);
  if (found == entries_.end()) return;
  if (name == current_) leave();
  // The scene goes first, so its destructor runs while the view is still held. The factory stays,
  // and a later visit makes the scene anew.
  found->second.scene.reset();
  found->second.view.reset();
}

}  // namespace vantoro
