/*
 * Checks how a list of advert sources is chosen and walked, from the bottom up. A draw picks one
 * list by thresholds and random numbers, a reader turns a JSON document and a place into the
 * config for that draw, and a rotation keeps a stored copy, renews it on update() and hands out
 * its sources one after another. Three results stay apart throughout: no sound document, a
 * document without the edition, and an edition without a usable list. The last cases check the
 * store names and fallbacks of each build.
 */
#include <gmock/gmock.h>

#include <map>

#include "ads/rotation/adRotation.hpp"
#include "ads/rotation/providerDraw.hpp"
#include "ads/rotation/rotationDocument.hpp"
#include "platform/core/random.hpp"
#include "platform/files/files.hpp"
#include "platform/json/json.hpp"
#include "support/contextDriver.hpp"
#include "support/loopbackServer.hpp"

namespace vantoro {
namespace {

using testing::ElementsAre;
using Sources = std::vector<std::string>;

// Names both the stored copy and the last part of its path on the server.
constexpr const char* billboardFile = "billboardAdHandler_v2.json";
// Each list holds one source of its own, so the first source of a result tells which list was
// drawn.
const Sources lists[] = {{"a"}, {"b"}, {"c"}, {"d"}};
const Sources fallback{"fallback"};

// Takes the first count lists; count may not exceed the four there are, as it marks the end of the
// range.
RotationConfig withLists(int count, std::vector<int> odds) {
  return {.hasEdition = true,
          .entry = ProviderLists{.providerList = {lists, lists + count}, .odds = std::move(odds)}};
}

// Each threshold meets a fresh number from 0 to 100, which takes the list if it is not above the
// threshold. With 33 that is 34 numbers of 101. The other 67 cases go on to the second list, which
// then has a chance of 67/101 times 34/101, and what remains falls to the last.
TEST(AdRotationDraw, TakesEachListAsOftenAsItsThresholdsSay) {
  struct Case {
    int lists;
    std::vector<int> odds;
    std::vector<double> chances;
  };
  const double rest = 67.0 / 101;
  const double after30 = 70.0 / 101;
  // The chances of each case add up to one. With a single list the only threshold is also the
  // last, so -50 still draws it, and so does having no threshold at all.
  const Case cases[] = {
      {3, {33, 33, 100}, {34.0 / 101, rest * 34 / 101, rest * rest}},
      {4,
       {30, 30, 30, 100},
       {31.0 / 101, after30 * 31 / 101, after30 * after30 * 31 / 101, after30 * after30 * after30}},
      // The last list is found by the number of thresholds and never compared: here it is never
      // drawn.
      {3, {80, 100, 0}, {81.0 / 101, 20.0 / 101, 0}},
      // A drawn number equal to the threshold takes the list; a negative one never does.
      {2, {0, 100}, {1.0 / 101, 100.0 / 101}},
      {2, {-1, 0}, {0, 1}},
      {1, {-50}, {1}},
      {1, {}, {1}},
  };
  // At a chance of one third, 40000 draws scatter by about 0.0024, so the tolerance of 0.01 leaves
  // ample room. The fixed seed makes each run the same.
  constexpr int draws = 40000;
  for (const Case& test : cases) {
    Random random(7);
    std::map<std::string, int> counts;
    const RotationConfig config = withLists(test.lists, test.odds);
    for (int draw = 0; draw < draws; ++draw) ++counts[drawProviders(config, fallback, random)[0]];
    for (std::size_t index = 0; index < test.chances.size(); ++index) {
      EXPECT_NEAR(counts[lists[index][0]] / double(draws), test.chances[index], 0.01)
          << "list " << index + 1 << " of odds " << testing::PrintToString(test.odds);
    }
  }
}

TEST(AdRotationDraw, FallsBackWithoutListsOrThresholdsOrTheListDrawn) {
  Random random(7);
  // Each lacks something the draw needs. Two lists without thresholds fall back, whereas a single
  // list without any is simply taken, as the table above shows.
  const RotationConfig cases[] = {
      {},
      {.hasEdition = true},
      withLists(0, {100}),
      withLists(2, {}),
      // No threshold takes a list, and there is no third list for the last one.
      withLists(2, {-1, -1, 50}),
  };
  for (const RotationConfig& config : cases) {
    EXPECT_EQ(drawProviders(config, fallback, random), fallback);
  }
}

TEST(AdRotationDocument, TheCountryDecidesAloneAndDefaultServesOnlyAnUnlistedCountry) {
  const RotationPlace place{.edition = "Ondrela", .country = "gb", .store = "google"};
  const auto entry = [](const char* name) {
    return ProviderLists{.providerList = {{name}}, .odds = {100}};
  };
  struct Case {
    const char* document;
    std::optional<RotationConfig> config;
  };
  // The first member of a result tells whether the edition was found, the second holds what was
  // found for the country and store. An array counts as a document without the edition, even with
  // the edition's name inside an element. The value 7 under Zimra does no harm, because other
  // editions are not checked.
  const Case cases[] = {
      {R"({"Ondrela": {"gb": {"google": {"providerList": [["own"]], "odds": [100]}},
                       "default": {"google": {"providerList": [["any"]], "odds": [100]}}}})",
       RotationConfig{true, entry("own")}},
      {R"({"Ondrela": {"us": {"google": {"providerList": [["us"]], "odds": [100]}},
                       "default": {"google": {"providerList": [["any"]], "odds": [100]}}}})",
       RotationConfig{true, entry("any")}},
      // A country node without the store's entry gives the fallback, whatever "default" holds.
      {R"({"Ondrela": {"gb": {"apple": {"providerList": [["own"]]}},
                       "default": {"google": {"providerList": [["any"]], "odds": [100]}}}})",
       RotationConfig{true, {}}},
      {R"({"Ondrela": {"gb": {"google": {"odds": [100]}}}})", RotationConfig{true, {}}},
      {R"({"Ondrela": {"us": {"google": {"providerList": [["us"]]}}}})", RotationConfig{true, {}}},
      {R"({"Zimra": {"default": {"google": {"providerList": [["theirs"]]}}}})", RotationConfig{}},
      {R"({"Zimra": 7})", RotationConfig{}},
      {"[]", RotationConfig{}},
      {R"([{"Ondrela": {}}])", RotationConfig{}},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(readRotation(Json::parseOrNull(test.document), place), test.config) << test.document;
  }
}

/// Each a sound document but for one value.
const char* const hostileDocuments[] = {
    R"("Ondrela")",
    R"({"Ondrela": {"default": {"google": {"providerList": "vantoro"}}}})",
    R"({"Ondrela": {"default": {"google": {"providerList": [["vantoro", 7]]}}}})",
    R"({"Ondrela": {"default": {"google": {"providerList": [{"1": "vantoro"}]}}}})",
    R"({"Ondrela": {"default": {"google": {"providerList": [["../userData"]]}}}})",
    R"({"Ondrela": {"default": {"google": {"providerList": [["a"], ["b"]], "odds": [1e300, 0]}}}})",
    R"({"Ondrela": {"default": {"google": {"providerList": [["a"], ["b"]], "odds": [50.5, 0]}}}})",
    R"({"Ondrela": {"default": {"google": {"providerList": [["a"], ["b"]], "odds": {"1": 50}}}}})",
    R"({"Ondrela": {"default": {"amazon": {"providerList": [[true]]}}}})",
    R"({"Ondrela": {"default": 12}})",
};

// One wrong value costs the whole document. That holds for stores not asked for as well: the place
// is google, but a bad amazon entry of the same edition is enough. Thresholds must be whole
// numbers of sensible size, and a source may not look like a path.
TEST(AdRotationDocument, AnythingOfTheWrongTypeOrOutOfReasonIsNoDocument) {
  const RotationPlace place{.edition = "Ondrela", .country = "gb", .store = "google"};
  for (const char* document : hostileDocuments) {
    EXPECT_EQ(readRotation(Json::parseOrNull(document), place), std::nullopt) << document;
  }
  // Forty lists, each sound in itself, so only their number can be the reason for refusing the
  // document.
  std::string manyLists = R"({"Ondrela": {"default": {"google": {"providerList": [)";
  for (int list = 0; list < 40; ++list) manyLists += list == 0 ? R"(["a"])" : R"(,["a"])";
  EXPECT_EQ(readRotation(Json::parseOrNull(manyLists + "]}}}}"), place), std::nullopt);
}

/// A rotation on a tablet in Britain, with a content store on this machine.
struct Rotations : testing::Test {
  // Must come before make() and stored(), as there is no context until then. A second call
  // replaces the context like a new start of the game, and rotations made before it are not to be
  // used afterwards.
  void start(std::map<std::string, std::string> documents = {}, Json settings = Json::object()) {
    settings.set("s3Path", store.url());
    driver.emplace(TestOptions{.settings = settings, .documents = std::move(documents)});
  }
  // The rotation is built directly in the caller's variable, so it need not be movable.
  AdRotation make(RotationKind kind) { return AdRotation(driver->context(), kind); }
  // A file that does not exist reads as empty text.
  std::string stored(std::string_view file = billboardFile) const {
    return (*driver)->files.read(file).value_or("");
  }

  LoopbackServer store;
  std::optional<ContextDriver> driver;
};

// One list without thresholds, so the draw is certain and the cases can name its result.
const char* const onlyHouseAdverts =
    R"({"Ondrela": {"default": {"google": {"providerList": [["vantoro", "traded"]]}}}})";

TEST_F(Rotations, WalkTheirListToItsEndAndThenGiveTheDefault) {
  start({{billboardFile, onlyHouseAdverts}});
  AdRotation billboards = make(RotationKind::billboards);
  EXPECT_EQ(billboards.getCurrent(), "vantoro");
  EXPECT_TRUE(billboards.canSetNext());
  EXPECT_EQ(billboards.setNext(), "traded");
  EXPECT_FALSE(billboards.canSetNext());
  // At the end of the list setNext() stays on the last source; only reset() goes back to the
  // start.
  EXPECT_EQ(billboards.setNext(), "traded");
  EXPECT_EQ(billboards.reset(), "vantoro");

  // Without a list at all, and with an empty one, each rotation names its default.
  AdRotation energy = make(RotationKind::energy);
  EXPECT_THAT(energy.currentList(), ElementsAre("ogury", "vungle", "adcolony", "chartboostvideo"));
  // The list is found and drawn but names no source. What comes is the default for billboards, not
  // the fallback list, and nothing follows it.
  start({{billboardFile, R"({"Ondrela": {"gb": {"google": {"providerList": [[]]}}}})"}});
  AdRotation empty = make(RotationKind::billboards);
  EXPECT_EQ(empty.getCurrent(), "vantoro");
  EXPECT_FALSE(empty.canSetNext());
}

TEST_F(Rotations, AStoredCopyThatDoesNotReadGivesTheBuiltInTable) {
  start({{billboardFile, "<html>Not found</html>"}});
  AdRotation billboards = make(RotationKind::billboards);
  std::map<std::string, int> sources;
  // Each reset() draws again, so a thousand of them show the odds of the built-in table. The map
  // is sorted by name, which fixes the order of the two pairs.
  for (int draw = 0; draw < 1000; ++draw) ++sources[billboards.reset()];
  EXPECT_THAT(sources, ElementsAre(testing::Pair("pubnative", testing::Gt(700)),
                                   testing::Pair("vantoro", testing::Gt(100))));
}

TEST_F(Rotations, ADownloadThatIsNotASoundDocumentChangesNothing) {
  // The body of the first reply is a sound document, so only its status speaks against it. The
  // broken documents of the reader's test are added below, to show that they are not stored
  // either.
  std::vector<ServedReply> replies{{.status = 500, .body = R"({"Ondrela": {}})"},
                                   {.body = "<html>Try again later</html>"},
                                   {.fault = ServedReply::Fault::cutOff}};
  for (const char* document : hostileDocuments) replies.push_back({.body = document});
  for (const ServedReply& reply : replies) {
    store.serve(std::string("/adHandler/") + billboardFile, reply);
    // Starts afresh with the good copy for each reply, so that one outcome cannot carry over into
    // the next.
    start({{billboardFile, onlyHouseAdverts}});
    // Keeps the wait for a broken reply short against the second that is run below.
    driver->networkPatience = 100ms;
    AdRotation billboards = make(RotationKind::billboards);
    billboards.update();
    driver->run(1s);
    EXPECT_EQ(stored(), onlyHouseAdverts) << reply.body;
    EXPECT_THAT(billboards.currentList(), ElementsAre("vantoro", "traded")) << reply.body;
  }
}

TEST_F(Rotations, ASoundDownloadWithoutTheEditionIsKeptForTheNextStartOnly) {
  const std::string otherEditions =
      R"({"Zimra": {"default": {"google": {"providerList": [["playmob"]]}}}})";
  store.serve(std::string("/adHandler/") + billboardFile, otherEditions);
  start({{billboardFile, onlyHouseAdverts}});
  AdRotation billboards = make(RotationKind::billboards);
  billboards.update();
  driver->run(1s);
  EXPECT_EQ(stored(), otherEditions);
  // The download is stored, but the running rotation keeps the list it has.
  EXPECT_THAT(billboards.currentList(), ElementsAre("vantoro", "traded"));
  // A new rotation reads the stored download, finds no entry for the edition and takes the
  // fallback list. This is not the built-in table, which is for copies that cannot be read.
  EXPECT_THAT(make(RotationKind::billboards).currentList(), ElementsAre("pubnative", "vantoro"));

  // With the edition, the next draw is from the download.
  store.serve(std::string("/adHandler/") + billboardFile,
              R"({"Ondrela": {"gb": {"google": {"providerList": [["playmob"]]}}}})");
  // Past the ten seconds for which billboards ask only once; without the jump this update would
  // send nothing.
  driver->jumpClock(11s);
  billboards.update();
  driver->run(1s);
  // The new list is in force without a call of reset().
  EXPECT_THAT(billboards.currentList(), ElementsAre("playmob"));
}

TEST_F(Rotations, BillboardsAskAtMostOnceInTenSecondsAndAdvertsAtEveryCall) {
  start();
  AdRotation billboards = make(RotationKind::billboards);
  AdRotation energy = make(RotationKind::energy);
  AdRotation adToken = make(RotationKind::adToken);
  // All three are asked at 0 and at 5 seconds, and billboards again at about 11. Billboards skip
  // the second call and so send two requests out of three calls; the other two kinds send one for
  // each call.
  for (int call = 0; call < 2; ++call) {
    billboards.update();
    energy.update();
    adToken.update();
    driver->run(5s);
  }
  driver->jumpClock(1s);
  billboards.update();
  driver->run(1s);
  EXPECT_EQ(store.requests(std::string("/adHandler/") + billboardFile).size(), 2U);
  EXPECT_EQ(store.requests("/adHandler/allAdHandlers_v2.json").size(), 2U);
  const auto tokenRequests = store.requests("/adHandler/adTokenAdHandler.json");
  // Must hold before the first request is looked at, as the list could be empty.
  ASSERT_EQ(tokenRequests.size(), 2U);
  EXPECT_EQ(tokenRequests[0].query, "") << "Only this one is not kept from caches.";
}

TEST_F(Rotations, DebugBuildsDrawSeatLockAndAdTokenAdvertsFromTheirOwnTables) {
  start({}, Json::object({{"isDebug", true}}));
  AdRotation lock = make(RotationKind::lock);
  lock.update();
  EXPECT_THAT(lock.currentList(), ElementsAre("ogury", "vungle", "adcolony", "chartboostvideo"));
  AdRotation adToken = make(RotationKind::adToken);
  adToken.update();
  EXPECT_THAT(adToken.currentList(), ElementsAre("ogury", "chartboost"));
  driver->run(1s);
  // Other requests may be there; what counts is that none asks for a rotation document.
  for (const ServedRequest& request : store.requests()) {
    EXPECT_FALSE(request.path.starts_with("/adHandler/")) << request.path;
  }
}

TEST(AdRotationBuilds, EachBuildHasItsShopAndItsFallback) {
  struct Case {
    const char* device;
    bool isAmazon;
    RotationKind kind;
    const char* store;
    Sources fallback;
  };
  using enum RotationKind;
  // The store depends on the kind as well as on the device: a television is androidtv for
  // billboards but google for energy, and the simulator is apple for billboards but google for
  // energy. The simulator's energy list is nevertheless shorter than that of the other google
  // builds.
  const Case cases[] = {
      {"tablet", false, energy, "google", {"ogury", "vungle", "adcolony", "chartboostvideo"}},
      {"tablet", false, adToken, "google", {"ogury", "chartboost"}},
      {"tablet", false, billboards, "google", {"pubnative", "vantoro"}},
      {"tablet", true, lock, "amazon", {"adcolony", "chartboostvideo"}},
      {"tablet", true, adToken, "amazon", {"chartboost"}},
      {"tablet", true, billboards, "amazon", {"vantoro"}},
      {"firetv", true, billboards, "firetv", {"vantoro"}},
      {"tv", false, billboards, "androidtv", {"pubnative", "vantoro"}},
      {"tv", false, energy, "google", {"ogury", "vungle", "adcolony", "chartboostvideo"}},
      {"ipad", false, energy, "apple", {"vungle", "adcolony", "chartboostvideo"}},
      {"ipad", false, adToken, "apple", {"chartboost"}},
      {"simulator", false, energy, "google", {"vungle", "adcolony", "chartboostvideo"}},
      {"simulator", false, billboards, "apple", {"pubnative", "vantoro"}},
  };
  for (const Case& test : cases) {
    // The device is fixed when a context is built, so each case needs its own.
    ContextDriver driver(
        {.device = test.device, .settings = Json::object({{"isAmazon", test.isAmazon}})});
    const Context& context = driver.context();
    EXPECT_EQ(rotationPlace(test.kind, context).store, test.store) << test.device;
    EXPECT_EQ(fallbackSources(test.kind, context), test.fallback) << test.device;
  }
}

TEST(AdRotationBuilds, TheTelevisionMakersBuildAlwaysAsksThePartner) {
  // The stored list can only be drawn one way and begins with vantoro, so the other source can
  // only come from the build's setting.
  ContextDriver driver({.device = "tv",
                        .settings = Json::object({{"isNorvelt", true}}),
                        .documents = {{billboardFile, onlyHouseAdverts}}});
  BillboardRotation billboards(driver.context());
  EXPECT_EQ(billboards.getCurrent(), BillboardSourceKey::pubnative);
}

}  // namespace
}  // namespace vantoro
