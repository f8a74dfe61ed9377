/*
 * Checks how the catalogue is put together from the built-in copy, a file stored by an earlier run
 * and a newer one from the content store, and tests the downloads and connectivity probes beside
 * it. An announced version goes through update, is fetched, and then has its pictures fetched;
 * after that the applied signal fires and the phrases change, while startUp keeps the catalogue
 * that the run began with until a restart reads the stored file. ContextDriver moves the context
 * on step by step, and LoopbackServer answers locally and records the requests.
 */
#include <gmock/gmock.h>

#include "platform/core/log.hpp"
#include "platform/display/pictureLibrary.hpp"
#include "platform/display/stage.hpp"
#include "platform/files/files.hpp"
#include "shared/catalogue/catList.hpp"
#include "shared/catalogue/downloads.hpp"
#include "shared/net/connectivity.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/widgets/view.hpp"
#include "support/charityStandIn.hpp"
#include "support/contextDriver.hpp"
#include "support/loopbackServer.hpp"
#include "support/realTime.hpp"

namespace vantoro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The name under which the catalogue is kept between runs. Tests put a document there before the
// context is built, and read it back to see whether a download replaced it.
constexpr const char* storedFile = "catListDownload.json";

// The doubled braces are fmt's escapes for single ones, and members goes in as it stands, so it
// must be valid JSON members without a trailing comma. Version "0.99" alone gives
// {"catalogVersionNumber": ["0.99", "en"], "adverts": []}.
std::string catalogueText(std::string_view version, std::string_view members = R"("adverts": [])") {
  return fmt::format(R"({{"catalogVersionNumber": ["{}", "en"], {}}})", version, members);
}

// A whole picture from the game's own resources, so it passes the check that downloads make by
// decoding. Cut in half or altered, it serves as the bad body too.
std::string somePicture(const TestPlatform& test) {
  return test->files.read("images/flag_en.png", Directory::resources).value();
}

/// Each key with the signs in its text that a caller fills in, or with the length of its list.
std::map<std::string, std::string> outlineOf(const PhraseRecord& record) {
  // A text "Win # of # with @" becomes "2 #, 1 @" and a list of three becomes "3". Comparing
  // outlines thus finds a missing key, a lost sign or a short list without comparing the
  // translated words.
  std::map<std::string, std::string> outline;
  for (const auto& [key, text] : record.generalPhrases) {
    outline[key] =
        fmt::format("{} #, {} @", std::ranges::count(text, '#'), std::ranges::count(text, '@'));
  }
  for (const auto& [key, texts] : record.phraseLists) outline[key] = std::to_string(texts.size());
  return outline;
}

TEST(BuiltInCatalogue, EveryLanguageHasEveryPhraseAndName) {
  ContextDriver test;
  const Context& context = test.context();
  const Catalogue& catalogue = context.catList.builtIn();
  const auto english = outlineOf(catalogue.phrasesIn(Language::en));
  for (const Language language : allOf<Language>()) {
    SCOPED_TRACE(toText(language));
    EXPECT_THAT(outlineOf(catalogue.phrasesIn(language)), testing::ContainerEq(english));
    const EditionTexts& names = context.catList.ownEntry().in(language);
    EXPECT_EQ(names.blocks.size(), test.shippedBlocks());
    EXPECT_EQ(names.achievements.size(), context.config.totalAchievements);
  }
  EXPECT_EQ(context.catList.ownEntry().in(Language::en).blocks, context.unique.categories);
}

// The pages leave out an edition without pictures and say nothing.
TEST(BuiltInCatalogue, EveryEditionHasItsPicturesAndItsNumberOnTheServer) {
  ContextDriver test;
  const CatList& catList = test.context().catList;
  for (const EditionKey edition : allOf<EditionKey>()) {
    const CatalogueEntry* entry = catList.builtIn().entry(toText(edition));
    ASSERT_NE(entry, nullptr);
    // serverid is an index into servernames, so the number and the name must lead back to each
    // other.
    EXPECT_EQ(catList.builtIn().servernames[entry->serverid], toText(edition));
    for (const std::string& file : {entry->logtab.logo, entry->ticker.file, entry->scoretab.file}) {
      EXPECT_TRUE(catList.findPicture(file)) << file;
    }
  }
}

TEST(CatList, UsesAStoredCatalogueUnlessItIsOlderAsText) {
  // Versions are compared character by character with the built-in 1.01.28. "1.01.3" wins because
  // its sixth character, 3, is above 2, though 3 is less than 28 as a number; "1.01.27" loses at
  // the seventh, 7 against 8. A file without a version, or one that is not JSON, gives way to the
  // built-in catalogue.
  const std::pair<std::string, std::string> cases[] = {
      {catalogueText("1.01.3"), "1.01.3"},
      {catalogueText("1.01.27"), "1.01.28"},
      {catalogueText("0.99"), "1.01.28"},
      {R"({"rechargeTime": 5})", "1.01.28"},
      {"<html>", "1.01.28"},
  };
  for (const auto& [stored, version] : cases) {
    // A new driver for each case, since the stored file is read when the context starts.
    ContextDriver test({.documents = {{storedFile, stored}}});
    EXPECT_EQ(test.context().catList.startUp().catalogVersionNumber, version) << stored;
  }
}

TEST(CatList, MendsWhatIsWrongInAStoredCatalogueAndLeavesWhatIsAbsent) {
  // Every picture that a list names is fetched while it is missing: a hostile list of thousands
  // keeps no more than a few hundred.
  Json manyPictures = Json::array();
  for (int number = 0; number < 3000; ++number) {
    manyPictures.append(fmt::format("p{}.png", number % 1000));
  }
  const std::string members = R"("gameAssetdownloads": )" + manyPictures.dump() + R"(,
      "rechargeTime": 0, "gameorder": 7,
      "downloads": ["../userData.json", "scores.json", "a.png"],
      "advertReward": 2.5, "surveyReward": 1e9, "tvAdReward": "12",
      "All": {"en": {"generalPhrases": {"ok": "Righto", "no": {}}, "backToPlay": ["is back in "]},
              "fr": "oui"})";
  ContextDriver test({.documents = {{storedFile, catalogueText("2", members)}}});
  const Catalogue& catalogue = test.context().catList.startUp();
  // A recharge time of 0 is turned down for 72, and a gameorder that is not a list for one of ten
  // names. Of the downloads, the path that climbs out of the directory and the file that is no
  // picture are dropped.
  EXPECT_EQ(catalogue.rechargeTime, 72);
  EXPECT_EQ(catalogue.gameorder.size(), 10U);
  EXPECT_THAT(catalogue.downloads, ElementsAre("a.png"));
  ASSERT_EQ(catalogue.gameAssetdownloads.size(), 300U);
  // The 3000 entries name p0.png to p999.png three times over; the first 300 in order stay, so the
  // last is p299.png.
  EXPECT_EQ(catalogue.gameAssetdownloads.back(), "p299.png");
  EXPECT_FALSE(catalogue.admobReward);
  EXPECT_FALSE(catalogue.advertReward) << "only whole numbers";
  EXPECT_FALSE(catalogue.surveyReward) << "nor beyond any reward";
  // A whole number written as text is accepted, unlike the 2.5 and the 1e9 above.
  EXPECT_EQ(catalogue.tvAdReward, 12);
  EXPECT_THAT(catalogue.servernames, ElementsAre("Ondrela"));
  EXPECT_TRUE(test.context().catList.ownEntry().complete);
  // The stored list has one entry and is made up to two. Lists and phrases are mended one by one,
  // so a bad or absent one does not cost the good ones beside it.
  EXPECT_THAT(catalogue.phrasesIn(Language::en).backToPlay, ElementsAre("is back in ", "."));
  EXPECT_EQ(catalogue.phrasesIn(Language::en).wheelPrizes.size(), 8);

  Phrases& phrases = test.context().phrases;
  EXPECT_EQ(phrases("ok"), "Righto");
  // "no" was stored as an object, and so falls back to its own text, as the absent "yes" does;
  // "ok" keeps the stored one.
  EXPECT_EQ(phrases("no"), "No");
  EXPECT_EQ(phrases("yes"), "Yes");
  EXPECT_FALSE(phrases.find("tip1"));
  phrases.setLanguage(Language::fr);
  // The whole French record was stored as a text, so French keeps its built-in phrases.
  EXPECT_EQ(phrases.find("yes"), "Oui");

  // Comes before the lookup that misses on purpose. That lookup gives an empty text and one entry
  // in the log; the find for "tip1" above came up empty too, but is not counted.
  test.allowMissingContent();
  EXPECT_EQ(phrases("noSuchPhrase"), "");
  EXPECT_EQ(test->log.missing().size(), 1U);
}

TEST(CatList, TakesNoEditionNumberBeyondAnyEdition) {
  const std::string members =
      R"("adverts": [], "Ondrela": {"complete": true, "serverid": 2147483647})";
  ContextDriver test({.documents = {{storedFile, catalogueText("2", members)}}});
  test.context().catList.startUp();
  // The largest 32-bit number is far past the end of servernames, which this number indexes, so it
  // becomes 0.
  EXPECT_EQ(test.context().catList.ownEntry().serverid, 0);
}

TEST(CatList, FitsEditionsAndAdvertsToThePlatform) {
  struct Case {
    const char* device;
    bool isAmazon;
    bool isLive;
    std::vector<std::string> adverts;
  };
  // An Amazon build keeps a row for its Amazon link, whatever else it runs on.
  const Case cases[] = {
      {"tablet", false, true, {"all.png", "noApple.png"}},
      {"tablet", true, true, {"all.png", "noGoogle.png", "noApple.png"}},
      {"firetv", true, false, {"all.png", "noGoogle.png", "noApple.png"}},
      {"iphone", false, false, {"all.png", "noGoogle.png"}},
      {"iphone", true, false, {"all.png", "noGoogle.png", "noApple.png"}},
      {"winphone", false, false, {}},
      {"simulator", false, true, {"all.png", "noGoogle.png", "noApple.png"}},
  };
  const std::string stored = catalogueText(
      "2",
      R"("gameorder": ["Zimra"], "Zimra": {"platformLive": {"google": true, "amazon": true}})");
  for (const Case& each : cases) {
    ContextDriver test({.device = each.device,
                        .settings = Json::object({{"isAmazon", each.isAmazon}}),
                        .documents = {{storedFile, stored}}});
    CatList& catList = test.context().catList;
    // An empty link takes a row off the platform it belongs to, while a link that is not given
    // leaves the row on. On a plain tablet noGoogle.png goes and on a plain iPhone noApple.png
    // does; an Amazon build goes by the Amazon link and keeps all three.
    catList.updateAdverts({{.file = "all.png"},
                           {.file = "noGoogle.png", .googleLink = ""},
                           {.file = "noApple.png", .iOSLink = "", .amazonLink = "amzn://a"}});
    std::vector<std::string> kept;
    for (const AdvertRow& row : catList.startUp().adverts) kept.push_back(row.file);
    EXPECT_EQ(kept, each.adverts) << each.device;
    EXPECT_EQ(catList.startUp().entry("Zimra")->complete, each.isLive) << each.device;
  }
}

TEST(CatList, ThePictureEditionRenamesThePowerUpsInEveryCatalogue) {
  LoopbackServer server;
  ContextDriver test({.settings = Json::object({{"s3Path", server.url("/")}}),
                      .resources = testEdition("fenwarra")});
  Context& context = test.context();
  for (const Language language : allOf<Language>()) {
    const PhraseRecord& record = context.catList.startUp().phrasesIn(language);
    EXPECT_THAT(record.generalPhrases.at("hint2"), HasSubstr("Tell Me"));
    // The last of the eight wheel prizes.
    EXPECT_THAT(record.wheelPrizes[7], HasSubstr("50/50"));
  }

  // The content store's catalogue is the same for every edition.
  server.serve(
      "/catLists/1.03.json",
      catalogueText("1.03", R"("All": {"en": {"generalPhrases": {"hint1": "Try 'Hint, Hint'"}}})"));
  context.catList.update("path", "1.03");
  test.step(10);
  // The renaming reaches downloaded texts too: 'Hint, Hint' in the served phrase comes out as
  // '50/50'.
  EXPECT_EQ(context.phrases("hint1"), "Try '50/50'");
}

class ContentStore : public testing::Test {
protected:
  // The order of the members matters: the driver's settings need the server's address, and the
  // context comes from the driver. A reference cannot be bound again, so after a restart a test
  // asks test.context() afresh.
  LoopbackServer server;
  ContextDriver test{{.settings = Json::object({{"s3Path", server.url("/")}}),
                      .documents = {{storedFile, catalogueText("1.02")}}}};
  Context& context = test.context();
};

TEST_F(ContentStore, ANewCatalogueAppliesOnceItsPicturesAreInAndIsWholeAtTheNextStart) {
  // gone.png is not served, and the catalogue applies all the same: a picture that the server does
  // not have holds nothing up, unlike one lost on the way.
  server.serve("/catLists/1.03.json", catalogueText("1.03", R"(
      "rechargeTime": 30, "disableRatings": true, "downloads": ["a b.png", "gone.png"],
      "All": {"en": {"generalPhrases": {"ok": "Righto"}}})"));
  server.serve("/catLists/downloads/a b.png", somePicture(test));
  // The first column is a directory below /cross_pr and the second a file name. The row that
  // climbs to userData.json must be skipped, and the repeated one fetched once.
  server.serve("/adHandler/tradedCatalogAds.json",
               R"({"Ondrela": [["x/", "ad.png", 768, 182], ["x/", "../userData.json"],
                               ["x/", "ad.png", 768, 182]]})");
  server.serve("/cross_pr/x/ad.png", somePicture(test));
  std::vector<double> rechargeTimes;
  test.scope().listen(context.catList.applied, [&](const Catalogue& catalogue) {
    // Looked at inside the listener, because the picture must be on disk by the time the signal
    // fires, not merely by the end of the test.
    EXPECT_TRUE(test->files.exists("a b.png"));
    rechargeTimes.push_back(catalogue.rechargeTime.value());
  });

  // None of these three may send a request: the first version is older than the stored 1.02, the
  // second comes without a path, and the third would climb out of the catalogue's directory.
  context.catList.update("path", "1.01.27");
  context.catList.update(std::nullopt, "1.03");
  context.catList.update("path", "2/../x");
  test.step(3);
  EXPECT_TRUE(server.requests().empty());

  context.catList.update("path", "1.03");
  test.step(10);
  EXPECT_THAT(rechargeTimes, ElementsAre(30));
  EXPECT_EQ(context.phrases("ok"), "Righto");
  EXPECT_TRUE(context.catList.disableRatings());
  EXPECT_TRUE(test->files.exists("ad.png", Directory::temporary));
  // Once, though it is both the catalogue's row and the traded list's, and the rows repeat it.
  EXPECT_EQ(server.requests("/cross_pr/x/ad.png").size(), 1U);
  EXPECT_THAT(server.requests("/catLists/1.03.json").at(0).query, testing::StartsWith("r="));
  // The phrases have changed already, but the start-up catalogue stays as it was; the new one
  // takes its place at the restart below.
  EXPECT_EQ(context.catList.startUp().catalogVersionNumber, "1.02");

  test.restart();
  EXPECT_EQ(test.context().catList.startUp().catalogVersionNumber, "1.03");
}

// The catalogue of the start and the one that the server announces name the same pictures: each is
// asked for once, and the newer catalogue waits for the one still on its way.
TEST(CataloguePictures, AreAskedForOnceARunHoweverManyCataloguesNameThem) {
  const std::string pictures = R"("downloads": ["slow.png", "gone.png"])";
  LoopbackServer server;
  server.serve("/catLists/downloads/slow.png",
               {.body = CharityStandIn::badgePicture(8), .fault = ServedReply::Fault::held});
  server.serve("/catLists/1.03.json",
               catalogueText("1.03", std::string(pictures) + R"(, "rechargeTime": 30)"));
  ContextDriver test{{.settings = Json::object({{"s3Path", server.url("/")}}),
                      .documents = {{storedFile, catalogueText("1.02", pictures)}}}};
  Context& context = test.context();
  std::vector<double> rechargeTimes;
  test.scope().listen(context.catList.applied, [&](const Catalogue& catalogue) {
    rechargeTimes.push_back(catalogue.rechargeTime.value_or(0));
  });
  test.networkPatience = 20ms;
  // Lets the stored catalogue's pictures be asked for before the newer catalogue, which names the
  // same two, is announced.
  test.step(5);

  context.catList.update("path", "1.03");
  // The traded list is asked for once the catalogue has come.
  ASSERT_TRUE(runUntilInRealTime(
      test, [&] { return !server.requests("/adHandler/tradedCatalogAds.json").empty(); }, 5s));
  EXPECT_TRUE(rechargeTimes.empty()) << "The picture on its way is still awaited.";
  server.releaseHeld();
  // Its answer comes over a real connection, in real time.
  ASSERT_TRUE(runUntilInRealTime(
      test, [&] { return !rechargeTimes.empty(); }, 5s));
  test.step(5);
  // A single entry: the newer catalogue applied once, and the stored one brought no signal of its
  // own.
  EXPECT_THAT(rechargeTimes, ElementsAre(30));
  for (const char* picture : {"/catLists/downloads/slow.png", "/catLists/downloads/gone.png"}) {
    EXPECT_EQ(server.requests(picture).size(), 1U) << picture;
  }
}

TEST_F(ContentStore, APictureLostOnTheWayHoldsBackOnlyTheCatalogueThatNeedsIt) {
  server.serve("/catLists/1.03.json", catalogueText("1.03", R"(
      "downloads": ["cut.png"], "All": {"en": {"generalPhrases": {"ok": "Righto"}}})"));
  // The connection breaks during the reply, so there is no answer at all, which is not the same as
  // being told that the picture is missing.
  server.serve("/catLists/downloads/cut.png", {.fault = ServedReply::Fault::cutOff});
  server.serve("/catLists/1.04.json", catalogueText("1.04", R"(
      "All": {"en": {"generalPhrases": {"ok": "Cheers"}}})"));
  int applies = 0;
  test.scope().listen(context.catList.applied, [&](const Catalogue&) { ++applies; });
  const std::string ok = context.phrases("ok");

  context.catList.update("path", "1.03");
  test.step(10);
  EXPECT_EQ(applies, 0);
  EXPECT_EQ(context.phrases("ok"), ok);

  // A catalogue with nothing to fetch does not wait for the lost picture.
  context.catList.update("path", "1.04");
  test.step(10);
  EXPECT_EQ(applies, 1);
  EXPECT_EQ(context.phrases("ok"), "Cheers");

  // A later catalogue that names it asks for it again, and it lands; the wait it held up still
  // lasts until the next start.
  server.serve("/catLists/downloads/cut.png", somePicture(test));
  context.catList.update("path", "1.03");
  test.step(10);
  // A picture lost on the way may be asked for again in the same run. 1.03 is also older than the
  // 1.04 applied above, and its picture is fetched nonetheless.
  EXPECT_EQ(server.requests("/catLists/downloads/cut.png").size(), 2U);
  EXPECT_TRUE(test->files.exists("cut.png"));
  EXPECT_EQ(applies, 1);
}

// Any answer to the catalogue's request is its arrival and leads on to the traded adverts, even one
// that is not kept; one that the network loses leads nowhere.
TEST_F(ContentStore, OnlyAnAnsweredCatalogueLeadsOnToTheTradedAdverts) {
  const struct {
    ServedReply reply;
    bool asksForTradedAdverts;
  } cases[] = {
      {{.status = 404}, true},
      {{.body = "not a catalogue"}, true},
      {{.body = catalogueText("1.03"), .fault = ServedReply::Fault::cutOff}, false},
  };
  const auto tradedRequests = [&] { return server.requests("/adHandler/tradedCatalogAds.json"); };
  for (const auto& each : cases) {
    server.serve("/catLists/1.03.json", each.reply);
    // The server keeps its record across the cases, so the difference is what counts. None of the
    // replies is kept as a catalogue, which lets the same version be announced each time.
    const std::size_t before = tradedRequests().size();
    context.catList.update("path", "1.03");
    test.step(5);
    EXPECT_EQ(tradedRequests().size() - before, each.asksForTradedAdverts ? 1U : 0U)
        << each.reply.status << " " << each.reply.body;
  }
}

TEST_F(ContentStore, NoBadReplyReplacesAGoodFile) {
  const std::string picture = somePicture(test);
  ASSERT_TRUE(test->files.write("good.png", picture));
  // The chunk after the header claims two gigabytes.
  std::string overlong = picture;
  // A PNG begins with 8 signature bytes and a header chunk of 25, so byte 33 starts the next
  // chunk's length, four bytes with the highest first. A decoder that believed it would try to
  // reserve all that memory.
  overlong.replace(33, 4, "\x7f\xff\xff\xff");
  const ServedReply replies[] = {
      {.status = 404, .body = catalogueText("1.03")},
      {.body = "<html>Please log in</html>"},
      {.body = picture.substr(0, picture.size() / 2)},
      {.body = overlong},
      {.body = catalogueText("1.03"), .fault = ServedReply::Fault::cutOff},
  };
  for (const ServedReply& reply : replies) {
    // One reply for every path, so the catalogue and the picture are both given it in the same
    // round.
    server.serve("/*", reply);
    std::optional<bool> isSaved;
    context.catList.update("path", "1.03");
    context.downloads.fetchPicture(test.scope(), {server.url("/good.png"), "good.png"},
                                   [&](bool result) { isSaved = result; });
    test.step(5);
    // An optional without a value is not equal to false, so this also fails if the callback did
    // not come.
    EXPECT_EQ(isSaved, false);
    EXPECT_EQ(test->files.read("good.png"), picture);
    EXPECT_EQ(test->files.read(storedFile), catalogueText("1.02"));
  }
}

// A picture fetched to be shown is decoded once, by the download's check: the stage shows what that
// decoded, and a body that is no whole picture brings nothing.
TEST_F(ContentStore, APictureFetchedToShowIsDecodedOnceOnItsWay) {
  const std::string picture = somePicture(test);
  server.serve("/cover.png", picture);
  server.serve("/cut.png", picture.substr(0, picture.size() / 2));
  std::map<std::string, std::shared_ptr<const PictureAhead>> given;
  for (const std::string name : {"cover.png", "cut.png"}) {
    // The callback runs during the later step, when the loop's name is gone, so it holds a copy of
    // it; the map outlives the step and is held by reference.
    context.downloads.fetchPictureToShow(test.scope(),
                                         {server.url("/" + name), name, Directory::temporary},
                                         [&given, name](std::shared_ptr<const PictureAhead> ahead) {
                                           given[name] = std::move(ahead);
                                         });
  }
  test.step(5);
  // Must come before the lookups below, since operator[] would add an empty entry for a name that
  // was not given and hide a callback that did not come.
  ASSERT_EQ(given.size(), 2U);
  EXPECT_FALSE(given["cut.png"]);
  EXPECT_FALSE(test->files.exists("cut.png", Directory::temporary));
  const std::shared_ptr<const PictureAhead>& ahead = given["cover.png"];
  ASSERT_TRUE(ahead && ahead->isDecoded());
  const auto shown =
      context.stage.root().add<Image>({.file = "cover.png", .directory = Directory::temporary});
  ASSERT_TRUE(shown->isLoaded());
  EXPECT_EQ(shown->region()->texture, ahead->texture()) << "Not decoded again.";
}

TEST_F(ContentStore, RefusesUnsafeNamesAndAddresses) {
  Downloads& downloads = context.downloads;
  // Any request that did go out would be answered and recorded, so the empty record shows that the
  // names were refused before anything was sent.
  server.serve("/*", "[1]");
  downloads.fetchJson(test.scope(), {server.url("/a"), "userData.json"});
  downloads.fetchJson(test.scope(), {server.url("/a"), "savePassPhrase.txt"});
  downloads.fetchPicture(test.scope(), {server.url("/a"), "../a.png"});
  test.step(3);
  EXPECT_TRUE(server.requests().empty());

  // The slashes stay as separators, while ? and # are escaped; left as they are, they would start
  // a query or a fragment and cut the file name short.
  EXPECT_EQ(downloads.contentUrl("/a/b?c#.png"), server.url("/a/b%3Fc%23.png"));
  EXPECT_EQ(downloads.contentUrl("/a/../b.png"), "");
  EXPECT_TRUE(downloads.isAllowed("https://store.invalid/a"));
  // The second address starts with the loopback's digits but names another host, so comparing only
  // the beginning would let it through.
  for (const char* url : {"http://store.invalid/a", "http://127.0.0.1.invalid/", "file:///a", ""}) {
    EXPECT_FALSE(downloads.isAllowed(url)) << url;
  }
}

TEST(Connectivity, ProbesInTheBackgroundAndUsesTheFallbacksOnlyOnce) {
  const LoopbackServer server;
  const std::string open = fmt::format("127.0.0.1:{}", server.port());
  const std::string closed = fmt::format("127.0.0.1:{}", LoopbackServer::closedPort());
  ContextDriver test(
      {.settings = Json::object({{"probeHost", open},
                                 {"socialProbeHost", closed},
                                 {"fallbackProbeHosts", Json::array({closed, open})}})});
  const auto probe = [&](Connectivity::Host host) {
    std::optional<bool> answer;
    test.context().connectivity.hasInternet(test.scope(), host, [&](bool is) { answer = is; });
    // The answer may not come within the call: the probe runs in the background and reports during
    // a later step.
    EXPECT_FALSE(answer.has_value());
    EXPECT_TRUE(test.runUntil([&] { return answer.has_value(); }));
    return answer.value_or(false);
  };
  // The social host's port is closed, so the fallbacks are tried in turn, the closed one and then
  // the open one, which answers. The second probe finds them used up and fails, while the
  // resolver's own host is open and needs none.
  EXPECT_TRUE(probe(Connectivity::Host::social));
  EXPECT_FALSE(probe(Connectivity::Host::social));
  EXPECT_TRUE(probe(Connectivity::Host::resolver));

  test.options.settings.set("shouldTurnOffNetwork", true);
  // Settings are taken up at a start, so a change to the options needs a restart to count.
  test.restart();
  EXPECT_FALSE(probe(Connectivity::Host::resolver));
  EXPECT_FALSE(test.context().connectivity.hasInternet());

  test.options.settings = {};
  test.restart();
  // With no hosts in the settings the probe fails, yet the plain question below still answers yes;
  // it takes the setting that turns the network off to make that one say no.
  EXPECT_FALSE(probe(Connectivity::Host::resolver));
  EXPECT_TRUE(test.context().connectivity.hasInternet());
}

}  // namespace
}  // namespace vantoro
