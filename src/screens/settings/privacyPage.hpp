#pragma once

#include <memory>
#include <string>

#include "platform/core/geometry.hpp"
#include "shared/widgets/popup.hpp"

namespace vantoro {

class WebView;
struct Context;

/// The privacy policy in a web view over the game, with a close button above it. A press on the
/// dimmed edge around it, the button or the back key closes it, so that a device without a back
/// key can close it too. It outlives the settings page that opened it.
class PrivacyPage {
public:
  explicit PrivacyPage(const Context& context);
  ~PrivacyPage();

  /// False, and nothing opens, where there are no web views or one is open.
  bool open(const std::string& page);
  bool isOpen() const { return view_ != nullptr; }
  void close();

private:
  void layOut(Group& content);
  Bounds viewBounds() const;

  const Context& context_;
  std::unique_ptr<WebView> view_;
  Popup frame_;
};

}  // namespace vantoro
