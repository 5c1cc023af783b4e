/*
 * Tests saving on a real disk, in a temporary folder, under failing calls, kills and two writers
 * at once. The linker sends open, write, fsync and rename to the __wrap functions, which note each
 * call in `disk` and can fail a chosen one before the real call is reached. OnDisk marks its games
 * with a number, so a load shows which save survived. `disk` is shared by the whole program, so a
 * test that relies on its count has to reset it first.
 */
#include "engine/posix/posix_files.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>

#include "engine/posix/file_preferences.h"
#include "save/game_file.h"
#include "save/sample_game.h"
#include "support/fakes.h"

namespace {

/// What the wrapped system calls note and do. They have no other way to reach a test.
struct Disk {
  std::vector<std::string> calls;
  std::optional<std::size_t> failing_call;
  int error = ENOSPC;

  bool Fails(const char* call) {
    calls.push_back(call);
    // A call's number is its place in `calls`. An unset failing_call equals no number, so nothing
    // fails by default, and a chosen call fails just once: a second try gets through.
    if (calls.size() - 1 != failing_call) return false;
    errno = error;
    return true;
  }
} disk;

/// A save takes two writes.
constexpr std::size_t kLongestWrite = 4096;

}  // namespace

extern "C" {
int __real_open(const char* path, int flags, mode_t mode);
ssize_t __real_write(int fd, const void* bytes, size_t size);
int __real_fsync(int fd);
int __real_rename(const char* from, const char* to);

int __wrap_open(const char* path, int flags, mode_t mode) {
  return disk.Fails("open") ? -1 : __real_open(path, flags, mode);
}
ssize_t __wrap_write(int fd, const void* bytes, size_t size) {
  // Long writes are cut short, so a caller that ignored the count returned would lose the end of
  // its file.
  return disk.Fails("write") ? -1 : __real_write(fd, bytes, std::min(size, kLongestWrite));
}
int __wrap_fsync(int fd) { return disk.Fails("fsync") ? -1 : __real_fsync(fd); }
int __wrap_rename(const char* from, const char* to) {
  return disk.Fails("rename") ? -1 : __real_rename(from, to);
}
}

namespace corvanta {
namespace {

namespace fs = std::filesystem;

class OnDisk : public testing::Test {
 protected:
  ~OnDisk() override { fs::remove_all(root_); }

  /// Games of different numbers differ in their lengths, too.
  bool Save(int number) {
    SavedGame game = SampleGame();
    game.bank.count[1] = number;
    game.players.PlayerName[1].assign(number % 20, 'a');
    return WriteGame(files_, SaveSlot::kAuto, game);
  }

  std::optional<int> SavedNumber() {
    RecordedLog log;
    const auto game = ReadGame(files_, SaveSlot::kAuto, {}, log);
    return game ? std::optional(game->bank.count[1]) : std::nullopt;
  }

  auto FileCount() const { return std::distance(fs::directory_iterator(folder_), {}); }

  /// Returns once the new process is under way. It ends by itself only if a save fails.
  pid_t KeepSaving() {
    int started[2];
    EXPECT_EQ(pipe(started), 0);
    const pid_t child = fork();
    if (child < 0) std::abort();
    close(started[1]);
    if (child == 0) {
      // Ends a child that is left behind because the test died before it could call Kill.
      alarm(60);
      for (int number = 1; Save(number);) ++number;
      // _exit skips the exit handlers and buffered output that the child copied from the test
      // program.
      _exit(1);
    }
    char nothing;
    // Nobody writes into the pipe. The read returns 0 once the last writing end is closed, which
    // the child does right after the fork.
    EXPECT_EQ(read(started[0], &nothing, 1), 0);
    close(started[0]);
    return child;
  }

  static void Kill(pid_t child) {
    int status = 0;
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status)) << "a save failed";
  }

  // The process number keeps runs at the same time apart. folder_ and files_ are built from the
  // members before them, so the order counts.
  const fs::path root_ = fs::temp_directory_path() / ("corvanta-test-" + std::to_string(getpid()));
  const fs::path folder_ = root_ / "share/corvanta";
  PosixFiles files_{folder_};
};

TEST_F(OnDisk, AWriteThatFailsAtAnyStepLeavesTheOldGame) {
  disk = {};
  ASSERT_TRUE(Save(1));
  const std::vector<std::string> steps = disk.calls;
  ASSERT_THAT(steps,
              testing::ElementsAre("open", "open", "write", "write", "fsync", "rename", "fsync"));

  for (std::size_t step = 0; step < steps.size(); ++step) {
    SCOPED_TRACE(steps[step]);
    // The last fsync comes after the rename, when the new game is already in place, so the save
    // still counts as done. A failure at any earlier step must keep the old game and leave no
    // unfinished file beside it.
    const bool already_renamed = step == steps.size() - 1;
    disk = {.failing_call = step};
    EXPECT_EQ(Save(2), already_renamed);
    EXPECT_EQ(SavedNumber(), already_renamed ? 2 : 1);
    EXPECT_EQ(FileCount(), 1);
  }

  // Call 3 is the second write. An interruption is no failure: the save has to carry on and
  // succeed.
  disk = {.failing_call = 3, .error = EINTR};
  EXPECT_TRUE(Save(3));
  EXPECT_EQ(SavedNumber(), 3);
}

TEST_F(OnDisk, AProcessKilledWhileSavingLeavesAGameThatLoads) {
  ASSERT_TRUE(Save(0));
  Random random(1);
  for (int round = 0; round < 200; ++round) {
    const pid_t child = KeepSaving();
    usleep(random.Range(0, 5000));
    Kill(child);
    ASSERT_TRUE(SavedNumber()) << "round " << round;
    // A killed save may leave one unfinished file beside the game, but 200 rounds must not pile
    // them up.
    ASSERT_LE(FileCount(), 2);
  }
}

TEST_F(OnDisk, TwoCopiesOfTheGameDoNotMixTheirSaves) {
  const pid_t other = KeepSaving();
  for (int number = 1; number <= 50; ++number) EXPECT_TRUE(Save(number) && SavedNumber());
  Kill(other);
}

TEST_F(OnDisk, ReadsOnlyOrdinaryFilesOfABoundedSize) {
  EXPECT_FALSE(files_.Exists("/huge") || files_.Read("/huge") || fs::exists(folder_));
  ASSERT_TRUE(files_.Write("/huge", ""));
  EXPECT_EQ(files_.Read("/huge"), "");

  fs::resize_file(folder_ / "huge", PosixFiles::kMaxFileSize + 1);
  fs::create_directory(folder_ / "folder");
  // Opening a pipe that nobody writes to can block, so Read has to turn it down without waiting.
  ASSERT_EQ(mkfifo((folder_ / "pipe").c_str(), 0600), 0);
  for (const std::string name : {"/huge", "/folder", "/pipe"}) {
    EXPECT_FALSE(files_.Read(name)) << name;
    EXPECT_TRUE(files_.Rename(name, name + ".bad") && files_.Exists(name + ".bad")) << name;
  }
}

TEST_F(OnDisk, PreferencesOutliveTheProgram) {
  // Each temporary object is gone at the end of its statement, so a later one can only find the
  // values through files_.
  FilePreferences(files_).Set("PlayerName", "Ада\n=1");
  FilePreferences(files_).Set("RoomName", "");
  const FilePreferences preferences(files_);
  EXPECT_EQ(preferences.Get("PlayerName"), "Ада\n=1");
  EXPECT_EQ(preferences.Get("RoomName"), "");
  EXPECT_FALSE(preferences.Get("PlayerNick"));
}

TEST_F(OnDisk, APreferenceIsReadBackAtOnceAndTheLastOfManyIsKept) {
  {
    FilePreferences preferences(files_);
    for (const std::string name : {"A", "Ad", "Ada", "Ad", "Ada L"}) {
      preferences.Set("PlayerName", name);
      EXPECT_EQ(preferences.Get("PlayerName"), name);
    }
  }
  // The block above has ended the preferences by now, so this reads what they left on the disk.
  EXPECT_EQ(files_.Read("/PlayerName.txt"), "Ada L");
}

TEST(DataFolder, FollowsTheXdgRules) {
  setenv("HOME", "/home/ada", true);
  setenv("XDG_DATA_HOME", "/data/", true);
  EXPECT_EQ(DataFolder(), "/data/corvanta");
  // A value that is not an absolute path counts as unset, and the folder below HOME is taken.
  for (const char* invalid : {"", "relative"}) {
    setenv("XDG_DATA_HOME", invalid, true);
    EXPECT_EQ(DataFolder(), "/home/ada/.local/share/corvanta");
  }
}

}  // namespace
}  // namespace corvanta
