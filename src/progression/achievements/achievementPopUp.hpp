#pragma once

#include <string>
#include <string_view>

#include "platform/display/stage.hpp"
#include "shared/widgets/popup.hpp"

namespace vantoro {

class MenuOverlay;
class Shell;

/// The certificate of an achievement, which the player can share as a picture.
class AchievementPopUp {
public:
  static constexpr const char* pictureFile = "achievement.jpg";

  AchievementPopUp(const Context& context, Shell& shell, MenuOverlay& menuOverlay);

  /// False while a certificate shows, and for an achievement that the edition lacks.
  bool open(int achievement);
  bool getIsShowing() const { return popup_.isShowing(); }
  void dismiss();

private:
  void layOut(Group& content);
  void leave();
  void startSharing();
  void share(bool isSaved);
  /// Holds the certificate still while it is shared, so that a second share sends the same one.
  void placeStill();
  void alert(std::string_view titlePhrase, std::string message, std::string button);

  const Context& context_;
  Shell& shell_;
  MenuOverlay& menuOverlay_;
  int achievement_ = 0;
  bool isSharing_ = false;
  Ref<Group> certificate_;
  Ref<DisplayObject> shareButton_;
  Ref<Image> still_;
  Capture stillCapture_;
  Popup popup_;
  Scope shareScope_;
  Scope scope_;
};

}  // namespace vantoro
