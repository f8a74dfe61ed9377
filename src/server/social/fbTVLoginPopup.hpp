#pragma once

#include <functional>
#include <string>

#include "shared/widgets/popup.hpp"

namespace vantoro {

/// Shows the address and the code with which the player logs in from another device, over a dim,
/// with a turning wheel while the game waits. Where web pages can be opened, as on a desktop, it
/// also offers to open the address. Cancel and the back key only close it: whoever asked goes on
/// waiting unless `onCancel` says otherwise.
class FbTVLoginPopup {
public:
  explicit FbTVLoginPopup(const Context& context);

  /// A new code replaces the one shown. Returns whether a pop-up now shows it.
  bool open(const std::string& verificationUri, const std::string& userCode);
  /// Slides it out, and hides the busy spinner whether or not it showed.
  void close();
  bool isShowing() const { return popup_.isShowing(); }
  /// The code on show, empty when none is.
  const std::string& userCode() const { return userCode_; }

  /// The player closed it.
  std::function<void()> onCancel;

private:
  void layOut(Group& content);

  const Context& context_;
  std::string link_;
  std::string address_;
  std::string userCode_;
  Popup popup_;
};

}  // namespace vantoro
