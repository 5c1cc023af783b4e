/*
 * Plays a two-seat match through a room server, with Ann in this process and Bob in a child
 * process. Each stage needs the one before: Ann creates the match, Bob joins, both take turns,
 * then Bob is killed. The closing checks need his seat to go on collecting turns without him.
 */
#include <gmock/gmock.h>

#include <QTemporaryDir>
#include <csignal>

#include "rooms/server/child_process.h"
#include "window/online/window_player.h"

namespace corvanta {
namespace {

TEST(TwoWindows, MeetInTheLobbyAndOnePlaysOnWhenTheOtherIsKilled) {
  const RoomServerProcess server;
  WindowPlayer ann(server.url(), "Ann", 1);
  ann.driver.Click(ann.lobby().controlPanel.CreateMatch);
  ASSERT_TRUE(ann.WaitUntil([&] { return ann.lobby().waitLabel.shown(); }));

  // Destroyed after the child, being declared before it; a process killed by SIGKILL cannot delete
  // its own temporary files.
  const QTemporaryDir litter;
  const ChildProcess bob(
      {"env", "ROOMS_URL=" + server.url(), "TMPDIR=" + litter.path().toStdString(), GUEST});
  ASSERT_TRUE(ann.WaitUntil([&] { return ann.lobby().PlayerSlot[2].shown(); })) << bob.Output();
  EXPECT_EQ(ann.lobby().PlayerSlot[2].text(), "Bob");
  ann.driver.Click(ann.lobby().StartButton);
  ASSERT_TRUE(ann.WaitUntil([&] { return ann.handset.AwaitsTap(); })) << bob.Output();

  const GameState& state = ann.handset.state();
  // With seats 1 and 2, 3 - 1 gives 2 and 3 - 2 gives 1.
  const Seat bobs = 3 - state.play.myNum;
  const auto has_had = [&](int turns) {
    // Copies the count, because the returned check outlives that parameter.
    return [&, turns] { return state.bank.turns[bobs] >= turns && state.players.player != bobs; };
  };
  ASSERT_TRUE(ann.PlayUntil(has_had(3))) << bob.Output();
  EXPECT_FALSE(state.match.ai[bobs]);
  EXPECT_THAT(bob.Output(), testing::Not(testing::HasSubstr("Failure")));

  bob.Signal(SIGKILL);
  const Label& panel = ann.handset.scene().Disconnect;
  ASSERT_TRUE(ann.WaitUntil([&] { return panel.shown(); }));
  EXPECT_TRUE(ann.driver.Run(1).PlaceOf(panel));
  EXPECT_THAT(panel.text(), testing::StartsWith("Player Bob leave the game!"));
  ASSERT_TRUE(ann.PlayUntil(has_had(5)));
  ann.handset.Audit();
  EXPECT_THAT(ann.handset.log.lines, testing::IsEmpty());
}

}  // namespace
}  // namespace corvanta
