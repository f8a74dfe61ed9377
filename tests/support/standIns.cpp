#include "support/standIns.hpp"

namespace vantoro {

StandIns::StandIns() {
  contentStore.announceCatalogue(gameServer);
  charity.serveCampaigns(contentStore.loopback());
  bucket.putForAnyObject(PictureBucketStandIn::picture());
  bucket.lendKeysThrough(gameServer, picturePhrase_, secretPassPhrase);
}

void StandIns::seed(const Json& seed) {
  gameServer.seed(seed);
  progress.seed(seed);
  graph.seed(seed);
  if (seed.has("picturePassPhrase")) {
    picturePhrase_ = seed["picturePassPhrase"].stringOr(picturePhrase_);
    // The keys were lent with the former phrase at construction, so they are lent again.
    bucket.lendKeysThrough(gameServer, picturePhrase_, secretPassPhrase);
  }
}

Json StandIns::settings() const {
  Json settings = gameServer.settings();
  settings.merge(graph.settings());
  settings.merge(contentStore.settings());
  settings.merge(bucket.settings());
  settings.merge(homePage.settings());
  settings.merge(collector.settings());
  settings.merge(charity.settings());
  settings.merge(advertPartner.settings());
  // The venue's big screens, for the native adverts of a device that has their plug-in.
  settings.set("fbPlacementIDs",
               Json::array({"ondrela_screens_1", "ondrela_screens_2", "ondrela_screens_3"}));
  settings.set("picturePassPhrase", picturePhrase_);
  settings.set("pictureSecretPassPhrase", secretPassPhrase);
  return settings;
}

}  // namespace vantoro
