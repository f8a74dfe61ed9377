/*
 * Exercises file storage against real folders: names and permissions, writes that fail halfway,
 * synced changes, and writes queued to another thread. The tests look at it from two sides,
 * through its own reads, which show a queued write at once, and through the disk, which shows it
 * only when it has landed. Some use the whole test platform, others build the storage directly to
 * choose its durability and hold back its operations.
 */
#include "platform/files/files.hpp"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <future>

#include "platform/core/log.hpp"
#include "support/testPlatform.hpp"

namespace vantoro {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

TEST(Files, KeepsBytesPrivatelyAcrossARestartAndSkipsAnUnchangedWrite) {
  TestPlatform test;
  // The explicit length keeps what follows the NUL, where a plain C string would end.
  const std::string bytes("a\0\xff\n", 4);
  ASSERT_TRUE(test->files.write("deep/save.bin", bytes));
  // The same bytes again cost no second file operation.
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
  // A folder left by the first write is not a readable file.
  EXPECT_EQ(test->files.read("deep"), std::nullopt);
}

TEST(Files, AWriteThatFailsHalfWayLeavesTheOldFileAndNothingElse) {
  TestPlatform test({.documents = {{"save.json", "old"}}});
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // Only the soft limit drops, to 100 bytes, since a process without privileges could not raise
  // the hard one again.
  const rlimit tight{100, usual.rlim_max};
  // Going over the limit raises this signal, which by default ends the process; ignored, it lets
  // the write fail with an error instead.
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tight);
  const bool isWritten = test->files.write("save.json", std::string(1000, 'x'));
  // Restored before the expectations, so that a failing one can still write its report.
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, handler);

  EXPECT_FALSE(isWritten);
  EXPECT_EQ(test->files.read("save.json"), "old");
  // A single entry means no partly written file was left beside the old one.
  EXPECT_EQ(std::distance(fs::directory_iterator(test->files.path("")), {}), 1);
  EXPECT_THAT(test.logLines, testing::Contains(testing::HasSubstr("save.json")));
}

// Listing the folder opens a descriptor of its own, but it does so in both counts and cancels out.
// Needs Linux's /proc.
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
  // The two are save.json and the emptied folder deep, which outlasts the files once in it.
  EXPECT_THAT(std::vector(fs::directory_iterator(root.path()), {}), testing::SizeIs(2));
}

// As the game writes: a thread of its own replaces the files in the order written, while the game
// reads them as written at once; a write that fails drops those behind it, and is logged.
TEST(Files, QueuedWritesLandInOrderAndAFailureDropsThoseBehindIt) {
  const TemporaryFolder root;
  std::vector<std::string> lines;
  Log log([&](std::string_view line) { lines.emplace_back(line); });
  Files files(FileRoots{root.path(), root.path(), root.path()}, log, Files::Durability::unsynced);
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::vector<std::string> changes;
  // Asked before an operation touches the disk. It holds the first write until the test releases
  // it, so the later ones surely pile up behind, and then refuses the second, which stands in for
  // a disk error.
  files.permit = [&](const FileOperation& operation) {
    changes.emplace_back(operation.name);
    if (operation.name == "first.json") released.wait();
    return operation.name != "fails.json";
  };

  ASSERT_TRUE(files.write("first.json", "1"));
  ASSERT_TRUE(files.write("fails.json", "2"));
  ASSERT_TRUE(files.write("after.json", "3"));
  ASSERT_TRUE(files.write("first.json", "4"));
  // The newest queued text wins over the one still held back.
  EXPECT_EQ(files.read("first.json"), "4");
  EXPECT_TRUE(files.exists("after.json"));
  EXPECT_EQ(readDiskFile(root.path() / "after.json"), std::nullopt);
  // Bad names are refused in the call itself and never join the queue.
  for (const char* notOurs : {"../outside.json", "", "folder/"}) {
    EXPECT_FALSE(files.write(notOurs, "5")) << notOurs;
  }

  // Must come before the flush, which waits for the write held here.
  release.set_value();
  files.flush();
  // The writes behind the failure are dropped without asking permit, so the disk keeps "1" and not
  // the later "4".
  EXPECT_THAT(changes, ElementsAre("first.json", "fails.json"));
  EXPECT_EQ(readDiskFile(root.path() / "first.json"), "1");
  EXPECT_FALSE(files.exists("after.json"));
  EXPECT_THAT(lines, testing::Contains(testing::HasSubstr("fails.json")));
  EXPECT_THAT(lines, testing::Contains(testing::HasSubstr("after.json")));
  // Each once, for its owner to write again.
  EXPECT_THAT(files.takeFailedWrites(), ElementsAre("fails.json", "after.json", "first.json"));
  EXPECT_THAT(files.takeFailedWrites(), testing::IsEmpty());

  // Once flushed, the game may be stopped dead at any moment, so a write lands before it returns.
  ASSERT_TRUE(files.write("late.json", "6"));
  EXPECT_EQ(readDiskFile(root.path() / "late.json"), "6");

  // A caller who shows the outcome hears it, though writes are queued again.
  files.queueWrites();
  // A folder of that name makes the replacing fail, whatever rights the test runs with.
  ASSERT_TRUE(fs::create_directory(root.path() / "folder.json"));
  EXPECT_FALSE(files.writeNow("folder.json", "7"));
  EXPECT_TRUE(files.writeNow("now.json", "8"));
  EXPECT_EQ(readDiskFile(root.path() / "now.json"), "8");
}

TEST(Files, NoNameLeavesItsDirectoryAndResourcesAreReadOnly) {
  TestPlatform test({.resources = {{"extra.txt", "shipped"}}, .documents = {{"secret", "x"}}});
  Files& files = test->files;
  // Three ways out of the temporary folder towards a file that does exist: up a level, by its full
  // path, and up from a folder inside.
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
  // Judged by its whole length, not just the part before the NUL, which alone would look like a
  // picture.
  EXPECT_FALSE(isPlainFileName(std::string_view("a.png\0b", 7)));
  // File systems commonly stop at 255 bytes.
  EXPECT_FALSE(isPlainFileName(std::string(300, 'a')));
  // Spaces, accents, an at sign and an ending in capitals are fine in a picture's name.
  EXPECT_TRUE(isPlainPictureName("Café 2@2x.JPG"));
  EXPECT_FALSE(isPlainPictureName("userData.json"));
  EXPECT_FALSE(isPlainPictureName("../a.png"));
}

}  // namespace
}  // namespace vantoro
