/*
 * Shoots the board with its panels, plates and banners at chosen moments of a game. Furnish deals
 * out the same fields, money and positions for the tests that need a game under way, and each test
 * then overrides what it wants to differ, so its own calls come after Furnish. Short runs such as
 * 0.4 or 0.8 seconds stop in the middle of an animation on purpose, while Settle or a longer run
 * lets it finish before the next click.
 */
#include "window/pictures/pictures.h"

namespace corvanta {
namespace {

constexpr int kHolidaysCard = 19;

/// Seat 1 is well into a game.
void Furnish(Table& table) {
  // Pledge names fields without a seat; 50 and 28 both come from the gifts to seat 1 on the line
  // above, so the gifts have to be made first.
  table.Found(1, 2, 1).Give(1, {17, 18, 28}).GiveGroup(1, 8).Give(1, {49, 50, 60, 5, 21, 22});
  table.Found(2, 1, 2).Give(2, {12, 13, 8}).Give(3, {23, 25, 37, 55}).Pledge({50, 28});
  table.SetCheques(1, 1240).SetCheques(2, 860).SetGold(1, 45);
  table.Place(1, 4).Place(2, 9).Place(3, 13);
}

TEST(Hud, Turn) {
  // Seat 2 is a computer, so ending the first turn leads straight to the picture of a computer's
  // turn.
  Table table{InPictureLanguage(WithComputers(Humans(4), {2, 4}))};
  Furnish(table);
  WindowDriver driver{table};
  Shoot(driver.Run(4), "turn");
  Shoot(driver.Click(table.scene().Interface[1].PlayerButton).Run(1), "property");
  // Furnish gave field 12 to seat 2, so seat 1 owes rent here and the tap on the card pays it.
  table.LandOn(12);
  driver.Run(4);
  table.scene().MainCard.Tap();
  Shoot(driver.Run(0.8f), "rent-paid");
  Shoot(driver.Settle().Click(table.scene().End).Run(1.1f), "hand-over");
  driver.Run(1.2f).Click(table.scene().Interface[2].PlayerButton);
  Shoot(driver.Run(0.4f), "computer-turn");
}

TEST(Hud, Trouble) {
  Table table{InPictureLanguage(Teams(5))};
  Furnish(table);
  // This replaces the position on field 4 that Furnish gave to seat 1.
  table.Hold(1, kHolidaysCard).Place(1, kHolidaysField, 3);
  WindowDriver driver{table};
  Shoot(driver.Run(4), "holidays");
  // The balance is cut to 30 before the landing, so the card for field 37, which Furnish gave to
  // seat 3, is tapped with hardly any cash in hand.
  table.Move(OperationType::kPayHolidays).SetCheques(1, 30).LandOn(37).TapCard();
  Shoot(driver.Run(4), "debt");
}

/// From above, with chips on the far row, as the turn passes to a long name and then to a player on
/// holidays.
TEST(Hud, TopView) {
  Seating seating = InPictureLanguage(Humans(4));
  seating.settings.view = CameraView::kTopView;
  Table table{seating};
  Furnish(table);
  // The state and the plate each hold the name, so it is written to both.
  table.state().players.PlayerName[2] = "Maximilian Wolkenstein";
  table.scene().PlayerInfo[2].PlayerName.SetText("Maximilian Wolkenstein");
  table.Place(2, 40).Place(3, kHolidaysField, 3).Place(4, 40);
  WindowDriver driver{table};
  Shoot(driver.Run(4), "top");
  // The first skip passes the turn from seat 1 to the long name at seat 2, the second to seat 3,
  // who is on holidays.
  table.SkipTurn();
  Shoot(driver.Run(0.5f), "top-banner");
  table.SkipTurn();
  Shoot(driver.Run(0.5f), "top-holidays");
}

/// The second player's money changes as the card closes, and while it stays for the next offer.
TEST(Hud, MoneyBesideTheCard) {
  constexpr Field kWater = 5;
  constexpr Field kGold = 22;
  Table table{InPictureLanguage(Humans(3))};
  // Seat 1 owns the gold field and the skip puts seat 2 on turn, so it is seat 2 who buys first
  // and pays rent later.
  table.Give(1, {kGold}).SkipTurn();
  WindowDriver driver{table};
  table.LandOn(kWater);
  Shoot(driver.Run(1).Click(table.scene().BuyInterface.Buy).Run(0.8f), "bought");
  driver.Settle();
  // Seat 2 ends his turn, then seats 3 and 1 are skipped, which brings seat 2 round again to land
  // on seat 1's field.
  table.EndTurn().SkipTurn().SkipTurn().LandOn(kGold);
  Shoot(driver.Run(1).Click(table.scene().MainCard).Run(0.6f), "rent-beside-card");
}

/// The most that the panel and the plates ever hold, in each view.
TEST(Hud, Full) {
  Table table{InPictureLanguage(WithComputers(Teams(5), {2, 4}))};
  BoardScene& scene = table.scene();
  for (const Seat seat : kSeats) {
    // Seats 2 and 4 get the Latin name, seats 1, 3 and 5 the Cyrillic one, so both scripts are
    // tried in one picture.
    const char* name = seat % 2 == 0 ? "Maximilian Wolkenstein" : "Константин Вышеславцевич";
    table.state().players.PlayerName[seat] = name;
    scene.PlayerInfo[seat].PlayerName.SetText(name);
  }
  for (Group group = 1; group <= kLastGroup; ++group) table.GiveGroup(1, group);
  for (const int card : {11, 19, 20, 21, 22, 23}) table.Hold(1, card);
  table.SetCheques(1, 128450).SetGold(1, 1250).Place(2, kHolidaysField, 3);
  WindowDriver driver{table};
  Shoot(driver.Run(4), "full-follow");
  Shoot(driver.Click(scene.ViewButton.UpButton).Run(4), "full-top");
  Shoot(driver.Click(scene.ViewButton.StaticButton).Run(4), "full-static");
  Shoot(driver.Click(scene.Interface[1].PlayerButton).Run(1), "full-unfolded");
  Shoot(driver.Click(scene.Interface[1].SlidingButton).Run(1), "full-slid");
}

}  // namespace
}  // namespace corvanta
