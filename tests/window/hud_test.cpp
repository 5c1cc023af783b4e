#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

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
  const auto manage = [&](int row, int column) {
    driver.Click(panel.Slots[row][column]).Settle();
    EXPECT_EQ(table.state().card.field, FieldsOf(column + 1)[row - 1]);
    scene.Managment.Return.Tap();
    driver.Settle();
  };

  driver.Click(panel.PlayerButton);
  manage(1, 0);
  manage(3, 11);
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

  driver.Click(panel.PlayerButton).Click(panel.Slots[1][0]);
  EXPECT_FALSE(table.scene().MainCard.shown());
  driver.Click(panel.HelpCover).Click(panel.ChanceCard[0]).Settle();
  EXPECT_EQ(table.state().stops.stop[1], 0);
}

TEST(WindowDriver, RefusesWhatAFingerCouldNotHit) {
  Table table{Humans(2)};
  for (Group group = 1; group <= kLastGroup; ++group) table.GiveGroup(1, group);
  PropertyPanel& panel = table.scene().Interface[1];
  WindowDriver driver{table, kPhone};
  EXPECT_NONFATAL_FAILURE(driver.Click(table.scene().End), "End is not on screen");
  driver.Click(panel.PlayerButton);
  EXPECT_NONFATAL_FAILURE(driver.Click(panel.Slots[1][12]), "Slots[1][12] lands on");
}

}  // namespace
}  // namespace corvanta
