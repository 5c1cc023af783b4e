/*
 * Shoots the windows and cards of a game of five, from a purchase to a composed deal, and then
 * each card face for a contact sheet. The Staged fixture opens a table in a window, and the tests
 * bring about a situation with table calls that set owners, money or the next card, then tap
 * through the scene's own buttons. The seat on turn at the start is 1, so fields given to other
 * seats are those on which it owes something. What is set up has to come before the landing or
 * opening that shows it.
 */
#include "model/rules.h"
#include "window/pictures/pictures.h"

namespace corvanta {
namespace {

constexpr int kFreeChoiceCard = 9;
constexpr int kPenaltyAuctionCard = 2;
constexpr Field kChanceField = 14;
constexpr Field kPenaltyField = 19;

/// A game of five, in the window, with names from the shortest to the longest.
struct Staged : testing::Test {
  // Seats count from 1, so the empty name at index 0 is a filler. The table, scene and driver
  // declared below are already built when this body runs.
  Staged() {
    const std::array names{"", "Anna", "Maximilian Wolkenstein", "Екатерина", "Li", "Boris"};
    for (const Seat seat : kSeats) {
      table.state().players.PlayerName[seat] = names[seat];
      scene.PlayerInfo[seat].PlayerName.SetText(names[seat]);
    }
  }

  // Three seconds let the window come to rest before it is shot.
  void Picture(const std::string& name) { Shoot(driver.Run(3), name); }
  // Taps the button itself rather than a point in the window, and reports the button's path if the
  // tap is refused. Settling afterwards means that the next tap meets a window at rest.
  void Tap(Button& button) {
    EXPECT_TRUE(button.Tap()) << button.Path();
    driver.Settle();
  }

  Table table{InPictureLanguage(Humans(5))};
  BoardScene& scene = table.scene();
  WindowDriver driver{table};
};

using Offers = Staged;
using Organization = Staged;
using Choice = Staged;
using Cards = Staged;

// Offers, like Organization, Choice and Cards, is an alias of Staged. TEST_F uses one name for
// both fixture and suite, so the aliases let --gtest_filter pick out a group of pictures.
TEST_F(Offers, PurchaseAndAuction) {
  // Ten cheques short of the full price, the player can't buy at first; once the card is turned,
  // half the price is within reach.
  table.Give(1, {1, 2, 17}).SetCheques(1, Price(31) - 10).LandOn(31);
  Picture("buy-too-dear");
  table.TapCard();
  Picture("buy-half-price");
  Tap(scene.Auction);
  Picture("auction-open");
  table.Move(OperationType::kAuctionBid, 1200);
  Picture("auction-led");
}

TEST_F(Offers, Purchase) {
  table.Give(1, {1, 2, 17}).LandOn(4);
  Picture("buy");
}

TEST_F(Offers, RentAndGold) {
  // Seat 1 lands on a gold field of seat 2. The tap on the card pays the rent, and the offer to
  // buy the field out follows.
  table.Give(2, {22}).SetGold(2, 50).LandOn(22);
  Picture("rent");
  table.TapCard();
  Picture("gold-buy-out");
}

TEST_F(Offers, BuyOut) {
  table.Give(2, {24}).Pledge({24}).LandOn(24);
  Picture("buy-out");
  Tap(scene.Repurchase);
  // Now seat 2 is on turn and lands on a field that seat 3 has pledged. A pledged field earns no
  // rent, so even 10 cheques are enough.
  table.EndTurn().Give(3, {50}).Pledge({50}).SetCheques(2, 10).LandOn(50);
  Picture("nothing-due");
}

TEST_F(Offers, PledgeAndExchange) {
  table.Give(1, {21, 22}).SetGold(1, 110).Move(OperationType::kOpenManagement, 21).TapCard();
  Picture("pledge");
  Tap(scene.Managment.Return);
  Tap(scene.Interface[1].Valut);
  scene.ValutChangeInterface.Bar.Drag(0.75f);
  Picture("exchange");
}

TEST_F(Organization, FoundAndEquip) {
  // Group 5 is founded already, while group 6 is merely owned in full, so its window opens at the
  // stage before founding.
  table.Found(1, 5).GiveGroup(1, 6).Give(1, {22}).SetCheques(1, 5000).SetGold(1, 100).OpenFirm(6);
  Picture("firm-unfounded");
  FirmWindowView& window = scene.FirmInterface;
  Tap(window.UnionButton);
  // The taps go round the three places and leave them with 2, 3 and 2 steps, so no place is ever
  // more than one ahead of another.
  for (const int place : {1, 2, 3, 1, 2, 3, 2}) Tap(window.Firm[place].UpButton);
  Picture("firm-equipped");
  Tap(window.Valut);
  Picture("firm-help");
  Tap(window.Firm[1]);
  Picture("firm-deed");
}

TEST_F(Organization, SellerAndNoMoney) {
  table.Found(1, kSellerGroup).Found(1, 4).GiveGroup(1, 1).SetCheques(1, 20).OpenFirm(kSellerGroup);
  Picture("firm-seller");
  // The first window has to be closed before the table opens the next.
  Tap(scene.FirmInterface.Return);
  table.OpenFirm(1);
  Picture("firm-no-money");
}

TEST_F(Choice, FreeChoice) {
  // Stacking the deck before the landing decides which card is drawn.
  table.Stack(Deck::kChance, kFreeChoiceCard).LandOn(kChanceField);
  Picture("card-cover");
  // The first tap turns the card over, the second carries out what it says.
  table.TapCard().TapCard();
  Picture("free-choice");
  Tap(scene.TradeInterface.Slot[49]);
  Picture("free-choice-picked");
}

TEST_F(Choice, PenaltyAuction) {
  table.Give(1, {1, 2, 17, 21, 24, 55, 54}).Pledge({17});
  table.Stack(Deck::kShtraf, kPenaltyAuctionCard).LandOn(kPenaltyField).TapCard();
  Picture("card-turned");
  table.TapCard();
  Picture("penalty-auction");
}

TEST_F(Choice, Deal) {
  table.Give(1, {1, 2, 17, 21, 5, 37, 53, 55, 54}).Give(2, {4, 12, 13, 24, 28, 33, 34, 49, 61, 22});
  table.Pledge({17, 28});
  Tap(scene.TradeButton);
  Picture("deal-partner");
  ChoiceScreen& screen = scene.TradeInterface;
  Tap(screen.PlayerButton[2]);
  Picture("deal-empty");
  // Fields 4, 28 and 24 belong to the partner, and 28 is pledged, so the deal shows a pledged
  // field too. Seat 1's own field 21 is added through the management move instead of a slot.
  for (const Field field : {4, 28, 24}) Tap(screen.Slot[field]);
  table.Move(OperationType::kOpenManagement, 21);
  screen.ChangeInterface.ChangeScroll.Drag(0.8f);
  Picture("deal-composed");
  Tap(screen.Trade);
  Picture("deal-offered");
}

TEST_F(Choice, DealForEverything) {
  // With each group in the hands of seat 3, choosing him as partner fills the grid as far as it
  // goes.
  for (Group group = 1; group <= kLastGroup; ++group) table.GiveGroup(3, group);
  Tap(scene.TradeButton);
  Tap(scene.TradeInterface.PlayerButton[3]);
  Picture("deal-everything");
}

TEST(Watching, AComputerBuys) {
  Table table{InPictureLanguage(WithComputers(Humans(2), {2}))};
  WindowDriver driver{table};
  // Seat 1 finishes a turn on the parking field, after which the computer at seat 2 plays by
  // itself. The loop below waits in small steps for its card, since the moment depends on its
  // play.
  table.LandOn(kParkingField).TapCard().scene().End.Tap();
  while (!table.scene().MainCard.shown()) driver.Run(0.1f);
  Shoot(driver.Run(1.2f), "watching");
}

/// Every card there is, painted by hand, for a contact sheet.
TEST_F(Cards, All) {
  TextManager& painter = table.game().managers().Text;
  MainCardView& card = scene.MainCard;
  card.Show();
  const auto shoot = [&](const std::string& kind, int number) {
    // Pads the number to two digits so that the files sort in order: 7 becomes "107" and then
    // "07", 54 becomes "54". This holds for numbers from 0 to 99.
    Shoot(driver.Run(0.3f), kind + std::to_string(100 + number).substr(1));
  };
  for (const Field field : FirmFields()) {
    painter.PaintFace(card, field);
    shoot("deed-", field);
  }
  for (const Field field : {0, 11, 16, 32, 48, kChanceField, kPenaltyField}) {
    card.SetSprite(SpriteOf(field));
    card.SetNumber(field);
    shoot("corner-", field);
  }
  const Texts& texts = TextsOf(PictureLanguage());
  card.ChancesCount.Show();
  for (const bool chance : {true, false}) {
    card.SetSprite(chance ? "ChanceBack" : "PenaltyBack");
    card.SetNumber(chance ? kChanceField : kPenaltyField);
    card.ChancesCount.SetSprite(chance ? "Gain" : "Charge");
    // One sample amount serves the whole deck, 500 for a gain and -1200 for a charge; it is not
    // the amount of the card shown.
    card.ChancesCount.label.SetNumber(chance ? 500 : -1200);
    for (int number = 0; number < kDeckSize; ++number) {
      card.Drawn.SetNumber(number);
      card.ChancesText.SetText((chance ? texts.chance : texts.shtraf)[number]);
      shoot(chance ? "chance-" : "penalty-", number);
    }
  }
}

}  // namespace
}  // namespace corvanta
