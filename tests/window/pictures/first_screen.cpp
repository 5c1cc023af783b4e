/*
 * Walks through the menus that come before a game and shoots them. One test starts from a handset
 * without settings, so the choice of language comes up first; the others start from a fixture
 * whose settings describe a player with a record behind him. Each test is one continuous session:
 * a click leads on from the page that the last click opened, so a step can't be moved or dropped
 * alone. The lobby is partly staged by hand, with its labels and buttons shown or hidden directly
 * on the scene.
 */
#include "window/pictures/pictures.h"

namespace corvanta {
namespace {

/// A player halfway through the campaign.
Settings Veteran() {
  Settings settings{.capital = 15480, .turns = 61, .rating = 33250, .language = PictureLanguage()};
  // Index 19 is in this list and the gallery shot clicks AchiveIcon[19], so change the two
  // together.
  for (const int achievement : {1, 2, 3, 5, 8, 9, 11, 12, 13, 15, 16, 19, 22, 24, 26, 29, 30}) {
    settings.achivment[achievement] = true;
  }
  return settings;
}

struct FirstScreen : testing::Test {
  // The driver and the menu reference are both made from the handset, so it has to be declared
  // first.
  Handset handset{Veteran(), 1};
  WindowDriver driver{handset};
  MenuScene& menu = handset.menu();
};

TEST(FirstStart, Pages) {
  Handset handset{std::nullopt, 1};
  WindowDriver driver{handset};
  MenuScene& menu = handset.menu();
  Shoot(driver, "menu-language");
  // The button has to match the language asked for, since Shoot puts that language in the file
  // name.
  const bool russian = PictureLanguage() == Language::kRu;
  driver.Click(russian ? menu.LanguageEnter.Russian : menu.LanguageEnter.English);
  Shoot(driver.Click(menu.Title.LocalGame).Run(3), "menu-local-new");
  Shoot(driver.Click(menu.LocalEnter.AchiveButton).Run(1), "menu-gallery-new");
}

TEST_F(FirstScreen, Pages) {
  Shoot(driver.Run(2), "menu-title");
  Shoot(driver.Click(menu.Title.Rules).Run(1), "menu-rules");
  // One second after the click the pages are still changing; the next shot comes two seconds
  // later, when the local page has arrived.
  Shoot(driver.Click(menu.GameRules.Back).Click(menu.Title.LocalGame).Run(1), "menu-transition");
  Shoot(driver.Run(2), "menu-local");
  driver.Click(menu.LocalEnter.AchiveButton).Click(menu.Gallery.AchiveIcon[19]);
  Shoot(driver.Run(1), "menu-gallery");
  driver.Click(menu.Gallery.Back).Click(menu.LocalEnter.StyleButton).Click(menu.Styles.Style[2]);
  Shoot(driver.Run(1), "menu-styles");
}

TEST_F(FirstScreen, Lobby) {
  LobbyPage& lobby = menu.LobbyEnter;
  LobbyControls& controls = lobby.controlPanel;
  const Texts& texts = handset.device().texts();
  Shoot(driver.Click(menu.Title.MultiGame).Run(1.1f), "lobby-transition");
  Shoot(driver.Run(2), "lobby");

  driver.Click(controls.Rating.RatingCover.CoverButton).Click(controls.MatchType[3]);
  driver.Type(controls.PlayerName, "Константин Вышеславцевич").Type(controls.MatchName, "Friday");
  lobby.Connecting.SetText(texts.busy);
  Shoot(driver.Run(1), "lobby-failed");

  controls.Hide();
  lobby.progressLabel.Show();
  Shoot(driver.Run(1), "lobby-connecting");

  lobby.progressLabel.Hide();
  lobby.Room.SetNumber(5);
  lobby.Room.Show();
  lobby.waitLabel.Show();
  // The slot moves on in the second statement, after the text is set: "Anna" goes to slot 1 and
  // the long name to slot 2.
  for (int slot = 1; const char* name : {"Anna", "Константин Вышеславцевич"}) {
    lobby.PlayerSlot[slot].SetText(name);
    lobby.PlayerSlot[slot++].Show();
  }
  Shoot(driver.Run(1), "lobby-room");

  lobby.Room.SetNumber(2);
  lobby.StartButton.Show();
  lobby.StatisticList.Show();
  // Each column gets the same rank, but the numbers below go to column 1 alone.
  for (Statistics& column : lobby.StatisticList.Column) column.Rank.SetText(texts.rank[3]);
  lobby.StatisticList.Column[1].Capital.SetNumber(15480);
  lobby.StatisticList.Column[1].Turn.SetNumber(61);
  lobby.StatisticList.Column[1].Percent.SetNumber(53);
  Shoot(driver.Run(4), "lobby-rating");
}

}  // namespace
}  // namespace corvanta
