/*
 * Drives the game through its screens, as a player with a device would, and checks what carries
 * over from one game or run to another. Choices of an abandoned game must not reach the next one,
 * while campaign wins and achievements must outlast a restart. The campaign tests therefore
 * restart before they read the menu.
 */
#include <gtest/gtest.h>

#include "support/random_tapper.h"
#include "support/table.h"

namespace corvanta {
namespace {

using enum OperationType;

TEST(Device, EveryControlOfTheBoardIsBound) {
  Table table{Humans(2)};
  const BoardScene& scene = table.scene();
  for (Node* node : scene.nodes()) {
    const auto* button = dynamic_cast<Button*>(node);
    // These three are buttons that need no action of their own, so they are exempt from the check.
    const bool only_blocks =
        node == &scene.ButtonCover || node == &scene.GlobalCover || node == &scene.EndMenu;
    if (button && !only_blocks) {
      EXPECT_TRUE(button->bound()) << node->Path();
    }
  }
}

TEST(Device, NothingOfOneGameReachesTheNext) {
  Table table{Humans(2)};
  table.Stack(Deck::kChance, 9).LandOn(14).TapCard().TapCard();
  // The game is left right after Field 2 is chosen. If that choice survived, Field 2 would have an
  // owner in the new game.
  table.TapOperation({kChooseField, 2});
  table.scene().MainMenuButton.Tap();
  table.scene().Menu.Leave.Tap();
  table.Tick();
  table.OpenLocal(PlayMode::kLocalFreeGame);
  table.SetUpAndStart({false, false});
  table.Throw(1, 3).Move(kBuyField);
  EXPECT_EQ(table.Owner(4), 1);
  EXPECT_EQ(table.Owner(2), kNobody);
}

TEST(Campaign, WinningEachLevelOpensTheNextAndItsStyle) {
  Settings newcomer{.nh = true, .language = Language::kEn};
  Handset handset(newcomer, 1);
  // The empty first entry lets the level, which counts from 1, serve as the index.
  const std::array styles{"", "alternative", "old-metal", "loft-studio", "sport"};
  for (int level = 1; level <= kCampaignLevels; ++level) {
    if (level < kCampaignLevels) {
      EXPECT_FALSE(handset.OpenLocal(Campaign(level + 1).mode));
    }
    ASSERT_TRUE(handset.OpenLocal(Campaign(level).mode));
    handset.SetUpAndStart({});
    EXPECT_EQ(handset.scene().Style.sprite(), styles[level]);

    // The other team is ruined, and gives up as its turns come.
    GameState& state = handset.state();
    for (const Seat seat : kSeats) {
      if (state.players.team[seat] == 2) state.bank.count[seat] = -9000;
    }
    // The game settles before each look at the end menu. `at(0)` throws if there is nothing to
    // tap, so a stuck game fails instead of looping forever.
    for (handset.Settle(); !handset.scene().EndMenu.shown(); handset.Settle()) {
      static_cast<Button*>(WaysOn(handset).at(0))->Tap();
    }
    handset.scene().EndMenu.EndExit.Tap();
    handset.Restart();
    EXPECT_TRUE(handset.menu().Gallery.AchiveIcon[28 + level].on());
    EXPECT_TRUE(handset.menu().Styles.Style[level].interactable());
    if (level < kCampaignLevels) {
      EXPECT_FALSE(handset.menu().Styles.Style[level + 1].interactable());
    }
  }
}

TEST(Campaign, DeedsInPlayEarnTheirAchievements) {
  Table table{Campaign(2)};
  table.Hold(1, 22).GiveGroup(1, kGoldGroup).Found(1, 1).GiveGroup(1, 7).OpenFirm(7);
  table.Move(kFoundOrganization).Move(kCloseFirmCard).Place(1, 11, 1).Move(kPlayHeldCard, 0);
  table.Place(1, kHolidaysField, 3).Throw(1, 1).Restart();
  std::vector<int> unlocked;
  for (const Toggle& icon : table.menu().Gallery.AchiveIcon) {
    if (icon.on()) unlocked.push_back(icon.number());
  }
  // The whole list is compared, so an achievement too many fails as well as one too few.
  EXPECT_EQ(unlocked, (std::vector{6, 8, 9, 19, 23}));
}

TEST(Campaign, AHeldCardGivenBackWithASurrenderEarnsNothing) {
  Table table{Campaign(2)};
  // Card 22 is also held in the test above, where it is played. Here the cards leave the hand by
  // surrender, and no icon may light up.
  table.Hold(1, 22).Hold(1, 20).Place(1, kHolidaysField, 3).Move(kPlayerSurrender).Wait(10);
  table.Restart();
  for (const Toggle& icon : table.menu().Gallery.AchiveIcon)
    EXPECT_FALSE(icon.on()) << icon.number();
}

}  // namespace
}  // namespace corvanta
