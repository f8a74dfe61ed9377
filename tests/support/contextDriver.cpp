/*
 * Runs the shared services on a test platform and keeps the visible area in step with the device's
 * orientation. The services are made anew at each start and dropped at each stop, so a reference
 * from context() does not outlast a restart. Edition files are read into a map keyed by their path
 * below the edition's folder.
 */
#include "support/contextDriver.hpp"

#include <fstream>

#include "seating/blockLayout.hpp"
#include "shared/state/visibleArea.hpp"
#include "shared/storage/jsonHandler.hpp"

namespace vantoro {

std::map<std::string, std::string> testEdition(std::string_view name) {
  const std::filesystem::path folder = builtResourceDirectory().parent_path() / "editions" / name;
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream file(entry.path(), std::ios::binary);
    files[entry.path().lexically_relative(folder)].assign(std::istreambuf_iterator<char>(file), {});
  }
  return files;
}

int ContextDriver::shippedBlocks() const {
  // A layout that cannot be read counts as 0 blocks.
  const auto layout = readLayout(context().jsonHandler.loadFile(layoutFile, Directory::resources));
  return layout ? layout->size() : 0;
}

ContextDriver::ContextDriver(TestOptions testOptions) : ScreenDriver(std::move(testOptions)) {
  // While the base is being constructed, a virtual call does not reach this class's onStart(), so
  // the first start is made here.
  startServices();
}

void ContextDriver::onStart() {
  ScreenDriver::onStart();
  startServices();
}

void ContextDriver::onStop() {
  // Before the base stops, as the services were built on its platform.
  services_.reset();
  ScreenDriver::onStop();
}

void ContextDriver::startServices() {
  services_ = std::make_unique<SharedServices>(platform());
  const auto followDevice = [this] {
    services_->visibleArea().readDevice();
    services_->visibleArea().apply();
  };
  // Once by hand, since the signal tells only of later changes.
  followDevice();
  scope().listen(platform().screen.orientationChanged,
                 [followDevice](DeviceOrientation) { followDevice(); });
}

}  // namespace vantoro
