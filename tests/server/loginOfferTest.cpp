/*
 * Exercises the log-in offer and the invitation inside a whole game: which buttons the popup has,
 * what they do, how it stands a turn of the screen, and what reaches the share sheet. The tests
 * build a ReadyGame, act through its server module and then read the popup's nodes, the alert, the
 * sounds and the fakes. Loopback servers play the hosts that the game contacts. Where the log-in
 * button is pressed, a counting client has first taken the place of the real one.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include "platform/files/files.hpp"
#include "platform/platform.hpp"
#include "server/server.hpp"
#include "server/social/inviteShare.hpp"
#include "shared/catalogue/edition.hpp"
#include "shared/catalogue/phrases.hpp"
#include "shared/state/showingGate.hpp"
#include "support/loopbackServer.hpp"
#include "support/savedGame.hpp"

namespace vantoro {
namespace {

using testing::HasSubstr;

/// Counts the social log-ins that are asked for.
struct CountedLogin : RemoteConnect {
  // Takes the same context, events, login and player as the game's own client, so it can stand in
  // that client's place.
  explicit CountedLogin(GameDriver& game)
      : RemoteConnect(game.context(), game.modules().server.events, game.modules().server.login,
                      game.player()) {}
  // Does not call the base, so no social log-in starts. The entry keeps whether a silent one was
  // asked for, and the length of the list is the number of requests.
  void logInToFacebook(bool silent) override { logins.push_back(silent); }

  std::vector<bool> logins;
};

TEST(LoginOffer, EachButtonClosesItAndOnlyTheLogInLogsIn) {
  struct Case {
    const char* name;
    const char* button;
    bool isOnline;
    bool isSocialPlayer;
    int logins;
    bool saysUnreachable;
    /// The closing plays the press sound, after the log-in button's own press feedback.
    int pressSounds;
  };
  // Declared outside the loop so that it outlives each pass's game.
  LoopbackServer socialHost;
  // Cancel makes one sound, that of the closing. The log-in button adds its own press and makes
  // two, even when no log-in follows because the host is out of reach or the player is a social
  // one already.
  for (const Case& c : {Case{"cancel", "cancel", true, false, 0, false, 1},
                        {"the log-in", "login", true, false, 1, false, 2},
                        {"the log-in, offline", "login", false, false, 0, true, 2},
                        {"the log-in of a social player", "login", true, true, 0, false, 2}}) {
    SCOPED_TRACE(c.name);
    // Being online hangs on the probe host: with the setting the game finds the loopback server,
    // and without it the log-in button ends in the unreachable message.
    const Json settings =
        c.isOnline
            ? Json::object({{"socialProbeHost", fmt::format("127.0.0.1:{}", socialHost.port())}})
            : Json::object();
    ReadyGame game({.seatsFilled = 12,
                    .logIn =
                        [&](LoginState& login) {
                          if (!c.isSocialPlayer) return;
                          login.account.hasLoggedIn = true;
                          login.account.userType = UserType::facebook;
                        }},
                   {.settings = settings});
    auto client = std::make_unique<CountedLogin>(game);
    // Taken before the move. The object stays where it is in memory and the module then owns it,
    // so the reference holds until the game ends or the client is replaced again.
    const CountedLogin& counted = *client;
    game.modules().server.remoteConnect = std::move(client);

    game.modules().server.loginPopup->show();
    game.run(1s);
    ASSERT_TRUE(game.shows("loginPopup"));
    EXPECT_TRUE(game.context().showing.unlockPopupExists());
    EXPECT_TRUE(game.shows("login"));
    // Drops what the opening played, so the count below covers the press and the closing alone.
    game.sounds.clear();
    game.tap(c.button);
    game.run(3s);
    EXPECT_EQ(game.timesPlayed("SFX_Menu_Select"), c.pressSounds);

    EXPECT_FALSE(game.find("loginPopup"));
    EXPECT_FALSE(game.modules().server.loginPopup->getIsShowing());
    EXPECT_EQ(counted.logins.size(), static_cast<std::size_t>(c.logins));
    // Compares two booleans, so the phrase must also be absent in the cases that do not expect it.
    EXPECT_EQ(game.alertText().find(game.context().phrases("fbUnreachable")) != std::string::npos,
              c.saysUnreachable);
  }
}

TEST(LoginOffer, WithoutTheSocialLogInOnlyCancelIsOffered) {
  // The phone and the television stand for the two orientations, and the log-in button has to be
  // missing in both.
  for (const bool isLandscape : {false, true}) {
    ReadyGame game({}, {.device = isLandscape ? "tv" : "phone",
                        .settings = Json::object({{"canUseFacebookSDK", false}})});
    game.modules().server.loginPopup->show();
    game.run(1s);
    ASSERT_TRUE(game.shows("cancel"));
    EXPECT_FALSE(game.find("login"));
    game.press("back");
    game.run(1s);
    EXPECT_FALSE(game.find("loginPopup")) << "The back key closes it.";
  }
}

TEST(LoginOffer, ATurnWhileItSlidesInRebuildsItInPlaceWithItsDimComplete) {
  ReadyGame game({.seatsFilled = 12});
  game.modules().server.loginPopup->show();
  // Stops partway through the slide, which the other tests let finish by running for a second.
  game.run(100ms);
  // Forgets the sound of the first slide, so the zero below shows that the rebuilt popup did not
  // play it again.
  game.sounds.clear();
  game.turn();

  ASSERT_TRUE(game.shows("cancel"));
  // Read straight after the turn with no time run in between. If the place is the same a second
  // later, the popup was at rest from the start.
  const Vec2 placed = game.find("cancel")->localToContent();
  EXPECT_DOUBLE_EQ(game.find("backdrop")->alpha, 0.5);
  game.run(1s);
  EXPECT_EQ(game.find("cancel")->localToContent(), placed) << "It does not slide in again";
  EXPECT_EQ(game.timesPlayed("SFX_Menu_Slide"), 0);
  EXPECT_TRUE(game.modules().server.loginPopup->getIsShowing());
}

TEST(Invite, GoesToTheShareSheetWithTheEditionsPictureOnceItHasCome) {
  for (const char* device : {"tablet", "phone"}) {
    SCOPED_TRACE(device);
    const bool isAndroid = std::string_view(device) == "phone";
    LoopbackServer store;
    ReadyGame game({}, {.device = isAndroid ? "phone" : "iphone",
                        .settings = Json::object({{"s3Path", store.url("/")},
                                                  {"inviteLink", "https://example.com/get"}})});
    store.serve("/invite/Ondrela/inviteShare.png",
                *game.context().platform.files.read("images/flag_en.png", Directory::resources));
    // A reference to the fake's own list, so it also shows the shares that are made further down.
    const std::vector<ShareItems>& shared = game.fakes.shareSheet.shared;

    // Sharing does not wait for the download: this first call goes out with the picture packed in
    // the resources. After the two seconds the edition's own picture lies in the documents
    // directory, and the second call takes that one.
    game.modules().server.invite->share(Bounds{10, 20, 110, 120});
    game.run(2s);
    game.modules().server.invite->share(Bounds{10, 20, 110, 120});

    ASSERT_EQ(shared.size(), 2U);
    ASSERT_TRUE(shared[0].picture);
    EXPECT_EQ(shared[0].picture->name, "images/AllVantoro.png") << "The first waits for none.";
    EXPECT_EQ(shared[0].picture->directory, Directory::resources);
    EXPECT_EQ(shared[1].picture->name, "inviteShare.png");
    EXPECT_EQ(shared[1].picture->directory, Directory::documents);
    const std::string text = inviteText(game.context().unique);
    EXPECT_THAT(text, HasSubstr(game.context().unique.fullQuizName));
    EXPECT_THAT(text, HasSubstr("Google Play: " + game.context().unique.googleURL + "\n"));
    // Android gets the link inside the text and an empty link field. The iPhone gets it as a
    // separate item, along with the bounds that the share was started from.
    if (isAndroid) {
      EXPECT_EQ(shared[1].text, text + "https://example.com/get");
      EXPECT_EQ(shared[1].link, "");
    } else {
      EXPECT_EQ(shared[1].text, text);
      EXPECT_EQ(shared[1].link, "https://example.com/get");
      EXPECT_EQ(shared[1].origin, (Bounds{10, 20, 110, 120}));
    }
  }
}

TEST(Invite, WithoutAShareSheetSaysSo) {
  ReadyGame game;
  game.fakes.shareSheet.available = false;
  // The alert is expected from the call itself, with no time run before it is read.
  game.modules().server.invite->share({});
  EXPECT_THAT(game.alertText(), HasSubstr(game.context().phrases("errorRequest")));
}

}  // namespace
}  // namespace vantoro
