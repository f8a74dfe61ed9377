#pragma once

#include "ads/billboards.hpp"

namespace vantoro {

class PlaymobManager;
struct Server;

/// The charity partner's billboard, once its picture has come whole. Until then a fill goes to the
/// native-advert partner and, failing that, to the house adverts.
class CharityBillboard final : public BillboardSource {
public:
  /// Reads the partner and the house adverts through the record at each call, so that a test may
  /// put others in their place.
  CharityBillboard(std::unique_ptr<PlaymobManager>& partner,
                   std::unique_ptr<BillboardSource>& house, Server& server)
      : partner_(partner), house_(house), server_(server) {}

  void getAd(const std::function<void(std::optional<BillboardAdRecord>)>& callback) override;

private:
  std::unique_ptr<PlaymobManager>& partner_;
  std::unique_ptr<BillboardSource>& house_;
  Server& server_;
};

}  // namespace vantoro
