/*
 * Plays matches between two devices on one simulated network and shoots the window of the second.
 * RunUntil moves everything together: each pass ticks the network, then Ann's device, then Bob's
 * window by the same step. The tests therefore let time pass through RunUntil and ShootAfter;
 * running the driver directly would leave Ann and the network behind. Ann acts by taps on her
 * scene, Bob by clicks in his window.
 */
#include "support/party.h"
#include "window/pictures/pictures.h"

namespace corvanta {
namespace {

/// A real match as Bob, who has joined Ann, sees it.
class Online : public testing::Test {
 protected:
  // Three plain integers are easy to swap: Ann's 15'480, 61, 24'300 are her rating, turns and
  // capital, in that order.
  static Settings Record(int rating, int turns, int capital) {
    Settings settings = RegularsSettings();
    settings.language = PictureLanguage();
    settings.rating = rating;
    settings.turns = turns;
    settings.capital = capital;
    return settings;
  }

  // The condition is asked before each pass, so one that already holds lets no time go by. It has
  // to be something that the match will bring about, since the loop waits for it.
  void RunUntil(const std::function<bool()>& done) {
    while (!done()) {
      party.network.Tick();
      ann.Tick();
      driver.Run(1.0f / Clock::kTicksPerSecond);
      // Ann leaves her moves to her computer.
      if (ann.AwaitsTap()) ann.game().computer().TakeOver(ann.state().play.myNum);
    }
  }

  void ShootAfter(float real_seconds, const std::string& name) {
    // The lambda counts down its own copy, hence mutable. A count of 20 gives 20 passes: the
    // twentieth call leaves 0 and goes on, the next leaves -1 and stops.
    RunUntil([ticks = real_seconds * Clock::kTicksPerSecond]() mutable { return --ticks < 0; });
    Shoot(driver, name);
  }

  // Ann and Bob are references to tables added to the party, and the driver is built on Bob, so
  // this order of members matters.
  Party party;
  Table& ann = party.Add(Record(15'480, 61, 24'300));
  Table& bob = party.Add(Record(2150, 0, 0));
  WindowDriver driver{bob};
};

TEST_F(Online, Friends) {
  LobbyControls& controls = bob.menu().LobbyEnter.controlPanel;
  // No match exists yet, so this search fails; the same button finds Ann's room once she has
  // created it.
  driver.Click(controls.ConnectMatch);
  ShootAfter(1, "friends-not-found");
  CreateMatch(ann, PlayMode::kOnlineVsThreeComputers, 2);
  driver.Click(controls.ConnectMatch);
  ShootAfter(1, "friends-room");
  ann.menu().LobbyEnter.StartButton.Tap();
  ShootAfter(3, "friends-getting-ready");
  RunUntil([&] {
    return IsPlaying(bob) && bob.scene().TradeButton.Visible() &&
           bob.state().players.player != bob.state().play.myNum;
  });
  ShootAfter(0.5f, "friends-waiting");
  RunUntil([&] { return IsPlaying(bob) && bob.state().card.cardIsOpen; });
  ShootAfter(1, "friends-watching");
  LeaveBoard(ann);
  ShootAfter(1, "friends-leaver");
  party.network.Drop(bob.rooms());
  ShootAfter(1, "friends-lost");
}

/// Bob looks from above as Ann leaves.
TEST_F(Online, LeaverFromAbove) {
  CreateMatch(ann, PlayMode::kOnlineVsThreeComputers, 2);
  driver.Click(bob.menu().LobbyEnter.controlPanel.ConnectMatch);
  // Ann may start only after Bob has joined, and a filled slot in his lobby is the sign of that.
  RunUntil([&] { return bob.menu().LobbyEnter.PlayerSlot[1].shown(); });
  ann.menu().LobbyEnter.StartButton.Tap();
  RunUntil([&] { return IsPlaying(bob) && bob.scene().ViewButton.UpButton.Visible(); });
  driver.Click(bob.scene().ViewButton.UpButton);
  LeaveBoard(ann);
  ShootAfter(1, "friends-leaver-top");
}

TEST_F(Online, Rating) {
  CreateMatch(ann, PlayMode::kRatingMatch, 2);
  RunUntil([&] { return ann.rooms().room(); });
  driver.Click(bob.menu().LobbyEnter.controlPanel.Rating.RatingButton);
  ShootAfter(1, "rating-room");
  ann.menu().LobbyEnter.StartButton.Tap();
  RunUntil([&] { return bob.AwaitsTap(); });

  BoardScene& scene = bob.scene();
  ann.scene().DialogButton.Tap();
  ann.scene().DialogInterface.Dialog[1].Tap();
  driver.Click(scene.DialogButton).Click(scene.DialogInterface.Dialog[7]);
  ShootAfter(1, "rating-chat");
  driver.Click(scene.DialogButton);
  ShootAfter(20, "rating-countdown");
  // Nothing answers for Bob, whose clicks went to the chat alone, so this waits for his time to
  // run out.
  RunUntil([&] { return !bob.AwaitsTap(); });
  ShootAfter(0.5f, "rating-life-lost");
  RunUntil([&] { return scene.Disconnect.shown(); });
  ShootAfter(2, "rating-defeat");
  ShootAfter(6, "rating-results");
}

}  // namespace
}  // namespace corvanta
