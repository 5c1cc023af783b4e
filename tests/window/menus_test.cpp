#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <set>

#include "engine/posix/posix_files.h"
#include "support/table.h"
#include "window/driver/tooltip_tour.h"

namespace corvanta {
namespace {

/// Longer than the way from the title to a page.
constexpr float kTransitionSeconds = 2;
constexpr int kFirstLevelWon = 29;

/// Clicks through the human's turns, buying nothing, until the condition holds.
void PlayUntil(WindowDriver& driver, Handset& handset, const std::function<bool()>& done) {
  BoardScene& scene = handset.scene();
  std::vector<const Button*> moves{&scene.Turn,
                                   &scene.End,
                                   &scene.Auction,
                                   &scene.Repurchase,
                                   &scene.AuctionInterface.Cancel,
                                   &scene.ValutBuyInterface.ValutCancel,
                                   &scene.TradeInterface.Cancel,
                                   &scene.TradeInterface.Return,
                                   &scene.MainCard};
  for (int second = 0; !done(); ++second) {
    if (second == 600) throw Stall("the game does not get there");
    const auto move = std::ranges::find_if(moves, &Button::InReach);
    if (handset.AwaitsTap() && move != moves.end()) driver.Click(**move);
    driver.Run(1);
  }
}

void OpenLevel(WindowDriver& driver, Handset& handset, int level) {
  driver.Click(handset.menu().Title.LocalGame).Run(kTransitionSeconds);
  driver.Click(handset.menu().LocalEnter.Level[level].Play).Run(1);
  driver.Click(handset.scene().StartMenu.StartButton);
}

TEST(Menus, ANewPlayerWinsALevelSavesInTheNextAndFindsItAllAgain) {
  const QTemporaryDir folder;
  PosixFiles files{folder.filePath("corvanta").toStdString()};
  Handset handset{std::nullopt, 1, {.files = &files}};
  const Texts& russian = TextsOf(Language::kRu);
  GameState saved;
  {
    WindowDriver driver{handset, kPhone};
    driver.Click(handset.menu().LanguageEnter.Russian);
    OpenLevel(driver, handset, 1);
    for (const Seat seat : kSeats) {
      if (handset.state().players.team[seat] == 2) handset.state().bank.count[seat] = -100'000;
    }
    PlayUntil(driver, handset, [&] { return handset.scene().EndMenu.shown(); });
    EXPECT_TRUE(driver.PlaceOf(handset.scene().Achievement));
    driver.Click(handset.scene().EndMenu.EndExit).Run(1);

    OpenLevel(driver, handset, 2);
    BoardScene& scene = handset.scene();
    PlayUntil(driver, handset,
              [&] { return scene.Turn.InReach() && scene.Menu.SaveButton.shown(); });
    driver.Click(scene.MainMenuButton).Drag(scene.Menu.Volume, 0.2f).Click(scene.Menu.Tooltips);
    EXPECT_EQ(driver.TextOf(scene.Menu.SaveButton.label), russian.savesLeft[1]);
    saved = handset.state();
    driver.Click(scene.Menu.SaveButton).Click(scene.Menu.Leave).Run(1);
    driver.Click(handset.menu().Title.Exit);
    EXPECT_TRUE(handset.device().wants_to_quit());
  }
  EXPECT_TRUE(files.Exists("/game.dat"));

  handset.Restart();
  WindowDriver driver{handset, kPhone};
  MenuScene& menu = handset.menu();
  driver.Click(menu.Title.LocalGame).Run(kTransitionSeconds).Click(menu.LocalEnter.AchiveButton);
  driver.Click(menu.Gallery.AchiveIcon[kFirstLevelWon]);
  EXPECT_TRUE(menu.Gallery.AchiveIcon[kFirstLevelWon].on());
  EXPECT_EQ(driver.TextOf(menu.Gallery.Caption.AchivementName), "ПЕРВЫЙ ШАГ");

  driver.Press(Qt::Key_Escape).Click(menu.LocalEnter.Continue).Run(1);
  ASSERT_TRUE(handset.device().game());
  EXPECT_EQ(handset.state().bank.count, saved.bank.count);
  EXPECT_EQ(handset.state().fields.owned, saved.fields.owned);
  EXPECT_EQ(handset.state().players.player, saved.players.player);
  GameMenu& game_menu = handset.scene().Menu;
  driver.Press(Qt::Key_Escape);
  EXPECT_TRUE(driver.PlaceOf(game_menu.Resume));
  EXPECT_NEAR(game_menu.Volume.value(), 0.2f, 0.01f);
  EXPECT_FALSE(game_menu.Tooltips.on());
}

TEST(Menus, AFreeGameIsSetUpByTypingAndTapping) {
  Handset handset{RegularsSettings(), 1};
  WindowDriver driver{handset};
  driver.Click(handset.menu().Title.LocalGame).Run(kTransitionSeconds);
  driver.Click(handset.menu().LocalEnter.NewGame).Run(1);
  BoardScene& scene = handset.scene();
  SetupMenu& setup = scene.StartMenu;
  driver.Type(setup.Entry[1].Input, "Аня").Click(setup.colorButton[4]).Click(setup.EnterButton);
  driver.Type(setup.Entry[2].Input, "<b>Bo</b>").Click(setup.EnterButton);
  driver.Click(setup.Entry[3].AIToggle).Click(setup.EnterButton).Click(setup.DeleteButton);
  driver.Click(setup.StartButton);

  const GameState& state = handset.state();
  std::vector<std::tuple<int, bool, std::string>> seats;
  for (Seat seat = 1; seat <= state.chips.activePlayers; ++seat) {
    seats.emplace_back(state.players.color[seat], state.match.ai[seat],
                       driver.Run(0.5f).TextOf(scene.PlayerInfo[seat].PlayerName));
  }
  using testing::FieldsAre;
  EXPECT_THAT(seats, testing::UnorderedElementsAre(
                         FieldsAre(4, false, "Аня"), FieldsAre(1, false, "<b>Bo</b>"),
                         FieldsAre(2, true, testing::StartsWith("Player"))));

  PlayUntil(driver, handset, [&] { return scene.Turn.InReach(); });
  const Seat thrower = state.players.player;
  driver.Click(scene.Turn).Settle();
  EXPECT_EQ(state.chips.position[thrower], state.turn.dice1 + state.turn.dice2);
}

TEST(Menus, EveryTooltipStandsBesideItsControlOnAPhone) {
  std::set<int> seen;
  TourTooltips(Language::kRu, kPhone, [&](WindowDriver& driver, BoardScene& scene) {
    std::vector<QRectF> taken;
    for (int number = 1; number <= kTooltipCount; ++number) {
      const Tooltip& tooltip = scene.help[number];
      if (!tooltip.shown()) continue;
      SCOPED_TRACE(number);
      seen.insert(number);
      const auto bubble = driver.PlaceOf(tooltip);
      const auto control = driver.PlaceOf(*scene.Find(tooltip.Anchor.text()));
      ASSERT_TRUE(bubble && control);
      EXPECT_TRUE(QRectF({0, 0}, kPhone).contains(*bubble));
      EXPECT_TRUE(bubble->adjusted(-20, -20, 20, 20).intersects(*control));
      for (const QRectF& other : taken) EXPECT_FALSE(bubble->intersects(other));
      EXPECT_FALSE(bubble->intersects(*control));
      taken.insert(taken.end(), {*bubble, *control});
    }
  });
  EXPECT_EQ(seen.size(), kTooltipCount);
}

TEST(Menus, ATooltipGoesWhenItsControlIsFoldedAway) {
  constexpr int kPanelTooltip = 19;
  Seating seating = Humans(2);
  seating.settings.nh = false;
  Table table{seating};
  table.Give(2, {4}).SkipTurn();
  WindowDriver driver{table};
  const Tooltip& tooltip = table.scene().help[kPanelTooltip];
  EXPECT_FALSE(driver.Run(0.5f).LayOut().PlaceOf(tooltip).value_or(QRectF()).isEmpty());
  driver.Click(table.scene().Interface[2].PlayerButton).Run(0.5f).LayOut();
  ASSERT_TRUE(tooltip.shown());
  EXPECT_TRUE(driver.PlaceOf(tooltip).value_or(QRectF()).isEmpty());
}

TEST(InGameMenu, ItsRulesAndItsQuestionOpenAndClose) {
  Table table{Humans(2)};
  WindowDriver driver{table, kPhone};
  GameMenu& menu = table.scene().Menu;
  driver.Click(table.scene().MainMenuButton).Click(menu.Rules).Click(menu.GameRules);
  driver.Click(menu.SurrenderButton).Click(menu.SurrenderQuestion.No).Click(menu.Resume);
  EXPECT_FALSE(menu.shown());
}

}  // namespace
}  // namespace corvanta
