#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/display/group.hpp"
#include "platform/display/scope.hpp"
#include "shared/widgets/popup.hpp"

namespace vantoro {

class BonusItem;
class Player;
class Shell;
enum class ShareResult;
struct Context;

/// Asking a friend: a still of the open question, with a button to share it and one to cancel.
///
/// The first press of Share closes the question, spends the power-up and gives the seat a share
/// code. After a failure the button only tries the share sheet again. While it shows, the venue
/// knows that the player is looking at a share.
class SharePopup {
public:
  struct Request {
    std::string questionText;
    std::string seatName;
    Ref<Image> picture;             ///< Taken over, and moved from where it lies.
    std::function<void()> onShare;  ///< Closes the question.
    bool noAnimation = false;
  };

  SharePopup(const Context& context, Player& player, Shell& shell, BonusItem& bonusItem);

  /// In place of one that is open.
  void open(Request request);
  /// Goes at once. The seat keeps its code.
  void close();
  bool isShowing() const { return popup_.isShowing(); }

private:
  void addParts(Group& content);
  Ref<Image> addButton(Group& content, const char* frame, const char* name,
                       std::function<void()> action);
  void layOut(bool isAnimated);
  void share();
  void charge();
  void finish(ShareResult result);
  void cancel();

  const Context& context_;
  Player& player_;
  Shell& shell_;
  BonusItem& bonusItem_;
  Request request_;
  bool isCharged_ = false;
  std::optional<std::string> code_;
  Ref<Rect> shadow_;
  Ref<Image> shareButton_;
  Ref<Image> cancelButton_;
  Popup popup_;
};

}  // namespace vantoro
