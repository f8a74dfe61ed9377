#include <memory>

#include "app/app.hpp"
#include "platform/desktop/desktop.hpp"
#include "shared/globals.hpp"

int main(int argc, char** argv) {
  using namespace vantoro;
  return runOnDesktop({.title = "Vantoro: Ondrela",
                       .version = Globals().versionNumber,
                       .folderName = "vantoro/ondrela",
                       .start = [](Platform& platform) { return std::make_shared<App>(platform); }},
                      argc, argv);
}
