// Buying a question's full-size picture with a picture token, and fetching it from the picture
// store, in the picture test edition against stand-ins of the game server and the bucket.

#include <gmock/gmock.h>

#include "overlay/overlay.hpp"
#include "platform/desktop/desktopServices.hpp"
#include "platform/files/diskFile.hpp"
#include "platform/files/files.hpp"
#include "player/player.hpp"
#include "screens/screens.hpp"
#include "server/stores/s3Manager.hpp"
#include "support/gameServerStandIn.hpp"
#include "support/pictureBucketStandIn.hpp"
#include "support/questionDriver.hpp"
#include "support/savedGame.hpp"
#include "support/venueDriver.hpp"

namespace vantoro {
namespace {

constexpr const char* keyPhrase = "for the test edition only";  // The edition's own.
constexpr const char* secretPhrase = "another phrase for the secret";
// The name in the bucket, which is also the name of the saved file and the key of the download's
// bubble. The offer itself is opened with a plain name such as lighthouse.jpg, without the size.
constexpr const char* object = "lighthouse_1536.jpg";

/// The picture edition online, with a bucket that holds the first question's picture.
struct PictureShop {
  explicit PictureShop(int tokens = 1, TestOptions options = {}) {
    bucket.put(object, PictureBucketStandIn::picture());
    bucket.lendKeysThrough(server, keyPhrase, secretPhrase);
    options.settings.merge(server.settings());
    options.settings.merge(bucket.settings());
    // The game has to decipher the lent secret with the same phrase it was enciphered with. The
    // failure cases break this by lending the keys under another phrase.
    options.settings.set("pictureSecretPassPhrase", secretPhrase);
    game.emplace(
        SavedGame{
            .adjust = [tokens](Player& player) { player.consumableData.imageTokens = tokens; }},
        pictureEdition(std::move(options)));
  }

  ReadyGame& operator*() { return *game; }
  ReadyGame* operator->() { return &*game; }

  /// Answers the first question and presses its picture button.
  testing::AssertionResult offerPicture() {
    // Each step returns its own failure, so a caller's ASSERT_TRUE reports the step that went
    // wrong and not merely that there was no offer.
    if (auto opened = openSeat(*game, 1); !opened) return opened;
    if (auto chosen = chooseAnswer(*game, rightAnswer(*game)); !chosen) return chosen;
    if (auto shown = game->waitFor("buyButton"); !shown) return shown;
    game->run(1s);
    game->tap("buyButton");
    return game->waitFor("getPicButton");
  }

  /// Presses Get Pic and agrees to the terms.
  void buy() {
    // The first press only brings up the terms. The token is spent when they are agreed to, so the
    // alert has to be answered for the purchase to happen.
    game->tap("getPicButton");
    EXPECT_THAT(game->alertText(), testing::HasSubstr("Image Licence Terms"));
    game->answerAlert("I agree");
  }

  Files& files() { return (*game)->files; }
  bool hasBubble() const {
    return std::ranges::count(game->modules().overlay->notificationBubbles.ids(),
                              BubbleId::imageDownload(object)) > 0;
  }
  // Looks in the game's own files, not in the player's photo library or pictures folder.
  bool isSaved() { return files().exists(object); }

  GameServerStandIn server;
  PictureBucketStandIn bucket;
  std::optional<ReadyGame> game;
};

TEST(PictureShop, APictureIsBoughtSignedDownloadedAndKeptInThePicturesFolder) {
  // Declared before the shop, so the folder is still there while the game shuts down.
  const TemporaryFolder home;
  const std::filesystem::path pictures = home.path() / "Pictures";
  PictureShop shop(1, {.addServices = [&](Platform& platform) {
                     addDesktopServices(platform, {.picturesFolder = pictures});
                   }});
  ASSERT_TRUE(shop.offerPicture());
  EXPECT_TRUE(shop->showsTextContaining("You own: 1x"));
  shop.buy();

  // The token goes and the picture is owned as soon as the terms are agreed to, before the
  // transfer has ended. The later failure tests build on this order.
  EXPECT_EQ(shop->player().consumableData.imageTokens, 0);
  EXPECT_TRUE(shop->progress().unlocks.purchasedImages.contains(1));
  EXPECT_TRUE(shop->showsTextContaining("You own: 0x"));
  ASSERT_TRUE(shop->runUntil([&] { return !shop->find("getPicButton"); }, 5s))
      << "The pop-up closes as the transfer begins";
  EXPECT_TRUE(shop->runUntil([&] { return !openQuestion(*shop); }, 2s))
      << "and so does the question";
  ASSERT_TRUE(shop->runUntil([&] { return !shop->alertText().empty(); }, 5s));
  EXPECT_THAT(shop->alertText(), testing::HasSubstr("Image saved successfully"));
  EXPECT_THAT(shop->alertText(), testing::HasSubstr("Login to back this up"));

  EXPECT_EQ(shop.bucket.refusals(), 0) << "The bucket found the signature right";
  ASSERT_EQ(shop.bucket.requests().size(), 1U);
  // The date is sent as a header in GMT. A bucket that checks a signature needs the same date that
  // was signed.
  EXPECT_THAT(shop.bucket.requests()[0].headers.at("date"), testing::EndsWith(" GMT"));
  EXPECT_EQ(shop.files().read(object), PictureBucketStandIn::picture());
  // The picture is kept twice, in the game's files and as a single file in the pictures folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pictures), {}), 1);
  EXPECT_THAT(shop.server.calls("postPicPurchase"), testing::SizeIs(1));
  EXPECT_FALSE(shop.hasBubble()) << "The bubble has gone";
  // The transfer writes under a name with .download in it, and nothing of that name may be left
  // behind once the picture is complete.
  EXPECT_THAT(shop.files().list(),
              testing::Not(testing::Contains(testing::HasSubstr(".download"))));
}

TEST(PictureShop, EveryFailureSaysSoKeepsThePictureOwnedAndATryLaterCostsNothing) {
  struct Case {
    const char* name;
    // Runs after the shop is built, so it replaces what the constructor set up, and before the
    // offer, so the first download already meets the fault.
    std::function<void(PictureShop&)> spoil;
    const char* message;
    Milliseconds wait = 5s;
    bool isRefusedByTheBucket = false;
  };
  const char* general = "An error occurred while downloading";
  const std::vector<Case> cases{
      {"no keys from the server",
       [](PictureShop& shop) {
         shop.server.misbehave("getImageAuth", {.kind = GameServerFault::Kind::closeWithoutAnswer});
       },
       "Unable to download Pic"},
      {"a secret that does not decipher",
       [](PictureShop& shop) { shop.bucket.lendKeysThrough(shop.server, keyPhrase, "wrong"); },
       general},
      {"a wrong signature",
       [](PictureShop& shop) {
         shop.bucket.lendKeysThrough(shop.server, keyPhrase, secretPhrase, "not the bucket's");
       },
       general, 5s, true},
      {"a stall",
       [](PictureShop& shop) {
         shop.bucket.put(object, PictureBucketStandIn::picture(), ServedReply::Fault::silence);
       },
       "The request timed out", 40s},
      {"a body cut off",
       [](PictureShop& shop) {
         shop.bucket.put(object, PictureBucketStandIn::picture(), ServedReply::Fault::cutOff);
       },
       general},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    PictureShop shop;
    test.spoil(shop);
    ASSERT_TRUE(shop.offerPicture());
    shop.buy();
    ASSERT_TRUE(shop->runUntil([&] { return !shop->alertText().empty(); }, test.wait));
    EXPECT_THAT(shop->alertText(), testing::HasSubstr(test.message));
    EXPECT_FALSE(shop.isSaved());
    // Only the wrong signature gets as far as a refusal. With a secret that does not decipher the
    // count stays at 0, although the player reads the same general message.
    EXPECT_EQ(shop.bucket.refusals(), test.isRefusedByTheBucket ? 1 : 0);
    EXPECT_TRUE(shop->progress().unlocks.purchasedImages.contains(1));

    // The store mends, and the player tries again.
    shop.server.misbehave("getImageAuth", {});
    shop.bucket.lendKeysThrough(shop.server, keyPhrase, secretPhrase);
    shop.bucket.put(object, PictureBucketStandIn::picture());
    shop->answerAlert("Try again");
    ASSERT_TRUE(
        shop->runUntil([&] { return shop->alertText().find("saved") != std::string::npos; }, 5s))
        << shop->alertText();
    EXPECT_TRUE(shop.isSaved());
    EXPECT_EQ(shop->fakes.photoLibrary.saved.size(), 1U);
    // The single token went with the purchase, and the second try succeeds with none left.
    EXPECT_EQ(shop->player().consumableData.imageTokens, 0);
  }
}

TEST(PictureShop, ADownloadCancelledFromItsBubbleEndsWithoutAWordAndStaysOwned) {
  PictureShop shop;
  // The body stops at its middle, which holds the bubble at 50% long enough to be tapped.
  shop.bucket.put(object, PictureBucketStandIn::picture(), ServedReply::Fault::stalledHalfWay);
  ASSERT_TRUE(shop.offerPicture());
  shop.buy();
  ASSERT_TRUE(shop->runUntil([&] { return shop->showsTextContaining("50%"); }, 5s))
      << "The bubble shows how far the download has come";
  ASSERT_TRUE(shop->waitFor("50%"));
  shop->tap("50%");
  ASSERT_THAT(shop->alertText(), testing::HasSubstr("cancel the Pic download"));
  shop->answerAlert(1);  // "yes"
  shop->run(40s);        // Beyond the time-out, which must not speak either.
  EXPECT_EQ(shop->alertText(), "");
  EXPECT_FALSE(shop.hasBubble());
  EXPECT_FALSE(shop.isSaved());
  // Cancelling gives no token back, but the picture stays owned and can be fetched again.
  EXPECT_TRUE(shop->progress().unlocks.purchasedImages.contains(1));
}

TEST(PictureShop, OnAndroidItAsksForStorageFirstAndOffersToOpenTheGallery) {
  for (const bool isGranted : {true, false}) {
    SCOPED_TRACE(isGranted ? "granted" : "refused");
    PictureShop shop(1, {.device = "tablet"});
    // The permission is set before the offer is opened, so that it is missing when the purchase
    // asks for it.
    shop->fakes.photoLibrary.storage = PhotoLibrary::Permission::notGranted;
    shop->fakes.photoLibrary.grantsPermission = isGranted;
    ASSERT_TRUE(shop.offerPicture());
    shop.buy();
    ASSERT_TRUE(shop->runUntil([&] { return !shop->alertText().empty(); }, 5s));
    if (!isGranted) {
      EXPECT_THAT(shop->alertText(), testing::StartsWith("Storage access required\n"));
      // Without storage nothing is requested from the bucket, yet the purchase stands. The player
      // can grant access later and download without paying again.
      EXPECT_THAT(shop.bucket.requests(), testing::IsEmpty());
      EXPECT_TRUE(shop->progress().unlocks.purchasedImages.contains(1));
      continue;
    }
    EXPECT_THAT(shop->alertText(),
                testing::EndsWith("Login to back this up on our server.\nOpen Gallery now?"));
    shop->answerAlert(2);  // "no": the library is offered, not opened.
    EXPECT_EQ(shop->alertText(), "");
    EXPECT_TRUE(shop.isSaved());
  }
}

TEST(PictureShop, AnOpenOfferKeepsItsQuestionAndWithoutATokenGetPicDoesNothing) {
  ReadyGame game({}, pictureEdition({.device = "phone"}));
  BuyImagePopup& popup = game.modules().screens->buyImagePopup;
  int bought = 0;
  ASSERT_TRUE(popup.open({.seat = 1, .image = "lighthouse.jpg", .onBought = [&] { ++bought; }}));
  // While one offer is open another is turned down, not queued and not put in its place.
  EXPECT_FALSE(popup.open({.seat = 2, .image = "planet.jpg"}));
  ASSERT_TRUE(game.waitFor("getPicButton"));
  game.run(1s);
  // The offer has to come through the turn, with its button found again in the new layout.
  game.turn();
  ASSERT_TRUE(game.waitFor("getPicButton"));
  EXPECT_TRUE(game.showsTextContaining("You own: 0x"));
  // Faded to 0.3 for want of a token. The button can still be tapped, but the tap brings up no
  // terms.
  EXPECT_NEAR(game.find("getPicButton")->alpha, 0.3, 1e-9);
  game.tap("getPicButton");
  EXPECT_EQ(game.alertText(), "");

  game.player().consumableData.imageTokens = 2;
  // Closing the offer without buying must not call onBought. The count checked at the end covers
  // both offers and is 1, for the one purchase.
  popup.dismiss();
  ASSERT_TRUE(popup.open({.seat = 1, .image = "lighthouse.jpg", .onBought = [&] { ++bought; }}));
  EXPECT_FALSE(popup.open({.seat = 2, .image = "planet.jpg"}));
  ASSERT_TRUE(game.waitFor("getPicButton"));
  game.run(1s);
  game.tap("getPicButton");
  game.answerAlert("Cancel");
  // Refusing the terms costs nothing. Agreeing below takes the count from 2 to 1, and the repeated
  // download leaves it at 1.
  EXPECT_EQ(game.player().consumableData.imageTokens, 2);
  game.tap("getPicButton");
  game.answerAlert("I agree");
  EXPECT_EQ(game.player().consumableData.imageTokens, 1);
  EXPECT_EQ(game.progress().unlocks.purchasedImages, std::set<int>{1}) << "The first question's";
  EXPECT_EQ(bought, 1);
  // Offline, the download fails at once; an owned picture then goes straight to it again, with
  // no terms and no token.
  EXPECT_THAT(game.alertText(), testing::HasSubstr("Unable to download Pic"));
  game.answerAlert(2);
  game.tap("getPicButton");
  EXPECT_THAT(game.alertText(), testing::HasSubstr("Unable to download Pic"));
  EXPECT_EQ(game.player().consumableData.imageTokens, 1);
}

}  // namespace
}  // namespace vantoro
