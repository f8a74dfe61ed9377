/*
 * Checks how saved documents pass between Json values and files: enciphering, the choice of key,
 * seeding from resources, skipped writes and the setting aside of unreadable saves. Each test
 * builds a TestPlatform, gives it to one or more JsonHandler objects and compares what loadFile
 * returns with the raw text in test->files. Where a test calls restart, it builds a new handler
 * afterwards, so nothing the old one remembered can stand in for what was stored.
 */
#include "shared/storage/jsonHandler.hpp"

#include <gmock/gmock.h>

#include <unistd.h>

#include <filesystem>

#include "platform/crypto/crypto.hpp"
#include "platform/device/device.hpp"
#include "platform/files/files.hpp"
#include "shared/storage/cipher.hpp"
#include "support/testPlatform.hpp"

namespace vantoro {
namespace {

constexpr const char* scores = "scores.json";

Json someScores() {
  return Json::array({120, 12});
}

TEST(JsonHandler, EnciphersListedFilesInTheFormThatOpensslReads) {
  TestPlatform test({.settings = Json::object({{"savePassPhrase", "phrase"}})});
  JsonHandler store(*test);
  store.saveData(someScores(), scores);
  store.saveData(someScores(), "myscores.json");

  // printf '[120,12]' | openssl enc -aes-256-cbc -a -iv 0 -K <the MD5 text of "phrase", as hex>
  EXPECT_EQ(test->files.read(scores), "bAfRE0FgXZKbk6sHerbqAg==");
  // This name ends in "scores.json", so the check fails if listed files are matched by their
  // ending instead of the whole name.
  EXPECT_EQ(test->files.read("myscores.json"), "[120,12]");
  EXPECT_EQ(store.loadFile(scores), someScores());
  EXPECT_FALSE(aesEncrypt("text", ""));
}

TEST(JsonHandler, KeepsItsOwnPassPhraseAndNeedsNoneOnWindowsPhone) {
  for (const std::string device : {"tablet", "winphone"}) {
    TestPlatform test({.device = device});
    JsonHandler(*test).saveData(someScores(), scores);
    // The settings hold no pass phrase, so the second handler can read the tablet's save only if
    // the first left its key where a restart keeps it.
    test.restart();
    EXPECT_EQ(JsonHandler(*test).loadFile(scores), someScores());
    // The comparison is true only for plain text, so this demands plain text on winphone and
    // anything else on tablet.
    EXPECT_EQ(test->files.read(scores) == "[120,12]", device == "winphone");
  }
}

TEST(JsonHandler, ReadsTheLegacyKeyAndSavesUnderTheNewOne) {
  TestPlatform test({.settings = Json::object({{"legacySavePassPhrase", "old"}})});
  // The legacy key is the MD5 text of the old phrase followed by the device id. Writing the file
  // directly gives the handler a save it did not make.
  ASSERT_TRUE(
      test->files.write(scores, *aesEncrypt("[120,12]", crypto::md5Hex("old" + test->device.id))));
  JsonHandler store(*test);
  store.saveData(store.loadFile(scores), scores);

  // With the legacy phrase gone, only a save rewritten under the other key can still be read.
  test.options.settings = {};
  test.restart();
  EXPECT_EQ(JsonHandler(*test).loadFile(scores), someScores());
  EXPECT_FALSE(test->files.exists("scores.json.unreadable"));
}

TEST(JsonHandler, SeedsFromTheResourcesAndSkipsEmptyAndUnchangedDocuments) {
  TestPlatform test({.resources = {{scores, "[120,12]"}}});
  JsonHandler store(*test);
  EXPECT_EQ(store.loadFile("absent.json"), Json::array());
  EXPECT_EQ(store.loadFile(scores), someScores());
  // A missing file falls back to the plain text, so this fails both when no seed was copied and
  // when it was copied unenciphered.
  EXPECT_NE(test->files.read(scores).value_or("[120,12]"), "[120,12]");
  // Only the documents directory holds enciphered saves.
  EXPECT_EQ(store.loadFile(scores, Directory::resources), someScores());

  // Counting operations catches even a rewrite that would leave equal content.
  const int writes = test.fileOperationCount();
  store.saveData(someScores(), scores);
  store.saveData(Json::array(), scores);
  EXPECT_EQ(test.fileOperationCount(), writes);

  store.saveData(Json::object(), scores, JsonHandler::IfEmpty::write);
  EXPECT_TRUE(store.loadFile(scores).empty());
}

TEST(JsonHandler, ASaveThatChangedBehindItsBackIsReadAndWrittenAfresh) {
  TestPlatform test;
  JsonHandler store(*test);
  for (const std::string file : {scores, "myscores.json"}) {
    store.saveData(someScores(), file);
    ASSERT_TRUE(test->files.remove(file));
    store.saveData(someScores(), file);
    EXPECT_EQ(store.loadFile(file), someScores()) << file;

    // "[1]" is a valid document in the plain file but unreadable in the enciphered one, so the
    // shared check asks only that the old scores are not returned.
    ASSERT_TRUE(test->files.write(file, "[1]"));
    EXPECT_NE(store.loadFile(file), someScores()) << file;
    store.saveData(someScores(), file);
    EXPECT_EQ(store.loadFile(file), someScores()) << file;
  }
}

TEST(JsonHandler, LosesNoSaveThatItCannotReadOrReplace) {
  TestPlatform test({.documents = {{scores, "damaged"}, {"scores.json.unreadable", "older"}}});
  JsonHandler store(*test);
  EXPECT_TRUE(store.loadFile(scores).empty());

  test.limitFileOperations(0);
  EXPECT_FALSE(store.saveData(someScores(), scores));
  EXPECT_EQ(test->files.read(scores), "damaged");
  EXPECT_THAT(test.logLines, testing::Contains("scores.json could not be saved."));

  test.limitFileOperations(std::nullopt);
  EXPECT_TRUE(store.saveData(someScores(), scores));
  // The first name was already taken, so the damaged save gets a numbered one and the older copy
  // survives.
  EXPECT_EQ(test->files.read("scores.json.unreadable"), "older");
  EXPECT_EQ(test->files.read("scores.json.unreadable2"), "damaged");
}

TEST(JsonHandler, SetsAsideASaveThatCouldNotBeReadWhenLoadedThoughItCanBeNow) {
  if (::geteuid() == 0) GTEST_SKIP() << "The owner's permissions do not bind this user.";
  const std::string saved = *aesEncrypt("[120,12]", crypto::md5Hex("phrase"));
  TestPlatform test({.documents = {{scores, saved}, {"savePassPhrase.txt", "phrase"}}});
  const std::filesystem::path phrase = test->files.path("savePassPhrase.txt");

  // Shut for a moment, so the game plays on from defaults.
  std::filesystem::permissions(phrase, std::filesystem::perms::none);
  JsonHandler store(*test);
  EXPECT_TRUE(store.loadFile(scores).empty());

  std::filesystem::permissions(phrase, std::filesystem::perms::owner_read);
  // The phrase can be read by now, but this handler never saw the old scores. Writing over them
  // would lose them, so the file is first set aside unchanged.
  EXPECT_TRUE(store.saveData(Json::array({0, 0}), scores));
  EXPECT_EQ(test->files.read("scores.json.unreadable"), saved);
}

TEST(JsonHandler, SavesNothingUnderAKeyThatTheNextStartWouldLack) {
  TestPlatform test;
  // The limit holds while the handler is built, so a key made then could not be stored. The later
  // save must not depend on it, or the restart would make it unreadable.
  test.limitFileOperations(0);
  JsonHandler store(*test);
  test.limitFileOperations(std::nullopt);
  EXPECT_TRUE(store.saveData(someScores(), scores));
  test.restart();
  EXPECT_EQ(JsonHandler(*test).loadFile(scores), someScores());
}

}  // namespace
}  // namespace vantoro
