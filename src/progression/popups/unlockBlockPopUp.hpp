#pragma once

#include <functional>
#include <string>

#include "shared/widgets/popup.hpp"

namespace vantoro {

class Player;
class Shell;
struct Server;

/// Tells how many filled seats open a block or, once there are enough, stamps it as unlocked.
class UnlockBlockPopUp {
public:
  struct Request {
    int block = 0;
    std::string blockName;
    int seatLimit = 0;
    bool isNowUnlocked = false;
    /// Called after an unlock, once the venue's reload has been asked for. Guard it.
    std::function<void()> onClose;
  };

  UnlockBlockPopUp(const Context& context, Player& player, Server& server, Shell& shell);

  /// False while it is on the screen, and for a block that does not exist.
  bool open(Request request);

  /// True from the venue's announcement, or from open(), until it has slid out.
  bool getIsShowing() const { return isAnnounced_ || popup_.isShowing(); }
  /// The venue sets this for the camera's move to the block. Clear it if no open() follows.
  void setIsShowing(bool isShowing) { isAnnounced_ = isShowing; }
  void dismiss();

private:
  void layOut(Group& content);
  void addTexts(Group& content, Vec2 panelSize);
  void stamp();
  void unlock();

  const Context& context_;
  Player& player_;
  Server& server_;
  Shell& shell_;
  Request request_;
  bool isAnnounced_ = false;
  bool isStamped_ = false;
  Ref<Group> texts_;
  double stampY_ = 0;
  Popup popup_;
};

}  // namespace vantoro
