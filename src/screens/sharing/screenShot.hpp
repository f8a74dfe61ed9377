#pragma once

#include <string>

#include "platform/display/scope.hpp"

namespace vantoro {

class Shell;
struct Context;

/// Saves what is on the screen, without the frame meter, in the documents directory.
class ScreenShot {
public:
  struct Options {
    /// Ending in ".png" or ".jpg". By default the date, the time and the screen's size.
    std::string filename;
    bool keepFPSHidden = false;
    Ref<Group> controls;  ///< Kept out of the picture: the group of the button that asked for it.
  };

  ScreenShot(const Context& context, const Shell& shell);

  /// Captures at once, and writes the file a moment later. A failure is logged.
  void save(Options options);

private:
  std::string defaultName() const;

  const Context& context_;
  const Shell& shell_;
  Scope scope_;
};

}  // namespace vantoro
