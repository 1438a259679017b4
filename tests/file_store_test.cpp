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
    _exit(0);
  }
  if (meanwhile) meanwhile(child);
  waitpid(child, nullptr, 0);
}

TEST(FileStoreTest, KeepsWhatWasFlushedAndNothingElse) {
  const Scratch folder;
  FileStore store(folder.path() / "new");
  store.set("count", 4.0);
  store.set("flag", false);
  store.flush();
  store.set("count", 5.0);

  const FileStore again(folder.path() / "new");
  EXPECT_EQ(again.get("count"), Store::Value(4.0));
  EXPECT_EQ(again.get("flag"), Store::Value(false));
  EXPECT_FALSE(again.get("other"));
}

TEST(FileStoreTest, AFullDiskLeavesTheOldRecord) {
  const Scratch folder;
  save(folder, 1);
  for (rlim_t room = 0; room < 8; ++room) {
    inChild([&] {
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
  save(folder, 0);
  for (int run = 0; run < 40; ++run) {
    const auto saveForEver = [&] {
      for (int value = 1;; ++value) save(folder, value);
    };
    inChild(saveForEver, [&](pid_t child) {
      std::this_thread::sleep_for(run * 137us);
      kill(child, SIGKILL);
    });
    const FileStore store(folder.path());
    ASSERT_TRUE(store.get("a"));
    EXPECT_EQ(store.get("a"), store.get("b"));
  }
}

TEST(FileStoreTest, SetsEachUnreadableRecordAside) {
  const Scratch folder;
  const auto cases = std::to_array<std::pair<std::string, std::string>>(
      {{"a=1\n\x01\xff\n", "levels.unreadable"}, {"a=1\nb=", "levels.unreadable-2"}});
  for (const auto& [damaged, aside] : cases) {
    folder.write("levels", damaged);
    FileStore store(folder.path());
    EXPECT_FALSE(store.get("a"));
    store.flush();
    EXPECT_EQ(std::filesystem::file_size(folder.path() / aside), damaged.size());
  }
}

}  // namespace
}  // namespace lockmere
