#pragma once

#include "ads/billboards.hpp"

namespace vantoro {

class PlaymobManager;
struct Server;

/// The charity partner's billboard, once its picture has come whole. Until then a fill goes to the
/// native-advert partner, which falls back on the house adverts.
class CharityBillboard final : public BillboardSource {
public:
  /// Reads the partner through the record at each call, so that a test may put another in its
  /// place.
  CharityBillboard(std::unique_ptr<PlaymobManager>& partner, Server& server)
      : partner_(partner), server_(server) {}

  void getAd(const std::function<void(std::optional<BillboardAdRecord>)>& callback) override;

private:
  std::unique_ptr<PlaymobManager>& partner_;
  Server& server_;
};

}  // namespace vantoro
