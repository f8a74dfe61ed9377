#include "platform/files/files.hpp"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "platform/core/log.hpp"
#include "support/testPlatform.hpp"

namespace vantoro {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

TEST(Files, KeepsBytesPrivatelyAcrossARestartAndSkipsAnUnchangedWrite) {
  TestPlatform test;
  const std::string bytes("a\0\xff\n", 4);
  ASSERT_TRUE(test->files.write("deep/save.bin", bytes));
  ASSERT_TRUE(test->files.write("deep/save.bin", bytes));
  EXPECT_EQ(test.fileOperationCount(), 1);
  EXPECT_EQ(fs::status(test->files.path("deep/save.bin")).permissions(),
            fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_TRUE(test->files.rename("deep/save.bin", "b.bin"));
  ASSERT_TRUE(test->files.copy("b.bin", Directory::documents, "a.bin"));

  test.restart();
  EXPECT_EQ(test->files.read("a.bin"), bytes);
  EXPECT_THAT(test->files.list(), ElementsAre("a.bin", "b.bin"));
  EXPECT_TRUE(test->files.remove("a.bin"));
  EXPECT_EQ(test->files.read("a.bin"), std::nullopt);
  EXPECT_EQ(test->files.read("deep"), std::nullopt);
}

TEST(Files, AWriteThatFailsHalfWayLeavesTheOldFileAndNothingElse) {
  TestPlatform test({.documents = {{"save.json", "old"}}});
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit tight{100, usual.rlim_max};
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tight);
  const bool isWritten = test->files.write("save.json", std::string(1000, 'x'));
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, handler);

  EXPECT_FALSE(isWritten);
  EXPECT_EQ(test->files.read("save.json"), "old");
  EXPECT_EQ(std::distance(fs::directory_iterator(test->files.path("")), {}), 1);
  EXPECT_THAT(test.logLines, testing::Contains(testing::HasSubstr("save.json")));
}

int openDescriptors() {
  return static_cast<int>(std::distance(fs::directory_iterator("/proc/self/fd"), {}));
}

// As the game has them: each change is whole when the call returns, flushing lets go of the files
// that were replaced, and what is still to be synced at the end is done before the end.
TEST(Files, SyncedChangesStandAtOnceAndHoldNothingOpenOnceFlushed) {
  const TemporaryFolder root;
  Log log([](std::string_view) {});
  std::optional<Files> files(std::in_place, FileRoots{root.path(), root.path(), root.path()}, log,
                             Files::Durability::synced);
  const int descriptors = openDescriptors();
  for (int save = 0; save < 50; ++save) {
    const std::string bytes = std::to_string(save);
    ASSERT_TRUE(files->write("save.json", bytes));
    ASSERT_TRUE(files->write("deep/other.json", bytes));
    ASSERT_EQ(files->read("save.json"), bytes);
  }
  ASSERT_TRUE(files->rename("deep/other.json", "moved.json"));
  EXPECT_TRUE(files->remove("moved.json"));
  files->flush();
  EXPECT_EQ(openDescriptors(), descriptors);

  ASSERT_TRUE(files->write("save.json", "last"));
  files.reset();
  EXPECT_EQ(readDiskFile(root.path() / "save.json"), "last");
  EXPECT_THAT(std::vector(fs::directory_iterator(root.path()), {}), testing::SizeIs(2));
}

TEST(Files, NoNameLeavesItsDirectoryAndResourcesAreReadOnly) {
  TestPlatform test({.resources = {{"extra.txt", "shipped"}}, .documents = {{"secret", "x"}}});
  Files& files = test->files;
  for (const std::string& name : {std::string("../documents/secret"), files.path("secret").string(),
                                  std::string("a/../../documents/secret")}) {
    EXPECT_FALSE(files.read(name, Directory::temporary)) << name;
    EXPECT_FALSE(files.write(name, "y", Directory::temporary)) << name;
  }
  EXPECT_FALSE(files.write("extra.txt", "changed", Directory::resources));
  EXPECT_FALSE(files.remove("extra.txt", Directory::resources));
  EXPECT_EQ(files.read("extra.txt", Directory::resources), "shipped");
}

TEST(FileNames, OnlyPlainNamesPass) {
  for (const char* name : {"", ".", "..", ".hidden", "a/b", "a\\b", "c:d", "a\nb"}) {
    EXPECT_FALSE(isPlainFileName(name)) << name;
  }
  EXPECT_FALSE(isPlainFileName(std::string_view("a.png\0b", 7)));
  EXPECT_FALSE(isPlainFileName(std::string(300, 'a')));
  EXPECT_TRUE(isPlainPictureName("Café 2@2x.JPG"));
  EXPECT_FALSE(isPlainPictureName("userData.json"));
  EXPECT_FALSE(isPlainPictureName("../a.png"));
}

}  // namespace
}  // namespace vantoro
