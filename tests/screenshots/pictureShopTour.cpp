#include "player/player.hpp"
#include "screenshots/tour.hpp"
#include "support/gameServerStandIn.hpp"
#include "support/pictureBucketStandIn.hpp"
#include "support/questionDriver.hpp"
#include "support/savedGame.hpp"
#include "support/venueDriver.hpp"

namespace vantoro {
namespace {

// The offer of a question's full-size picture, and its download's bubble, left at its end by a
// photo library that could not take the picture.
TEST_P(Tour, PictureOffer) {
  const std::string secretPhrase = "the tour's secret phrase";
  GameServerStandIn server;
  PictureBucketStandIn bucket;
  bucket.put("lighthouse_1536.jpg", PictureBucketStandIn::picture());
  // The phrase given here has to be the one set as pictureSecretPassPhrase below, which is why
  // both use one constant.
  bucket.lendKeysThrough(server, "for the test edition only", secretPhrase);
  TestOptions options = pictureEdition();
  options.settings.merge(server.settings());
  options.settings.merge(bucket.settings());
  options.settings.set("pictureSecretPassPhrase", secretPhrase);
  GameDriver& game = start(options);
  // Tokens are put in the save so that the player has something to pay with.
  startSavedGame(game, {.adjust = [](Player& player) { player.consumableData.imageTokens = 3; }});
  ASSERT_TRUE(openSeat(game, 1));
  ASSERT_TRUE(chooseAnswer(game, rightAnswer(game)));
  ASSERT_TRUE(game.waitFor("buyButton"));
  game.run(2s);
  shoot("picture-button");
  game.tap("buyButton");
  ASSERT_TRUE(game.waitFor("getPicButton"));
  game.run(1s);
  shoot("picture-offer");

  // Switched off after the offer is shot and before the download starts, so that only the last
  // step fails.
  game.fakes.photoLibrary.available = false;
  game.tap("getPicButton");
  game.answerAlert("I agree");
  ASSERT_TRUE(game.runUntil([&] { return !game.alertText().empty(); }, 10s));
  game.answerAlert(1);
  game.run(2s);
  shoot("picture-download");
}

}  // namespace
}  // namespace vantoro
