#include <gtest/gtest.h>

#include "support/bare_stage.h"
#include "support/table.h"
#include "ui/text_manager.h"
#include "window/driver/window_driver.h"

namespace corvanta {
namespace {

constexpr Field kWheat = 4;  ///< Costs 200.
constexpr Field kChanceField = 14;
constexpr int kInheritanceCard = 0;
constexpr int kFreeChoiceCard = 9;

/// Five humans at the smallest screen, where one thing is likeliest to lie over another.
struct Windows : testing::Test {
  void Click(const Node& node) { driver.Click(node).Settle(); }
  float RealSeconds(float game_seconds) { return game_seconds / table.game().time_scale(); }

  Table table{Humans(5)};
  BoardScene& scene = table.scene();
  WindowDriver driver{table, kPhone};
};

TEST_F(Windows, BuysAtHalfPriceAndTheNextPlayerBuysOut) {
  table.LandOn(kWheat);
  EXPECT_EQ(driver.TextOf(scene.BuyInterface.priceText), "200");
  Click(scene.MainCard);
  EXPECT_EQ(driver.TextOf(scene.BuyInterface.priceText), "100");
  EXPECT_EQ(driver.TextOf(scene.MainCard.LoanCardText), "wheat");
  Click(scene.BuyInterface.Buy);
  EXPECT_EQ(table.Cheques(1), 1900);

  table.EndTurn().LandOn(kWheat);
  Click(scene.Repurchase);
  table.EndTurn().LandOn(kWheat);
  Click(scene.BuyInterface.Buy);
  EXPECT_EQ(table.Owner(kWheat), 3);
}

TEST_F(Windows, Bids) {
  AuctionWindow& auction = scene.AuctionInterface;
  table.LandOn(kWheat);
  Click(scene.Auction);
  driver.Drag(auction.Bar, 1).Click(auction.Bar.Less).Click(auction.Bar.Less);
  EXPECT_EQ(driver.TextOf(auction.offerText), "1980");
  Click(auction.Confirm);
  EXPECT_EQ(driver.TextOf(auction.offerText), "1990");
  for (int others = 0; others < 4; ++others) Click(auction.Cancel);
  EXPECT_EQ(table.Owner(kWheat), 2);
  EXPECT_EQ(table.Cheques(2), 20);
}

TEST_F(Windows, PaysRentAndBuysAGoldFieldOut) {
  table.Give(2, {22}).LandOn(22);
  EXPECT_EQ(driver.TextOf(scene.RentInterface.rentText), "125");
  Click(scene.MainCard);
  EXPECT_EQ(table.Cheques(1), 1875);
  Click(scene.ValutBuyInterface.ValutBuy);
  EXPECT_EQ(table.Owner(22), 1);
}

TEST_F(Windows, PledgesAndExchangesGold) {
  PropertyPanel& panel = scene.Interface[1];
  table.Give(1, {kWheat}).SetGold(1, 110);
  driver.Click(panel.PlayerButton);
  Click(panel.Slots[1][0]);
  Click(scene.MainCard);
  EXPECT_EQ(driver.TextOf(scene.Managment.redemptionText), "+100");
  Click(scene.Managment.Return);
  EXPECT_EQ(table.Rent(kWheat), 0);

  GoldExchangeWindow& exchange = scene.ValutChangeInterface;
  Click(panel.Valut);
  driver.Drag(exchange.Bar, 0.55f).Click(exchange.Bar.More);
  EXPECT_EQ(driver.TextOf(exchange.valutText), "35");
  EXPECT_FALSE(driver.PlaceOf(scene.TradeButton)) << "It would be refused";
  Click(exchange.Return);
  EXPECT_TRUE(driver.PlaceOf(scene.TradeButton));
  EXPECT_EQ(table.Cheques(1), 2000 + 100 + 375);
}

TEST_F(Windows, FoundsAndEquipsAnOrganization) {
  FirmWindowView& window = scene.FirmInterface;
  table.GiveGroup(1, 1).Give(1, {22}).OpenFirm(1);
  Click(window.UnionButton);
  for (const FirmCard& card : window.Firm) Click(card.UpButton);
  Click(window.Firm[3].DownButton);
  EXPECT_EQ(driver.TextOf(window.Firm[1].CardRent), "150");
  EXPECT_TRUE(driver.Run(1).PlaceOf(window.Firm[1].Machine[1]));
  EXPECT_FALSE(driver.PlaceOf(window.Firm[3].Machine[1]));
  EXPECT_EQ(driver.TextOf(window.firmText), "−637");

  driver.Click(window.Valut).Click(window.Help).Click(window.Firm[2]).Click(window.Card);
  Click(window.Return);
  EXPECT_EQ(table.Cheques(1), 2000 - 637);
}

TEST_F(Windows, ADrawnCardTurnsInStepWithTheGameAndIsSeenUntilItHasLeft) {
  MainCardView& card = scene.MainCard;
  table.Stack(Deck::kChance, kInheritanceCard).LandOn(kChanceField);
  driver.Run(1).Click(card);
  while (card.sprite() == "Chance") driver.Run(1.0f / Clock::kTicksPerSecond);
  const qreal on_edge = driver.PlaceOf(card.ChancesText).value().width();
  EXPECT_LT(on_edge, driver.Settle().PlaceOf(card.ChancesText).value().width() / 4);
  EXPECT_EQ(driver.TextOf(card.ChancesCount.label), "+500");

  driver.Click(card.Prompt);
  EXPECT_EQ(table.Cheques(1), 2500);
  EXPECT_TRUE(driver.Run(RealSeconds(0.3f)).PlaceOf(card));
  EXPECT_FALSE(driver.Run(RealSeconds(0.5f)).PlaceOf(card));
}

TEST_F(Windows, TheFreeChoiceHasRoomForEveryField) {
  ChoiceScreen& screen = scene.TradeInterface;
  table.Stack(Deck::kChance, kFreeChoiceCard).LandOn(kChanceField).TapCard().TapCard();
  const QRectF last = driver.Run(1).PlaceOf(screen.Slot[54]).value();
  EXPECT_GE(std::min(last.width(), last.height()), 44);

  Click(screen.Slot[1]);
  Click(scene.Repurchase);
  Click(screen.Slot[54]);
  Click(scene.BuyInterface.Buy);
  EXPECT_EQ(table.Owner(54), 1);
}

TEST_F(Windows, CompletesADealFromTheFullestGridAndTheProposersPanel) {
  ChoiceScreen& screen = scene.TradeInterface;
  for (Group group = 1; group <= kLastGroup; ++group) {
    table.GiveGroup(group == kTransportGroup ? 1 : 5, group);
  }
  Click(scene.TradeButton);
  Click(screen.PlayerButton[2]);
  Click(screen.PlayerButton[5]);
  Click(screen.Slot[1]);
  Click(screen.Slot[54]);
  Click(scene.Interface[1].Slots[4][0]);
  driver.Drag(screen.ChangeInterface.ChangeScroll, 1)
      .Click(screen.ChangeInterface.ChangeScroll.Less);
  Click(screen.Trade);
  EXPECT_EQ(driver.Run(1).TextOf(screen.ChangeInterface.Player.CountText), "1990 cheques");
  EXPECT_FALSE(driver.PlaceOf(scene.Interface[1].Slots[4][0])) << "The panel makes way";
  Click(screen.Confirm);

  EXPECT_EQ(table.Owner(1), 1);
  EXPECT_EQ(table.Owner(54), 1);
  EXPECT_EQ(table.Owner(56), 5);
  EXPECT_EQ(table.Cheques(1), 10);
}

void ExpectNothingElided(const QQuickItem& item) {
  EXPECT_FALSE(item.isVisible() && item.property("truncated").toBool())
      << item.property("text").toString().toStdString();
  for (const QQuickItem* child : item.childItems()) ExpectNothingElided(*child);
}

TEST(MainCard, HasRoomForEveryTextOnAPhone) {
  for (const Language language : {Language::kRu, Language::kEn}) {
    BareStage bare{language};
    TextManager painter{bare.stage};
    MainCardView& card = bare.scene.MainCard;
    WindowDriver driver{bare.scene, bare.stage.texts, kPhone};
    const auto check = [&] { ExpectNothingElided(*driver.Run(0.02f).window().contentItem()); };
    card.Show();

    for (const Field field : FirmFields()) {
      painter.PaintFace(card, field);
      check();
      painter.PaintPledgeSide(card, field);
      check();
    }
    for (const Field field : {0, 11, 16, 32, 48, kChanceField}) {
      card.SetSprite(SpriteOf(field));
      card.SetNumber(field);
      check();
    }
    card.SetSprite("ChanceBack");
    card.ChancesCount.Show();
    for (const auto& deck : {bare.stage.texts.chance, bare.stage.texts.shtraf}) {
      for (const std::string& text : deck) {
        card.ChancesText.SetText(text);
        check();
      }
    }
  }
}

}  // namespace
}  // namespace corvanta
