#pragma once

#include <optional>

#include "ads/billboards.hpp"
#include "shared/widgets/popup.hpp"

namespace vantoro {

struct Server;

/// The pop-up of a tapped billboard: the advert's picture, headline and body, and one button that
/// opens its link, after reporting the click of a traded advert. The charity's shop has no link:
/// its button just closes. One shows at a time.
class BillboardPopup final : public PubAdPopup {
public:
  BillboardPopup(const Context& context, Server& server);

  /// Does nothing while one is showing or sliding out.
  void show(const BillboardAdRecord& advert) override;
  bool isShowing() const override { return popup_.isShowing(); }
  void close() { popup_.close(); }

  /// The size of the headline for its length in bytes, in units of a 1920-wide panel.
  static double headlineSize(std::string_view headline);

private:
  void layOut(Group& content);
  void follow();

  const Context& context_;
  Server& server_;
  BillboardAdRecord advert_;
  Popup popup_;
};

}  // namespace vantoro
