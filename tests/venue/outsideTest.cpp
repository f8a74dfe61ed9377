// What reaches the venue from outside: friends, their scores, and adverts.

#include <gmock/gmock.h>

#include "ads/ads.hpp"
#include "platform/files/files.hpp"
#include "platform/render/renderer.hpp"
#include "player/shell.hpp"
#include "server/server.hpp"
#include "shared/storage/jsonHandler.hpp"
#include "support/savedGame.hpp"
#include "support/venueDriver.hpp"
#include "venue/rules/scoreOrder.hpp"
#include "venue/venueScene.hpp"

namespace vantoro {
namespace {

// Feeds the venue friends' activity, scores and adverts, and checks what it shows or keeps of
// them. Activity is emitted directly on the server's event, and adverts come from a source the
// test puts in place, so no answer from a network is awaited. A head or poster needs its picture
// in storage, so the tests copy one there under the expected name before they send anything that
// refers to it.
void storePicture(GameDriver& game, const std::string& name, Directory directory) {
  ASSERT_TRUE(game->files.copy("images/bubble.png", Directory::resources, name, directory));
}

TEST(FriendsBubbles, OnlyTheLastListShowsAndOnlyWithAPlainPictureAndARealSeat) {
  ReadyGame game;
  // "s/4" gets a picture as well, so it is not a missing file that keeps its head away. Friend 5
  // below has none.
  for (const char* id : {"1", "2", "3", "s/4"}) {
    storePicture(game, friendPhotoFile(id), Directory::documents);
  }
  auto& activity = game.modules().server.events.friendsActivity;
  activity.emit({{.facebookID = "1", .seatNumber = 6}});
  game.run(200ms);
  // One row of four may show: seat 9999 does not exist, "s/4" is not a plain name and 5 has no
  // picture. The list also replaces the one sent 200 ms earlier, so friend 1 must be gone.
  activity.emit({{.facebookID = "2", .seatNumber = 6, .wasRight = true},
                 {.facebookID = "3", .seatNumber = 9999},
                 {.facebookID = "s/4", .seatNumber = 7},
                 {.facebookID = "5", .seatNumber = 7}});
  game.run(3s);
  ASSERT_TRUE(game.shows("bubbleHead2"));
  EXPECT_EQ(game.findAll("bubble").size(), 1U);
  EXPECT_TRUE(game.shows("tick"));

  // The same friend at another seat: the head has to move there, and its mark has to change.
  activity.emit({{.facebookID = "2", .seatNumber = 11, .wasRight = false}});
  game.run(4s);
  EXPECT_TRUE(game.shows("cross"));
  EXPECT_LT((game.find("bubbleHead2")->localToContent() - seatOnScreen(game, 11)).length(), 100);

  // A result that is neither right nor wrong shows no mark.
  activity.emit({{.facebookID = "2", .seatNumber = 12}});
  game.run(1s);
  EXPECT_FALSE(game.shows("tick") || game.shows("cross"));
}

TEST(FriendsBubbles, ManyHeadsCostAboutTheDrawCallsOfOne) {
  ReadyGame game;
  Renderer& renderer = game.enableDrawing();
  std::vector<FriendActivity> rows;
  for (int seat = 1; seat <= 12; ++seat) {
    const std::string id = std::to_string(seat);
    storePicture(game, friendPhotoFile(id), Directory::documents);
    rows.push_back({.facebookID = id, .seatNumber = seat, .wasRight = seat % 2 == 0});
  }
  const auto drawCallsWith = [&](const std::vector<FriendActivity>& shown) {
    game.modules().server.events.friendsActivity.emit(shown);
    EXPECT_TRUE(game.runUntil([&] { return game.findAll("bubble").size() == shown.size(); }, 10s));
    game.run(3s);  // Until all have faded in.
    return renderer.build(0ms).drawCalls;
  };
  // The count covers the whole venue, so one head in the same game serves as the baseline. Eleven
  // more heads may then add six calls at most.
  const int one = drawCallsWith({rows.front()});
  // The marks still take a call where they overlap another head; each face took two of its own.
  EXPECT_LE(drawCallsWith(rows), one + 6);
}

TEST(ScoreOrder, OnlyAChangeOfPlacesCounts) {
  GameDriver game;
  JsonHandler& store = game.context().jsonHandler;
  // Nothing is stored yet, so the first order counts as a change. The next call has new totals and
  // another list order, but "b" still leads "a", so it does not count. An empty list does, and so
  // does filling it again.
  EXPECT_TRUE(updateScoreOrder(store, {{.total = 5, .id = "a"}, {.total = 9, .id = "b"}}));
  EXPECT_FALSE(updateScoreOrder(store, {{.total = 12, .id = "b"}, {.total = 8, .id = "a"}}));
  EXPECT_TRUE(updateScoreOrder(store, {}));
  EXPECT_TRUE(updateScoreOrder(store, {{.total = 12, .id = "b"}, {.total = 12, .id = "a"}}));
}

// Answers within the call with whatever next holds, so a test chooses the coming adverts by
// changing that field.
struct Posters : BillboardSource {
  void getAd(const std::function<void(std::optional<BillboardAdRecord>)>& callback) override {
    callback(next);
  }
  BillboardAdRecord next{.filename = "old.png", .clickUrl = "https://example.org/"};
};

// Keeps the links it is asked to show, in order, and opens nothing.
struct PosterPopup : PubAdPopup {
  void show(const BillboardAdRecord& advert) override { opened.push_back(advert.clickUrl); }
  std::vector<std::string> opened;
};

TEST(AdvertPanels, AreRenewedInTurnAndOpenOnlySafeLinks) {
  // The stored rotation sends every billboard to the house adverts.
  GameDriver game(
      {.settings = Json::object({{"pubAdMaxTime", 40}}),
       .documents = {
           {"billboardAdHandler_v2.json",
            R"({"Ondrela": {"default": {"google": {"providerList": [["vantoro"]]}}}})"}}});
  loadSavedGame(game, {.seatsFilled = 12});
  Ads& ads = game.modules().ads;
  // Ads owns both objects and the references only borrow them. They are put in place before the
  // venue is up, so that its panels get their first posters from here.
  auto& posters = static_cast<Posters&>(*(ads.billboardVantoroAd = std::make_unique<Posters>()));
  auto& popup = static_cast<PosterPopup&>(*(ads.pubAdPopup = std::make_unique<PosterPopup>()));
  storePicture(game, "old.png", Directory::temporary);
  storePicture(game, "new.png", Directory::temporary);
  ASSERT_TRUE(waitForVenue(game));

  const auto& panels = venueScene(game).theatre.adverts.panels();
  const auto pictures = [&] {
    std::vector<std::string> names;
    for (const AdvertPanel& panel : panels) names.emplace_back(panel.imageObj->pictureName());
    return names;
  };
  posters.next = {.filename = "new.png", .clickUrl = "file:///etc/passwd"};
  // Four panels share the 40 of pubAdMaxTime, so one is due about every 10 seconds, here the last.
  game.run(10s);
  ASSERT_THAT(pictures(), testing::ElementsAre("old.png", "old.png", "old.png", "new.png"));

  // A name that leads out of its folder is refused, and the panel that was due keeps its old
  // picture.
  posters.next.filename = "../userData.png";
  game.run(10s);
  EXPECT_THAT(pictures(), testing::ElementsAre("old.png", "old.png", "old.png", "new.png"));

  // The first panel carries the https link and the last one the file link. Both are pressed, but
  // just the first may reach the popup.
  for (const AdvertPanel* panel : {&panels.front(), &panels.back()}) {
    panel->imageObj->firePress();
    game.run(300ms);
  }
  EXPECT_THAT(popup.opened, testing::ElementsAre("https://example.org/"));

  // A reload of the venue, as after every question, keeps the boards turning.
  game.modules().shell.reloadScene();
  posters.next.filename = "new.png";
  // Longer than a full round of 40 seconds, so every panel has had its turn since the reload.
  game.run(45s);
  EXPECT_THAT(pictures(), testing::Each("new.png"));
}

}  // namespace
}  // namespace vantoro
