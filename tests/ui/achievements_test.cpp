/*
 * Checks who earns achievements, which steps of a series are unlocked together, and what the end
 * of a game writes to the stored settings. Each case builds a fresh Campaign, changes the state,
 * calls the achievements and then reads the memory store, the popup and the played sounds.
 */
#include "ui/achievements.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/bare_stage.h"

namespace corvanta {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The human in seat 2 and his ally in seat 1 against seat 3.
struct Campaign : BareStage {
  // Seats count from 1, so entry 0 of the arrays is filler. A counter of 0 makes it a free game.
  explicit Campaign(int counter = 1) {
    state.match = {.ai = {false, true, false, true}, .coop = true, .Campaign = counter};
    state.players.team = {0, 1, 1, 2};
    state.players.player = 2;
  }

  // The numbers unlocked on disk, in rising order; empty as long as nothing has been stored.
  std::vector<int> Saved() const {
    std::vector<int> unlocked;
    for (int number = 1; store.stored && number <= kAchievementCount; ++number) {
      if (store.stored->achivment[number]) unlocked.push_back(number);
    }
    return unlocked;
  }

  // Built before the constructor body fills the state, so it has to read the state at each call.
  Achievements achievements{stage};
};

TEST(Achievements, OnlyAHumanInTheCampaignEarnsThemAndOnlyOnce) {
  Campaign free_game(0);
  free_game.achievements.Grant(Achievement::kTrust, 2);
  free_game.achievements.RecordEndOfGame();
  EXPECT_FALSE(free_game.store.stored);

  Campaign game;
  game.achievements.Grant(Achievement::kTrust, 1);
  EXPECT_THAT(game.Saved(), IsEmpty());
  game.achievements.Grant(Achievement::kTrust, 2);
  game.achievements.Grant(Achievement::kTrust, 2);
  EXPECT_THAT(game.Saved(), ElementsAre(9));
  EXPECT_THAT(game.output.played, ElementsAre("achieve"));

  // The two waits pin the popup's time between 14.9 and 15.1 seconds.
  Wait(game.clock, 14.9f);
  EXPECT_TRUE(game.scene.Achievement.shown());
  Wait(game.clock, 0.2f);
  EXPECT_FALSE(game.scene.Achievement.shown());
}

TEST(Achievements, ASeriesShowsOnePopupForItsHighestStep) {
  const struct {
    int capital, gold, robots;
    std::vector<int> unlocked;
  } cases[] = {
      {8999, 49, 2, {}},    {9000, 0, 0, {1}}, {20000, 0, 0, {1, 2, 3, 4}},
      {0, 75, 0, {26, 27}}, {0, 0, 3, {12}},   {0, 0, 9, {12, 13, 14}},
  };
  for (const auto& [capital, gold, robots, unlocked] : cases) {
    Campaign game;
    game.state.bank.capital[2] = capital;
    game.state.bank.valut[2] = gold;
    game.state.bank.robot[2] = robots;
    game.achievements.GrantForCapitalAndGold();
    game.achievements.GrantForRobots();
    EXPECT_EQ(game.Saved(), unlocked);
    // A capital of 20000 unlocks 1 to 4 but shows only 4, while 8999 misses the first step and
    // leaves the number at 0.
    EXPECT_EQ(game.scene.Achievement.number(), unlocked.empty() ? 0 : unlocked.back());
    EXPECT_EQ(game.output.played.empty(), unlocked.empty());
  }
}

TEST(Achievements, AWinCountsItsLevelAndTurnsWhoeverOfTheTeamEndsIt) {
  const struct {
    int counter, turns, popup;
    std::vector<int> unlocked;
  } cases[] = {
      {1, 73, 29, {29}},
      {3, 60, 16, {15, 16, 29, 30}},
      {4, 72, 15, {15, 29, 30, 31}},
      {10, 48, 18, {15, 16, 17, 18, 29, 30, 31, 32}},
  };
  for (const auto& [counter, turns, popup, unlocked] : cases) {
    Campaign game(counter);
    game.settings.turns = 70;
    // The computer ally ends the game here, yet the human of the same team gets the win.
    game.state.players.player = 1;
    game.state.bank.turns[1] = turns;
    game.achievements.RecordEndOfGame();
    EXPECT_EQ(game.Saved(), unlocked);
    EXPECT_EQ(game.scene.Achievement.number(), popup);
    EXPECT_EQ(game.output.played.size(), 1U);
    // The turn record can only fall from 70: 60 turns are stored as 61, while 73 would give 74 and
    // leaves 70.
    EXPECT_EQ(game.store.stored->turns, std::min(turns + 1, 70));
  }
}

TEST(Achievements, ADefeatCanOnlyRaiseTheCapitalRecord) {
  Campaign game;
  game.state.players.player = 3;
  game.state.bank.capitalMax = {0, 9000, 5000, 30000};
  game.achievements.RecordEndOfGame();
  // Seat 3 is the other team, so this is a defeat. The human's own 5000 is kept, not the winner's
  // 30000, and comparing the whole settings shows that no achievement or turn record came with it.
  EXPECT_EQ(game.store.stored, (Settings{.capital = 5000, .language = Language::kEn}));
}

}  // namespace
}  // namespace corvanta
