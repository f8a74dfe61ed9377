#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/display/group.hpp"
#include "platform/display/scope.hpp"

namespace vantoro {

class BonusItem;
class Player;
class Shell;
enum class ShareResult;
struct Context;

/// Asking a friend: a still of the open question, with a button to share it and one to cancel.
///
/// The first press of Share closes the question, spends the power-up and gives the seat a share
/// code. After a failure the button only tries the share sheet again.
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
  ~SharePopup();

  /// In place of one that is open.
  void open(Request request);
  /// Goes at once. The seat keeps its code.
  void close();
  bool isShowing() const { return static_cast<bool>(group_); }

private:
  void addParts();
  Ref<Image> addButton(const char* frame, const char* name, std::function<void()> action);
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
  Owned<Group> group_;
  Ref<Rect> veil_;
  Ref<Rect> shadow_;
  Ref<Image> shareButton_;
  Ref<Image> cancelButton_;
  Scope scope_;
};

}  // namespace vantoro
