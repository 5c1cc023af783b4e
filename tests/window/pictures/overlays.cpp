#include "support/table.h"
#include "window/driver/tooltip_tour.h"
#include "window/pictures/pictures.h"

namespace corvanta {
namespace {

constexpr std::string_view kLongName = "Константин Вышеславцевич";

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
      for (int entry = 2; entry <= 4; ++entry) driver.Click(setup.EnterButton);
      driver.Type(setup.Entry[1].Input, kLongName).Type(setup.Entry[2].Input, "Anna");
      driver.Click(setup.Entry[3].AIToggle);
    }
    Shoot(driver.Run(4), name);
  }
}

TEST(Overlays, Tooltips) {
  TourTooltips(PictureLanguage(), kDesktop, [](WindowDriver& driver, BoardScene& scene) {
    std::string name = "tooltip";
    for (int tooltip = 1; tooltip <= kTooltipCount; ++tooltip) {
      if (scene.help[tooltip].shown()) name += '-' + std::to_string(tooltip);
    }
    Shoot(driver, name);
  });
}

TEST(Overlays, Menu) {
  Table table{Spoken(Campaign(4))};
  WindowDriver driver{table};
  GameMenu& menu = table.scene().Menu;
  Shoot(driver.Click(table.scene().MainMenuButton).Run(1), "game-menu");
  Shoot(driver.Click(menu.Rules).Run(1), "game-rules");
  Shoot(driver.Click(menu.GameRules).Click(menu.SurrenderButton).Run(1), "game-question");
}

TEST(Overlays, Ending) {
  Table table{Spoken(Humans(5))};
  table.state().players.PlayerName[5] = kLongName;
  table.state().players.PlayerName[4] = "Anna";
  for (int seat = 1; seat <= 3; ++seat) table.Move(OperationType::kPlayerSurrender);
  WindowDriver driver{table};
  table.TapOperation({.type = OperationType::kPlayerSurrender});
  Shoot(driver.Run(2), "end-surrender");
  Notice& popup = table.scene().Achievement;
  popup.SetNumber(30);
  popup.label.SetText(table.device().texts().achivName[30]);
  popup.Show();
  Shoot(driver.Run(5.5f), "end-victory");
  popup.Hide();
  Shoot(driver.Run(5), "end-results");
}

TEST(Overlays, Online) {
  Table table{Spoken(Teams(4))};
  WindowDriver driver{table};
  BoardScene& scene = table.scene();
  const Texts& texts = table.device().texts();
  scene.TimerInterface.Show();
  scene.TimerInterface.Hurt[3].Hide();
  scene.TimerInterface.TimerBackground.Show();
  scene.TimerInterface.TimerBackground.label.SetNumber(12);
  scene.DialogButton.Show();
  scene.EnemyDialog.SetText(texts.dialog[1]);
  scene.EnemyDialog.Show();
  driver.Click(scene.DialogButton).Click(scene.DialogInterface.Dialog[7]);
  Shoot(driver.Run(1), "online-chat");

  driver.Click(scene.DialogButton).Run(8);
  scene.EnemyDialog.Hide();
  scene.Disconnect.SetText(std::string(kLongName) + texts.diconnect);
  scene.Disconnect.Show();
  Shoot(driver.Run(1), "online-leaver");

  for (Node* gone :
       std::initializer_list<Node*>{&scene.Disconnect, &scene.GameInterface, &scene.DialogButton}) {
    gone->Hide();
  }
  scene.Fade.Show();
  Shoot(driver.Run(1), "online-ready");
}

}  // namespace
}  // namespace corvanta
