/*
 * Runs the built simulator as a separate process in a folder of its own, and checks its exit code
 * and what it prints. Input and output pass through the files "in" and "out" in that folder, where
 * saved games are put as well.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/posix/posix_files.h"
#include "save/game_file.h"
#include "support/table.h"

namespace corvanta {
namespace {

using testing::HasSubstr;

class Simulator : public testing::Test {
 protected:
  void TearDown() override { std::filesystem::remove_all(folder_); }

  /// Returns the exit code.
  int Run(const std::string& arguments, const std::string& input = "") {
    // EXPECT rather than ASSERT, which cannot be used in a function that returns a value.
    EXPECT_TRUE(files_.Write("/in", input));
    // The shell changes folder first, so "--data-dir ." means the test's folder, and a relative
    // SIMULATOR path would be looked up from there.
    const std::string command =
        "cd '" + folder_ + "' && '" SIMULATOR "' " + arguments + " <in >out";
    const int status = std::system(command.c_str());
    return WEXITSTATUS(status);
  }

  std::string Output() const { return files_.Read("/out").value_or(""); }

  // The process id keeps test processes that run at the same time apart. It must be declared
  // before files_, which is built from it.
  std::string folder_ = testing::TempDir() + "corvanta-sim-" + std::to_string(getpid());
  PosixFiles files_{folder_};
};

TEST_F(Simulator, AScriptPlaysOnFromTheAutomaticSave) {
  ASSERT_TRUE(WriteGame(files_, SaveSlot::kAuto, Table(Humans(2)).state()));
  // End is out of reach before the throw; then Field 4 goes to auction.
  ASSERT_EQ(Run("script --data-dir .", "op 1\ndice 1 3\nop 2\nop 4\nop 6 250\nop 5\nstate\n"), 0);
  // The auction's 250 leaves the second seat 2000 - 250 = 1750, and the throw takes the first from
  // 0 to 1 + 3 = 4.
  EXPECT_THAT(Output(), HasSubstr(R"("count":[0,2000,1750,2000,2000,2000])"));
  EXPECT_THAT(Output(), HasSubstr(R"("position":[0,4,0,0,0,0])"));
}

TEST_F(Simulator, AScriptRefusesABadFile) {
  ASSERT_TRUE(files_.Write("/auto.dat", "no game"));
  // 2 is kExitRefused; the reasons go to standard error, so the output stays empty.
  EXPECT_EQ(Run("script --data-dir .", "state\n"), 2);
  EXPECT_EQ(Output(), "");
}

TEST_F(Simulator, TheDiceTrialReportsItsFaces) {
  ASSERT_EQ(Run("dice --throws 64 --seed 1"), 0);
  EXPECT_THAT(Output(),
              testing::MatchesRegex(R"(\{"faces":\[([0-9]+,){5}[0-9]+\],"unreadable":.*)"));
}

}  // namespace
}  // namespace corvanta
