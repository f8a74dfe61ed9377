#include "app/app.hpp"

#include "platform/platform.hpp"
#include "platform/scenes/scenes.hpp"

namespace vantoro {

App::App(Platform& platform) : platform_(platform) {}

App::~App() {
  platform_.scenes.clear();
}

}  // namespace vantoro
