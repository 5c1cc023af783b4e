/*
 * Plays the game in a phone-sized window and checks what the player can see and reach: the turn's
 * texts, the property panel's far corners, and the dimming of controls that a tap would not reach.
 * A test sets up a Table and makes a driver on it, which clicks, lets time pass and reads the
 * drawn items. Two helpers check the dimming: one looks at what lies under a cover at one moment,
 * the other plays on tick by tick and looks at each control as it appears. The last test checks
 * that the driver itself refuses bad clicks.
 */
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "support/party.h"
#include "support/table.h"
#include "window/driver/window_driver.h"

namespace corvanta {
namespace {

constexpr int kHolidaysCard = 19;

TEST(Hud, PlaysATurnAndShowsItsMoneyAndWhoIsNext) {
  Table table{Humans(2)};
  table.Place(1, 62).Give(1, {4});
  BoardScene& scene = table.scene();
  WindowDriver driver{table, kPhone};

  table.game().managers().Di.FixNextFaces(2, 4);
  driver.Click(scene.Turn).Settle();
  EXPECT_EQ(driver.TextOf(scene.dicesText), "2 + 4 = 6");
  table.TapCard();
  EXPECT_EQ(driver.Run(2).TextOf(scene.PlayerInfo[1].CountText), "2400");

  driver.Click(scene.End).Settle();
  EXPECT_EQ(driver.TextOf(scene.Actor.label), "Player 2");
  EXPECT_TRUE(driver.PlaceOf(scene.Interface[2].PlayerButton));
  EXPECT_FALSE(driver.PlaceOf(scene.Interface[1].PlayerButton));
}

TEST(Hud, TheCornersOfTheFullestPanelAreWithinReachOnAPhone) {
  Table table{Humans(5)};
  for (Group group = 1; group <= kLastGroup; ++group) table.GiveGroup(1, group);
  table.SetGold(1, 50);
  BoardScene& scene = table.scene();
  PropertyPanel& panel = scene.Interface[1];
  WindowDriver driver{table, kPhone};
  // Rows count from 1 and columns from 0: Slots[3][11] has to open the third Field of group 12.
  // Return is tapped on the scene directly, since only the slot's place is under test.
  const auto manage = [&](int row, int column) {
    driver.Click(panel.Slots[row][column]).Settle();
    EXPECT_EQ(table.state().card.field, FieldsOf(column + 1)[row - 1]);
    scene.Managment.Return.Tap();
    driver.Settle();
  };

  driver.Click(panel.PlayerButton);
  manage(1, 0);
  manage(3, 11);
  // The last columns come within reach only once the panel has slid.
  driver.Click(panel.SlidingButton);
  manage(4, 12);
  manage(2, 14);

  driver.Click(panel.FirmIndicators[11]).Settle();
  EXPECT_EQ(table.state().window.firmNum, 12);
  scene.FirmInterface.Return.Tap();
  driver.Settle().Click(panel.Valut).Settle();
  EXPECT_TRUE(scene.ValutChangeInterface.shown());
}

TEST(Hud, OnHolidaysThePanelExplainsItsCoverButAHeldCardPlays) {
  Seating seating = Humans(2);
  seating.settings.nh = false;
  Table table{seating};
  table.state().match.h.fill(true);
  table.Give(1, {4}).Hold(1, kHolidaysCard).Place(1, kHolidaysField, 3);
  PropertyPanel& panel = table.scene().Interface[1];
  WindowDriver driver{table, kPhone};

  // Click checks that the slot itself takes the press, yet no card may open.
  driver.Click(panel.PlayerButton).Click(panel.Slots[1][0]);
  EXPECT_FALSE(table.scene().MainCard.shown());
  driver.Click(panel.HelpCover).Click(panel.ChanceCard[0]).Settle();
  EXPECT_EQ(table.state().stops.stop[1], 0);
}

/// How the theme draws what a tap would not reach, and a little more for rounding.
constexpr double kDimmed = 0.46;

/// Seat 1 has a Field and a held card.
void Furnish(Table& device) { device.Give(1, {4}).Hold(1, kHolidaysCard); }

/// Every control that is drawn under a cover is dimmed, and the deal button just as the throw. The
/// main card is read by everyone, so it keeps its full strength.
void ExpectDimmedUnderTheCovers(WindowDriver& driver, BoardScene& scene) {
  // Soon enough that a computer has not yet begun.
  driver.Click(scene.Interface[1].PlayerButton).Run(0.6f);
  std::vector<std::string> dimmed;
  for (Node* node : scene.nodes()) {
    const auto* control = dynamic_cast<const Control*>(node);
    if (!control || !control->Visible() || !control->CoverOver() || node == &scene.MainCard)
      continue;
    const std::optional<double> opacity = driver.OpacityOf(*control);
    // A control may be visible to the game and yet have no item in the window; then there is
    // nothing to measure.
    if (!opacity) continue;
    EXPECT_LE(*opacity, kDimmed) << node->Path();
    dimmed.push_back(node->Path());
  }
  // Makes sure that the loop above found the controls that matter; with none found it would pass
  // unchecked.
  EXPECT_THAT(dimmed, testing::IsSupersetOf({"Turn", "TradeButton", "Interface[1].Slots[1][0]",
                                             "Interface[1].ChanceCard[0]"}));
  EXPECT_EQ(driver.OpacityOf(scene.TradeButton), driver.OpacityOf(scene.Turn));
}

TEST(Hud, OnSomebodyElsesDeviceEveryControlUnderTheCoverIsDimmed) {
  Party match{PlayMode::kOnlineGame, 2};
  for (Table& device : match) Furnish(device);
  Table& watcher = match[0].state().play.myNum == 1 ? match[1] : match[0];
  WindowDriver driver{watcher, kPhone};
  ExpectDimmedUnderTheCovers(driver, watcher.scene());
}

TEST(Hud, WhileTheComputerPlaysEveryControlUnderTheCoverIsDimmed) {
  Table table{WithComputers(Humans(2), {1})};
  Furnish(table);
  WindowDriver driver{table, kPhone};
  ExpectDimmedUnderTheCovers(driver, table.scene());
}

TEST(Hud, WhatATapReachesIsDrawnInFull) {
  Table table{Humans(2)};
  WindowDriver driver{table, kPhone};
  driver.Run(1);
  // An object that is not drawn fails here too, since an empty optional never equals 1.
  EXPECT_EQ(driver.OpacityOf(table.scene().TradeButton), 1);
  EXPECT_EQ(driver.OpacityOf(table.scene().Turn), 1);
}

/// Plays on a frame at a time until `done`, and checks that each control that appears where a tap
/// would not reach it is dimmed from the first frame that draws it. Gives the paths of those.
std::vector<std::string> ExpectDimmedFromTheirFirstFrame(WindowDriver& driver, BoardScene& scene,
                                                         const std::function<bool()>& done) {
  std::set<const Node*> drawn;
  // True only for the first look at which a control is visible. Hiding it takes it out of the set,
  // so a control that comes back is checked again.
  const auto appears = [&](const Control& control) {
    if (!control.Visible()) return drawn.erase(&control), false;
    return drawn.insert(&control).second;
  };
  // Puts the controls that are already visible into the set, so that they do not count as
  // appearing.
  for (const Node* node : scene.nodes()) {
    if (const auto* control = dynamic_cast<const Control*>(node)) appears(*control);
  }
  std::vector<std::string> dimmed;
  for (int tick = 0; !done(); ++tick) {
    if (tick == 60 * Clock::kTicksPerSecond) throw Stall("the play does not come to its end");
    driver.Run(1.0f / Clock::kTicksPerSecond);
    for (const Node* node : scene.nodes()) {
      const auto* control = dynamic_cast<const Control*>(node);
      // appears has to be asked before InReach: it also records the control, and one that came up
      // within reach would otherwise count as new when a cover falls over it later.
      if (!control || !appears(*control) || control->InReach() || node == &scene.MainCard) {
        continue;
      }
      const std::optional<double> opacity = driver.OpacityOf(*control);
      if (!opacity) continue;
      EXPECT_LE(*opacity, kDimmed) << node->Path() << " as it appears";
      dimmed.push_back(node->Path());
    }
  }
  return dimmed;
}

TEST(Hud, WhatAppearsDuringTheComputersTurnIsDimmedFromItsFirstFrame) {
  Table table{WithComputers(Humans(2), {2})};
  BoardScene& scene = table.scene();
  WindowDriver driver{table, kPhone};
  table.LandOn(kParkingField).TapCard();
  // The computer lands on Water, for sale, and buys it.
  table.game().managers().Di.FixNextFaces(2, 3);
  driver.Run(1).Click(scene.End);
  const std::vector<std::string> dimmed =
      ExpectDimmedFromTheirFirstFrame(driver, scene, [&] { return table.AwaitsTap(); });
  EXPECT_THAT(dimmed, testing::IsSupersetOf({"Turn", "TradeButton", "BuyInterface.Buy", "End"}));
  // The throw of 2 + 3 took the computer to Field 5, so the dimming was watched through a real
  // purchase.
  EXPECT_EQ(table.Owner(5), 2);
}

TEST(Hud, AButtonThatComesWithinReachWhileItIsDrawnBrightensByDegrees) {
  Table table{Humans(2)};
  table.Give(1, {4});
  BoardScene& scene = table.scene();
  WindowDriver driver{table, kPhone};
  driver.Click(scene.Interface[1].PlayerButton).Click(scene.Interface[1].Slots[1][0]);
  const Button& back = scene.Managment.Return;
  ExpectDimmedFromTheirFirstFrame(driver, scene, [&] { return back.InReach(); });
  // Reading the opacity lets no time pass, so the three moments are 0, 0.2 and 0.5 seconds after
  // the button came within reach.
  EXPECT_LT(driver.OpacityOf(back), 0.6);
  EXPECT_GT(driver.Run(0.2f).OpacityOf(back), kDimmed);
  EXPECT_LT(driver.OpacityOf(back), 1);
  EXPECT_EQ(driver.Run(0.3f).OpacityOf(back), 1);
}

TEST(WindowDriver, RefusesWhatAFingerCouldNotHit) {
  Table table{Humans(2)};
  for (Group group = 1; group <= kLastGroup; ++group) table.GiveGroup(1, group);
  PropertyPanel& panel = table.scene().Interface[1];
  WindowDriver driver{table, kPhone};
  // Each macro expects exactly one failure with this text and keeps it from failing the test.
  EXPECT_NONFATAL_FAILURE(driver.Click(table.scene().End), "End is not on screen");
  driver.Click(panel.PlayerButton);
  EXPECT_NONFATAL_FAILURE(driver.Click(panel.Slots[1][12]), "Slots[1][12] lands on");
}

}  // namespace
}  // namespace corvanta
