#include <gmock/gmock.h>

#include "platform/alerts/activityIndicator.hpp"
#include "platform/crypto/crypto.hpp"
#include "platform/device/device.hpp"
#include "platform/device/settings.hpp"
#include "platform/net/http.hpp"
#include "platform/platform.hpp"
#include "player/progress.hpp"
#include "server/client/envelope.hpp"
#include "server/client/serverRequests.hpp"
#include "server/game/promoCodes.hpp"
#include "server/server.hpp"
#include "shared/catalogue/catList.hpp"
#include "shared/catalogue/catalogue.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/state/loginState.hpp"
#include "support/contextDriver.hpp"
#include "support/gameServerStandIn.hpp"
#include "support/savedGame.hpp"

namespace vantoro {
namespace {

using Ending = ServerOutcome::Ending;
using Kind = GameServerFault::Kind;
using testing::Each;
using testing::Ge;
using testing::HasSubstr;
using testing::Le;
using testing::Not;

constexpr const char* key = "0123456789abcdef0123456789abcdef";

// Sixteen digits from 1 to 9: "1234567891234567" passes, while a zero anywhere or a fifteenth
// digit as the last one fails.
bool isMessageVector(std::string_view iv) {
  return iv.size() == 16 && iv.find_first_not_of("123456789") == std::string_view::npos;
}

/// A client on the shared services alone, with the stand-in as its server.
struct ServerClient : testing::Test {
  ServerClient() {
    // The package is echoed, so one request shows both what the server could open and what the
    // client could open of the reply.
    server.handle("postScore", [](const GameServerCall& call, GameServerData&) {
      return Json::object({{"got", call.package}});
    });
    server.handle("getUGC", [](const GameServerCall&, GameServerData&) {
      return Json::object({{"error", "Try again tomorrow"}});
    });
    // The id, salt and device must match those in checkIn(), since both sides work out the
    // player's key from them.
    server.seed(Json::parseOrNull(
        R"({"players": [{"id": "17", "salt": "pepper-and-salt", "devices": ["dev-1"]}]})"));
  }

  // Built at the first call, so a test can still change the driver before then. The install record
  // and the login state are read afresh for each request: checkIn() changes them after the first
  // send, and the next request has the new key.
  ServerRequests& requests() {
    if (!requests_) {
      const Context& context = driver.context();
      requests_.emplace(driver.context(), install,
                        readServerSettings(context.platform.settings, context.config,
                                           context.platform.device, context.catList.startUp()));
    }
    return *requests_;
  }

  // The busy argument names the flag of ServerBusy that is raised while the request is out. The
  // send itself must be accepted; how it ends is left to the caller to check.
  void send(ServerMethod method, Json fields = Json::object(),
            bool ServerBusy::*busy = &ServerBusy::isGettingScores) {
    EXPECT_TRUE(
        requests().send({.method = method, .fields = std::move(fields), .busy = busy},
                        [this](const ServerOutcome& outcome) { endings.push_back(outcome); }));
  }

  /// Runs until every request has ended, then a little longer, for anything that comes late.
  void settle() {
    // Ten seconds outlast the client's own timer of about seven, so a request whose answer is held
    // back settles as well.
    EXPECT_TRUE(driver.runUntil([&] { return requests().inFlight() == 0; }, 10s));
    driver.run(1s);
  }

  // Changes the state directly, without a request, so a test can place the check-in exactly
  // between two sends.
  void checkIn() {
    LoginState& login = driver.services().loginState();
    login.account = {
        .userID = "17", .authenticated = true, .salt = "pepper-and-salt", .device_count = "2"};
    install.deviceid = "dev-1";
  }

  GameServerStandIn server{key};
  ContextDriver driver{{.settings = server.settings()}};
  InstallRecord install;
  std::optional<ServerRequests> requests_;
  std::vector<ServerOutcome> endings;
};

TEST_F(ServerClient, AnEnvelopeGoesThereAndBackUnderEachRequestsOwnKey) {
  // The name has a letter outside ASCII and an ampersand, which would break the form or the text
  // if either were escaped wrongly.
  send(ServerMethod::postScore,
       Json::object({{"player_id", "17"}, {"token", false}, {"score", 12}, {"name", "Zoë & co"}}));
  // Checked in before the first reply has come back: the next request has the player's own key.
  checkIn();
  send(ServerMethod::postScore, Json::object({{"player_id", "17"}, {"score", 13}}));
  settle();

  // The two may come back in either order.
  ASSERT_EQ(endings.size(), 2U);
  // The scores, 12 and 13, serve as names for the two exchanges here and in the server's calls
  // below.
  std::map<int, Json> replies;
  for (const ServerOutcome& outcome : endings) {
    EXPECT_EQ(outcome.ending, Ending::answered);
    replies[outcome.reply["got"]["score"].intOr(0)] = outcome.reply["got"];
  }
  EXPECT_EQ(replies[12]["name"].stringOr(), "Zoë & co");
  EXPECT_TRUE(replies.contains(13));

  std::map<int, GameServerCall> calls;
  for (const GameServerCall& call : server.calls("postScore")) {
    calls[call.package["score"].intOr(0)] = call;
  }
  ASSERT_EQ(calls.size(), 2U);
  const GameServerCall& first = calls[12];
  EXPECT_EQ(first.key, key);
  EXPECT_EQ(first.clear.at("token"), "") << "A false clear field is sent empty.";
  // Of these only player_id was passed in; the client adds the others.
  for (const char* clear : {"method", "player_id", "oshelper", "devicenumber"}) {
    EXPECT_TRUE(first.clear.contains(clear)) << clear;
  }
  for (const char* packed : {"game", "response", "score", "name"}) {
    EXPECT_FALSE(first.clear.contains(packed)) << packed;
    EXPECT_TRUE(first.package.has(packed)) << packed;
  }
  EXPECT_EQ(first.package["game"].stringOr(), "Ondrela");
  // In a request the vector comes last, while a reply carries it in front.
  EXPECT_TRUE(first.raw.body.ends_with(first.iv)) << "The vector ends the form, unescaped.";
  EXPECT_TRUE(isMessageVector(first.iv));
  // The key comes from the device, the player, the device count and the salt, so both sides reach
  // the same one without sending it.
  EXPECT_EQ(calls[13].key, gameServerAccountKey("dev-1", "17", "2", "pepper-and-salt"));
  EXPECT_NE(calls[13].key, key);
  EXPECT_NE(calls[13].iv, first.iv);
}

TEST_F(ServerClient, EachFaultEndsTheRequestOnceWithNothingWritten) {
  // The number of sends is what reached the server, so a refused connection counts as none.
  struct Case {
    GameServerFault fault;
    Ending ending;
    std::size_t sends;
    bool endsBusyWheel;
    bool isRefused = false;
  };
  const int fileChanges = driver.fileOperationCount();
  ActivityIndicator& busyWheel = driver.context().platform.activityIndicator;
  // A connection closed without an answer is tried four times in all, while a 503 is an answer and
  // ends the request after one. A network error and a good answer put the busy wheel away; bad
  // data and a timeout leave it turning. The last row is merely slow, by 300 ms, and must end like
  // any good answer.
  for (const Case& c : {Case{{Kind::closeWithoutAnswer}, Ending::networkError, 4, true},
                        {{Kind::httpError, 503}, Ending::networkError, 1, true},
                        {{Kind::unknownDevice}, Ending::networkError, 1, true},
                        {{Kind::garbage}, Ending::badData, 1, false},
                        {{Kind::late}, Ending::timedOut, 1, false},
                        {{}, Ending::networkError, 0, true, true},
                        {{.delay = 300ms}, Ending::answered, 1, true}}) {
    SCOPED_TRACE(static_cast<int>(c.fault.kind));
    // The server's list grows through all the cases, so each one counts from here.
    const std::size_t before = server.calls().size();
    server.misbehave("postScore", c.fault);
    server.refuseConnections(c.isRefused);
    endings.clear();
    // Shown by hand, since what is tested is whether the ending hides it.
    busyWheel.setShown(true);
    send(ServerMethod::postScore);
    // Raised within send() itself, before the driver has run at all.
    EXPECT_TRUE(requests().busy().isGettingScores);
    settle();
    server.refuseConnections(false);

    ASSERT_EQ(endings.size(), 1U);
    EXPECT_EQ(endings[0].ending, c.ending);
    EXPECT_EQ(server.calls().size() - before, c.sends) << "Sent again only without any answer.";
    EXPECT_FALSE(requests().busy().isGettingScores);
    EXPECT_EQ(busyWheel.isShown(), !c.endsBusyWheel);
    // The answer held back is let go after the checks, so it was the timer that ended the request
    // and not the answer.
    server.releaseLate();
  }
  busyWheel.setShown(false);
  EXPECT_EQ(driver.fileOperationCount(), fileChanges);
}

// The refusal is a well-formed record with an error field. Its text becomes the message unchanged,
// and the wheel goes away as it does for a good answer.
TEST_F(ServerClient, ARefusalCarriesTheServersReason) {
  driver.context().platform.activityIndicator.setShown(true);
  send(ServerMethod::getUGC);
  settle();
  ASSERT_EQ(endings.size(), 1U);
  EXPECT_EQ(endings[0].ending, Ending::refused);
  EXPECT_EQ(endings[0].message, "Try again tomorrow");
  EXPECT_FALSE(driver.context().platform.activityIndicator.isShown());
}

TEST_F(ServerClient, AReplyAfterTheTimerHasNoEffect) {
  driver.networkPatience = 20ms;
  server.misbehave("postScore", {Kind::late});
  send(ServerMethod::postScore);
  // Without a callback the reply is not read, but the request still ends and frees its flag.
  ASSERT_TRUE(requests().send(
      {.method = ServerMethod::postScore, .busy = &ServerBusy::isGettingHistory}, {}));
  // The two runs enclose the timer: nothing has ended after 6.9 seconds, and everything has after
  // 7.1.
  driver.run(6900ms);
  EXPECT_TRUE(endings.empty());
  driver.run(200ms);
  ASSERT_EQ(endings.size(), 1U);
  EXPECT_EQ(endings[0].ending, Ending::timedOut);
  EXPECT_EQ(endings[0].message, "[RC] Connection Timed Out");
  EXPECT_FALSE(requests().busy().isGettingScores);
  EXPECT_FALSE(requests().busy().isGettingHistory);

  server.releaseLate();
  // The released answer has two seconds to arrive, and must not add a second ending to the request
  // that timed out.
  driver.run(2s);
  EXPECT_EQ(endings.size(), 1U);
  EXPECT_EQ(requests().inFlight(), 0);
}

TEST(ServerEnvelope, FollowsTheFormOfEachKindOfMethod) {
  const std::string iv = drawMessageIV();
  EXPECT_TRUE(isMessageVector(iv));
  std::string digits;
  // 200 draws of 16 digits make 3200, or about 356 for each of the nine digits. The floor of 250
  // is far enough below that for chance not to fail the test.
  for (int draw = 0; draw < 200; ++draw) digits += drawMessageIV();
  for (const char digit : std::string_view("123456789")) {
    EXPECT_THAT(std::ranges::count(digits, digit), Ge(250)) << digit;
  }

  const Json fields = Json::object(
      {{"name", "a b"}, {"params", Json::object({{"store", "google"}})}, {"flag", false}});
  const SealedRequest plain = sealRequest(formOf(ServerMethod::postStat), fields, key, iv);
  EXPECT_FALSE(plain.hasPackage);
  // This method goes in clear: fields in the order of their names, false as an empty value, a
  // record as escaped JSON with small hex digits, and an ampersand after the last field too.
  EXPECT_EQ(plain.body, "flag=&name=a%20b&params=%7b%22store%22%3a%22google%22%7d&");

  const SealedRequest sealed = sealRequest(formOf(ServerMethod::postScore), fields, key, iv);
  EXPECT_TRUE(sealed.hasPackage);
  EXPECT_TRUE(sealed.body.starts_with("package=")) << "Nothing of these goes in clear.";
  EXPECT_TRUE(sealed.body.ends_with(iv));

  // A device without the cipher sends the package as it is.
  const SealedRequest bare =
      sealRequest(formOf(ServerMethod::postScore), fields, key, iv, /*hasCipher=*/false);
  // The exact match also shows that no vector is added when nothing was enciphered with it.
  EXPECT_EQ(
      bare.body,
      "package=" +
          formEscape(Json::object({{"name", "a b"}, {"params", fields["params"]}, {"flag", false}})
                         .dump()));
}

TEST(ServerEnvelope, AReplyThatIsNoRecordUnderItsKeyIsBadData) {
  const std::string iv = "1234567891234567";
  // Builds a reply as the server does: the vector in clear, then the enciphered text in base64.
  const auto seal = [&](std::string_view json, std::string_view under) {
    return iv + crypto::base64Encode(crypto::aesEncrypt(json, under, iv));
  };
  const MethodForm& form = formOf(ServerMethod::postScore);
  EXPECT_EQ(openReply(form, seal(R"({"id": 4})", key), key)->dump(), R"({"id":4})");
  EXPECT_EQ(openReply(form, seal("[1, 2]", key), key)->size(), 2);
  // In turn: a record under another key, a bare number, broken JSON, a record that was not sealed,
  // a vector with nothing after it, and nothing at all. The list accepted above shows that the
  // rule is a record or a list, not just any JSON.
  for (const std::string& body : {seal(R"({"id": 4})", "ffffffffffffffffffffffffffffffff"),
                                  seal("7", key), seal("{broken", key), std::string(R"({"id": 4})"),
                                  std::string("1234567891234567"), std::string()}) {
    EXPECT_FALSE(openReply(form, body, key)) << body;
  }
  // The same text is refused for one method and taken for the other, so a reply must be opened
  // with the form of the method that asked for it.
  EXPECT_FALSE(openReply(formOf(ServerMethod::getAttributionTimes), "[]", key));
  EXPECT_TRUE(openReply(formOf(ServerMethod::getLatestVersionCatalog), "[]", key));
}

TEST(ServerEnvelope, SecretsNeverReachTheLog) {
  // The first secret appears escaped as t%2bk3n%3d and also as it is, and both must go. The empty
  // secret has to be skipped, because an empty text is found at every position.
  EXPECT_EQ(redact("token=t%2bk3n%3d&salt=s4lty&x=t+k3n=", {"t+k3n=", "s4lty", ""}),
            "token=[hidden]&salt=[hidden]&x=[hidden]");
}

struct ReplyCase {
  std::string reply;
  std::vector<std::string> secrets;  ///< None of these may be left in the shown text.
  std::vector<std::string> kept;     ///< All of these must be.
};

// Fields are hidden by their names, and the value goes whole whatever it is: the list under "keys"
// becomes the one text "[hidden]". A value hidden once is hidden elsewhere too, as 98765432 is
// inside the error text.
TEST(ServerEnvelope, ARepliesSecretsAreHiddenWhateverTheirShapeAndDepth) {
  const ReplyCase cases[] = {
      // The check-in answer that is refused for its device count.
      {R"({"id": "41", "salt": "pepper-ish", "device_count": [1]})",
       {"pepper-ish"},
       {R"("device_count":[1])", R"("id":"41")"}},
      // Deep in records and lists, under names of any casing and joining.
      {R"({"data": [{"user": {"access_token": "EAAtok3n", "Salt": "s4lty-deep"}}],
           "keys": ["k3y-one", "k3y-two"], "pictureSecretPassPhrase": "phr4se-x",
           "appToken": "app-t0ken", "token_hidden": "h1dden-t"})",
       {"EAAtok3n", "s4lty-deep", "k3y-one", "k3y-two", "phr4se-x", "app-t0ken", "h1dden-t"},
       {R"("user":{)", R"("keys":"[hidden]")"}},
      // Secrets that are numbers or records, and a secret repeated in a field of its own.
      {R"({"salt": 98765432, "token": {"value": "t0k3n-rec", "expires": 12345678},
           "error": "salt 98765432 does not fit"})",
       {"98765432", "t0k3n-rec", "12345678"},
       {"does not fit"}},
      // A name escaped in the text is still the name.
      {R"({"s\u0061lt": "esc4ped-salt"})", {"esc4ped-salt"}, {}},
      // Counts of the game's tokens are progress, not secrets.
      {R"({"data": {"2": [{"imageTokens": 7, "specialTokens": 3}]}})", {}, {R"("imageTokens":7)"}},
      // Text cut off or garbled is read as far as it goes.
      {R"({"id": "41", "salt": "cut-0ff-salt", "device_count": [1)",
       {"cut-0ff-salt"},
       {"device_count"}},
      {R"(garbage "token" : {"a": ["n3sted-t0k", "]"]}, "id": 4)", {"n3sted-t0k"}, {R"("id": 4)"}},
      {R"({"key": "unended-k3y)", {"unended-k3y"}, {}},
  };
  for (const ReplyCase& test : cases) {
    // Text that parses is written anew without spaces, and garbled text keeps its own, so the kept
    // parts read "id":"41" in one case and "id": 4 in another.
    const std::string shown = withoutSecrets(test.reply);
    for (const std::string& secret : test.secrets) {
      EXPECT_THAT(shown, Not(HasSubstr(secret))) << test.reply;
    }
    for (const std::string& kept : test.kept) EXPECT_THAT(shown, HasSubstr(kept)) << test.reply;
  }
  // A message that is not JSON and holds no secret comes back unchanged.
  EXPECT_EQ(withoutSecrets("[RC] Network error!"), "[RC] Network error!");
}

struct AddressCase {
  Json settings;
  Catalogue catalogue;
  std::string apiBase;  ///< Empty: no server.
  bool isDebug = false;
};

TEST(ServerSettings, AddressesGoOverHttpsUnlessTheSettingsAllowPlainHttp) {
  const Json loopback =
      Json::object({{"gameServer", "127.0.0.1:8080"}, {"defaultMessageKey", key}});
  const Json remote = Json::object({{"gameServer", "play.example.org"},
                                    {"defaultMessageKey", key},
                                    {"gameServerDomains", Json::array({"eu.example.org"})}});
  Json plainRemote = remote;
  plainRemote.set("allowPlainHttp", true);
  // A server without a usable key counts as no server, although its address is good.
  Json withoutKey = loopback;
  withoutKey.set("defaultMessageKey", "not a key");
  // The catalogue may ask for plain HTTP and may move the client to another domain or path. Of
  // these, only moved names a domain that the settings list, with a plain path; the three after it
  // each break one of those conditions.
  const Catalogue builtIn{.protocol = "http"};
  const Catalogue moved{.protocol = "http", .apiDomain = "eu.example.org", .apiPath = "api20"};
  const Catalogue elsewhere{.apiDomain = "evil.example.com"};
  const Catalogue withScheme{.apiDomain = "http://eu.example.org"};
  const Catalogue climbing{.apiPath = "../admin"};

  // Plain HTTP needs the catalogue to ask for it and the server to be on this machine or the
  // settings to allow it, so the loopback with an empty catalogue goes over https. A debug build
  // swaps the path for apiTest. A catalogue value that is refused falls back to the server of the
  // settings rather than leaving none.
  for (const AddressCase& c : {
           AddressCase{Json(), builtIn, ""},
           {withoutKey, builtIn, ""},
           {loopback, builtIn, "http://127.0.0.1:8080/api19/"},
           {loopback, builtIn, "http://127.0.0.1:8080/apiTest/", true},
           {loopback, {}, "https://127.0.0.1:8080/api19/"},
           {remote, builtIn, "https://play.example.org/api19/"},
           {plainRemote, builtIn, "http://play.example.org/api19/"},
           {remote, moved, "https://eu.example.org/api20/"},
           {plainRemote, moved, "http://eu.example.org/api20/"},
           {remote, elsewhere, "https://play.example.org/api19/"},
           {remote, withScheme, "https://play.example.org/api19/"},
           {remote, climbing, "https://play.example.org/api19/"},
       }) {
    const ServerSettings server = readServerSettings(
        Settings(c.settings), GameConfig{.isDebug = c.isDebug}, Device{}, c.catalogue);
    EXPECT_EQ(server.apiBase, c.apiBase) << c.settings.dump() << " " << c.apiBase;
    EXPECT_EQ(server.hasServer(), !c.apiBase.empty());
  }
}

TEST(ServerSettings, TestModeIsTheSimulatorsAndWindowsPhonesAndItsIdentityOnlyInDebugBuilds) {
  const Settings settings(Json::parseOrNull(R"({
    "testIdentity": {"socialID": "s1", "socialName": "Tess"}, "markerToken": "abcdefg",
    "developerDevice": {"id": "d3v", "identity": {"socialID": "s2", "socialName": "Dev"}}})"));
  const Device developer{.id = "d3v"};
  const auto read = [&](GameConfig config, const Device& device = {}) {
    return readServerSettings(settings, config, device, {});
  };
  // A debug build by itself is not in test mode, yet it does get the marker token.
  EXPECT_FALSE(read({.isDebug = true}).isTestMode);
  EXPECT_FALSE(read({.isDebug = true}).testIdentity);
  EXPECT_EQ(read({.isDebug = true}).markerToken, "abcdefg");
  EXPECT_TRUE(read({.OS = OperatingSystem::windowsPhone}).isTestMode);
  EXPECT_FALSE(read({.OS = OperatingSystem::windowsPhone}).hasCipher);
  EXPECT_FALSE(read({.isSimulator = true}).testIdentity);
  EXPECT_FALSE(read({.isSimulator = true}).markerToken);
  // The identity needs both the debug build and test mode. When the device's id is the
  // developer's, that identity goes before the common one.
  EXPECT_EQ(read({.isDebug = true, .isSimulator = true}).testIdentity->socialName, "Tess");
  EXPECT_EQ(read({.isDebug = true, .isSimulator = true}, developer).testIdentity->socialName,
            "Dev");
}

TEST(OfflineServerClient, OpensNoConnectionAndFailsEachCallerAtOnce) {
  // The player is fully logged in, so no call can fail merely because an account is missing. No
  // server is named in the options.
  ReadyGame game({.seatsFilled = 12, .logIn = [](LoginState& login) {
                    login.account = {.userID = "17",
                                     .userType = UserType::facebook,
                                     .hasLoggedIn = true,
                                     .authenticated = true,
                                     .salt = "pepper-and-salt",
                                     .device_count = "1"};
                    login.social.facebookToken = "social-token";
                  }});
  RemoteConnect& client = *game.modules().server.remoteConnect;
  const Http& http = game.context().platform.http;
  std::vector<bool> outcomes;
  const auto outcome = [&](bool succeeded) { outcomes.push_back(succeeded); };
  // Some callbacks get a bool and others an optional, and both are brought down to whether there
  // was an answer.
  const auto reply = [&](const auto& answer) { outcomes.push_back(answer.has_value()); };

  client.createPlayer(reply);
  client.updatePlayer(outcome, false);
  client.getFriendsHistory({}, outcome);
  client.getFriendsTime(3, false, reply);
  client.getBestScores("total", reply);
  client.updateFriends("fb9", reply);
  client.postScore(4, outcome);
  client.getLatestVersion(reply);
  client.getLatestVersionCatalog(reply);
  client.getPromotion([&](const PromoAnswer& answer) { reply(answer.rewardText); }, "CODE");
  client.getUGC(reply);
  // These five take no callback, so they count only towards the pending requests and the busy
  // flags.
  client.postTime({.score = 3});
  client.postStat({.name = "corrandelScores"});
  client.postPicPurchase("pic-3");
  client.checkPicsTokens();
  client.ping();
  EXPECT_EQ(http.pendingCount(), 0);
  // The game has not been run since the calls, so the callbacks came from within them. Each() also
  // accepts an empty list, which is why the count of eleven is checked as well.
  EXPECT_THAT(outcomes, Each(false));
  EXPECT_EQ(outcomes.size(), 11U) << "Each caller hears at once.";
  EXPECT_FALSE(client.busy().isGettingScores || client.busy().isCheckingPicsTokens);
}

TEST(FriendPictures, AreAskedForInTheSizeThatTheScreensWidthCanShow) {
  // The steps are at 1440 and 640, both inclusive: 1439.4 is not rounded up to the larger size,
  // and a width of zero gets the smallest.
  for (const auto& [width, size] : {std::pair{2560.0, 256},
                                    {1440.0, 256},
                                    {1439.4, 128},
                                    {640.0, 128},
                                    {639.0, 64},
                                    {0.0, 64}}) {
    EXPECT_EQ(friendPictureSizeFor(width), size) << width;
  }
}

TEST(LatestVersions, AreAskedOfTheServerAndABrokenAnswerIsNoAnswer) {
  GameServerStandIn server;
  // One step above the 2.00.09 that the game reports, so the start brings up the offer by itself.
  server.seed(Json::object({{"latestVersion", "2.00.10"}}));
  Json settings = server.settings();
  settings.set("autoFwdAddress", "https://example.org/get");
  ReadyGame game({}, {.settings = settings});
  ASSERT_TRUE(game.runUntil([&] { return !game.alertText().empty(); }, 5s));
  const auto calls = server.calls("getLatestVersionCatalog");
  ASSERT_FALSE(calls.empty());
  EXPECT_FALSE(calls.back().hasPackage);
  EXPECT_EQ(calls.back().clear.at("quizname"), "Ondrela");
  EXPECT_EQ(Json::parseOrNull(calls.back().clear.at("params"))["gameversion"].stringOr(),
            "2.00.09");
  game.answerAlert(1);

  server.misbehave("getLatestVersionCatalog", {Kind::wrongTypes});
  // Coming back from the background asks once more. The first offer was closed above, so an alert
  // now could come only from the broken answer.
  game.suspendFor(1s);
  game.run(2s);
  EXPECT_EQ(server.calls("getLatestVersionCatalog").size(), calls.size() + 1);
  EXPECT_EQ(game.alertText(), "") << "A version that is no text offers nothing.";
}

}  // namespace
}  // namespace vantoro
