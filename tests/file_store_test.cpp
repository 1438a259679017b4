/*
 * Checks what is left of a FileStore's record after a failed write, a kill or an edit by hand.
 * Results are read back through a new FileStore, which sees the file and not the memory of the
 * store that wrote it. Writes that are to be broken run in a child process, because a size limit
 * or a kill strikes a whole process.
 */
#include "desktop/file_store.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <thread>

#include "support.h"

namespace lockmere {
namespace {

// Gives both names one value, so that a later difference between them betrays a record mixed from
// two saves.
void save(const Scratch& folder, double value) {
  FileStore store(folder.path());
  store.set("a", value);
  store.set("b", value);
  store.flush();
}

/// Runs `work` in another process, and `meanwhile` here until that has ended.
void inChild(const std::function<void()>& work, const std::function<void(pid_t)>& meanwhile = {}) {
  const pid_t child = fork();
  if (child == 0) {
    work();
    // Skips the exit handlers and the output buffers inherited from the parent, which would
    // otherwise run or be written twice.
    _exit(0);
  }
  if (meanwhile) meanwhile(child);
  // The child must have ended before the caller looks at the folder, or it might still be writing.
  waitpid(child, nullptr, 0);
}

TEST(FileStoreTest, KeepsWhatWasFlushedAndNothingElse) {
  const Scratch folder;
  FileStore store(folder.path() / "new");
  store.set("count", 4.0);
  store.set("flag", false);
  store.flush();
  // Not flushed, so the second store must still read 4.
  store.set("count", 5.0);

  const FileStore again(folder.path() / "new");
  EXPECT_EQ(again.get("count"), Store::Value(4.0));
  EXPECT_EQ(again.get("flag"), Store::Value(false));
  EXPECT_FALSE(again.get("other"));
}

TEST(FileStoreTest, AFullDiskLeavesTheOldRecord) {
  const Scratch folder;
  save(folder, 1);
  // Two lines such as a=2 take 8 bytes with their line ends, so limits of 0 to 7 cut the write
  // short at a different byte each time.
  for (rlim_t room = 0; room < 8; ++room) {
    inChild([&] {
      // Going over the limit raises this signal, which by default kills the process; ignored, it
      // lets the write fail with an error that the store has to handle.
      std::signal(SIGXFSZ, SIG_IGN);
      const rlimit limit{room, room};
      setrlimit(RLIMIT_FSIZE, &limit);
      save(folder, 2);
    });
    EXPECT_EQ(FileStore(folder.path()).get("a"), Store::Value(1.0)) << room;
  }
}

TEST(FileStoreTest, AKillLeavesNoMixture) {
  const Scratch folder;
  // Makes sure there is a record to read however early the first kill comes.
  save(folder, 0);
  for (int run = 0; run < 40; ++run) {
    const auto saveForEver = [&] {
      for (int value = 1;; ++value) save(folder, value);
    };
    inChild(saveForEver, [&](pid_t child) {
      // Moves the kill from 0 to 39 * 137 = 5343 microseconds after the fork, to catch the saves
      // at different points.
      std::this_thread::sleep_for(run * 137us);
      kill(child, SIGKILL);
    });
    const FileStore store(folder.path());
    ASSERT_TRUE(store.get("a"));
    EXPECT_EQ(store.get("a"), store.get("b"));
  }
}

TEST(FileStoreTest, ReadsWhatAPersonOrAnotherToolLeft) {
  struct Case {
    std::string record;
    std::optional<Store::Value> count;
    std::optional<Store::Value> stage;
    // False if some part could not be read; the file as found must then be kept under another
    // name.
    bool isWhole;
  };
  // A bad line costs only itself: stageCnt=2 is still read after a line of stray bytes. The record
  // of more than 70000 bytes is refused as a whole, good first lines included.
  const auto cases = std::to_array<Case>({
      {"selectCnt5=7\r\nstageCnt=2\r\n", 7.0, 2.0, true},
      {" selectCnt5 = 7 \n\tstageCnt\t=\tno\n", 7.0, false, true},
      {"\r\n\nselectCnt5=7\n\n  \n\r\n", 7.0, {}, true},
      {"stageCnt=2\nselectCnt5=7", 7.0, 2.0, true},
      {"selectCnt5=7\n\x01\xff\nstageCnt=2\n", 7.0, 2.0, false},
      {"selectCnt5=7\nstageCnt=\n", 7.0, {}, false},
      {"selectCnt5=7\nstage Cnt=2\n=3\n", 7.0, {}, false},
      {"selectCnt5=7\nstageCnt=2\n" + std::string(70000, '#'), {}, {}, false},
  });
  for (const Case& test : cases) {
    SCOPED_TRACE(test.record.substr(0, 40));
    const Scratch folder;
    folder.write("levels", test.record);
    const auto aside = folder.path() / "levels.unreadable";
    {
      // This block destroys the store before the folder is read again.
      FileStore store(folder.path());
      EXPECT_EQ(store.get("selectCnt5"), test.count);
      EXPECT_EQ(store.get("stageCnt"), test.stage);
      EXPECT_FALSE(std::filesystem::exists(aside)) << "set aside before it is written over";
      store.set("nextVar1", false);
      store.flush();
    }
    const FileStore again(folder.path());
    EXPECT_EQ(again.get("selectCnt5"), test.count);
    EXPECT_EQ(again.get("stageCnt"), test.stage);
    EXPECT_EQ(again.get("nextVar1"), Store::Value(false));
    EXPECT_EQ(std::filesystem::exists(aside), !test.isWhole);
    if (!test.isWhole) {
      // The whole file is kept, not just the lines that could not be read.
      EXPECT_EQ(std::filesystem::file_size(aside), test.record.size());
    }
  }
}

TEST(FileStoreTest, KeepsEachDamagedRecordUnderANameOfItsOwn) {
  const Scratch folder;
  for (const char* aside : {"levels.unreadable", "levels.unreadable-2"}) {
    // The second line has no equals sign, which makes the record damaged anew in each round; the
    // second round finds the first name taken and must use the next.
    folder.write("levels", "a=1\nb\n");
    FileStore store(folder.path());
    store.flush();
    // By now the record has been written afresh, so this flush must set nothing aside; otherwise a
    // third name would appear.
    store.flush();
    EXPECT_TRUE(std::filesystem::exists(folder.path() / aside)) << aside;
  }
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "levels.unreadable-3"));
  EXPECT_EQ(FileStore(folder.path()).get("a"), Store::Value(1.0));
}

}  // namespace
}  // namespace lockmere
