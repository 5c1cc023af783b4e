/*
 * Shoots what lies over the board or stands in for it: the set-up page, tooltips, the game menu,
 * the endings and the course of a rating match. Most tests use a single table and stage its state
 * directly, while the rating match needs a party of two devices whose clocks and network move
 * together. Spoken puts the requested language into each seating or settings before the device is
 * made. Several popups are filled and shown by hand, so they have to be hidden again before the
 * next shot.
 */
#include "support/party.h"
#include "support/table.h"
#include "window/driver/tooltip_tour.h"
#include "window/pictures/pictures.h"

namespace corvanta {
namespace {

constexpr std::string_view kLongName = "Константин Вышеславцевич";

// The seating is taken by value, so the caller's own copy keeps its language.
Seating Spoken(Seating seating) {
  seating.settings.language = PictureLanguage();
  return seating;
}

TEST(Overlays, SetUp) {
  for (const auto& [mode, name] : {std::pair{PlayMode::kLocalFreeGame, "setup-free"},
                                   {PlayMode::kLocalTeamGame, "setup-teams"},
                                   {PlayMode::kCampaignLevel1, "setup-campaign"}}) {
    Handset handset{Spoken({}).settings, 1};
    handset.OpenLocal(mode);
    WindowDriver driver{handset};
    SetupMenu& setup = handset.scene().StartMenu;
    if (mode == PlayMode::kLocalTeamGame) {
      // The counter runs from 2 to 4, giving three clicks on the button. Entries 1 and 2 are then
      // named, entry 3 is handed to the computer and entry 4 stays as it came.
      for (int entry = 2; entry <= 4; ++entry) driver.Click(setup.EnterButton);
      driver.Type(setup.Entry[1].Input, kLongName).Type(setup.Entry[2].Input, "Anna");
      driver.Click(setup.Entry[3].AIToggle);
    }
    Shoot(driver.Run(4), name);
  }
}

TEST(Overlays, Tooltips) {
  for (const bool top_view : {false, true}) {
    // The tour does the staging and calls the lambda at each stop, where the picture is taken.
    TourTooltips(PictureLanguage(), kDesktop, top_view, 2,
                 [&](WindowDriver& driver, BoardScene& scene) {
                   std::string name = top_view ? "tooltip-top" : "tooltip";
                   // The name lists the tooltips on show, so stops with different tooltips get
                   // different files: 3 and 7 seen from above give "tooltip-top-3-7".
                   for (int tooltip = 1; tooltip <= kTooltipCount; ++tooltip) {
                     if (scene.help[tooltip].shown()) name += '-' + std::to_string(tooltip);
                   }
                   Shoot(driver, name);
                 });
  }
}

TEST(Overlays, Menu) {
  Table table{Spoken(Campaign(4))};
  WindowDriver driver{table};
  GameMenu& menu = table.scene().Menu;
  // Shown by hand, so that the picture includes the button whatever the state of the game.
  menu.SaveButton.Show();
  Shoot(driver.Click(table.scene().MainMenuButton).Run(1), "game-menu");
  Shoot(driver.Click(menu.Rules).Run(1), "game-rules");
  Shoot(driver.Click(menu.GameRules).Click(menu.SurrenderButton).Run(1), "game-question");
}

void StageCapitals(Table& table) {
  // The square spreads the results widely: seat 1 gets 2345, seat 2 gets 4490 and seat 5 gets
  // 19505, so no two seats tie.
  for (const Seat seat : kSeats) table.state().bank.capitalMax[seat] = 1630 + 715 * seat * seat;
}

TEST(Overlays, Ending) {
  Table table{Spoken(Humans(5))};
  table.state().players.PlayerName[5] = kLongName;
  table.state().players.PlayerName[4] = "Anna";
  StageCapitals(table);
  // Three players give up before the window opens. The fourth does so after it, so that the
  // surrender itself can be shot, and seat 5 is left as the winner.
  for (int seat = 1; seat <= 3; ++seat) table.Move(OperationType::kPlayerSurrender);
  WindowDriver driver{table};
  table.TapOperation({.type = OperationType::kPlayerSurrender});
  Shoot(driver.Run(2), "end-surrender");
  Notice& popup = table.scene().Achievement;
  // The number and the label are set separately and both have to name achievement 30.
  popup.SetNumber(30);
  popup.label.SetText(table.device().texts().achivName[30]);
  popup.Show();
  Shoot(driver.Run(5.5f), "end-victory");
  popup.Hide();
  Shoot(driver.Run(7), "end-results");
}

TEST(Overlays, TeamEnding) {
  constexpr OperationType kSurrender = OperationType::kPlayerSurrender;
  Table table{Spoken(Teams(5))};
  table.state().players.PlayerName[5] = kLongName;
  StageCapitals(table);
  // The skips choose who gives up; without them the surrenders would come from seats that follow
  // one another, as in the test above.
  table.Move(kSurrender).SkipTurn().Move(kSurrender).SkipTurn().SkipTurn().Move(kSurrender);
  // The temporary driver lives until the whole statement ends, which is long enough for Shoot to
  // use the reference that Run returns.
  Shoot(WindowDriver{table}.Run(12), "end-team-results");
}

TEST(Overlays, RatingMatch) {
  Party party;
  Handset& own = party.Add(Spoken({}).settings);
  // The long nick is typed in before the meeting, so that the second device takes it into the
  // match.
  party.Add().menu().LobbyEnter.controlPanel.Rating.PlayerNick.SetText(kLongName);
  party.Meet(PlayMode::kRatingMatch);
  WindowDriver driver{own};
  Shoot(driver.Run(1), "online-room");
  party.LoadBoard();
  Shoot(driver.Run(0.5f), "online-ready");

  BoardScene& scene = own.scene();
  party.AwaitStart().RunUntil([&] { return scene.TimerInterface.TimerBackground.shown(); });
  // The party counts from 0, so party[1] is the opponent and party[0] the device in the window.
  party[1].scene().DialogButton.Tap();
  party[1].scene().DialogInterface.Dialog[1].Tap();
  // Gives the opponent's message time to cross the network before the window's own player opens
  // the chat.
  party.Wait(0.5f);
  driver.Click(scene.DialogButton).Click(scene.DialogInterface.Dialog[7]);
  Shoot(driver.Run(1), "online-chat");
  Shoot(driver.Click(scene.DialogButton).Click(scene.MainMenuButton).Run(0.5f), "online-menu");
  driver.Click(scene.Menu.Resume);

  // Nobody makes the move that the timer asks for, so the timer goes when the time is up.
  party.RunUntil([&] { return !scene.TimerInterface.TimerBackground.shown(); });
  Shoot(driver.Run(0.4f), "online-life");
  LeaveBoard(party[1]);
  party.RunUntil([&] { return scene.Disconnect.shown(); });
  Shoot(driver.Run(1), "online-leaver");
  party.RunUntil([&] { return scene.EndMenu.shown(); });
  Shoot(driver.Run(2.5f), "online-results");
}

}  // namespace
}  // namespace corvanta
