#pragma once

#include <functional>
#include <string>

#include "shared/widgets/popup.hpp"

namespace vantoro {

class Player;
class ShadowText;
struct Server;

/// The question whose full-size picture is offered, and what its pop-up is to hear.
struct PictureOffer {
  int seat = 0;       ///< The question's number.
  std::string image;  ///< The question's picture file.
  /// The download has begun: the caller closes too.
  std::function<void()> onDownloadBegins;
  /// A token has been spent on the picture: the caller's buttons show it.
  std::function<void()> onBought;
};

/// The picture edition's offer to spend one picture token on the full-size copy of a question's
/// picture, under the terms of use that the player accepts first, and to download it into the
/// photo library. A picture is paid for once: an owned one downloads again for nothing.
class BuyImagePopup {
public:
  BuyImagePopup(const Context& context, Player& player, Server& server);

  /// False, and nothing changes, while one shows or is still sliding out.
  bool open(PictureOffer offer);
  void close() { popup_.close(); }
  /// Goes without sliding out.
  void dismiss() { popup_.dismiss(); }
  bool isShowing() const { return popup_.isShowing(); }

private:
  void layOut(Group& content);
  void addTitle(Group& content, Vec2 panel);
  void addCounter(Group& content, Vec2 panel);
  void addGetPicButton(Group& content, Vec2 panel);
  void showCount();
  void showTerms() const;
  void getPic();
  void download(const PictureOffer& offer);

  const Context& context_;
  Player& player_;
  Server& server_;
  PictureOffer offer_;
  Ref<ShadowText> counter_;
  double counterWidth_ = 0;
  Ref<Group> getPicButton_;
  Popup popup_;
  Scope scope_;
};

}  // namespace vantoro
