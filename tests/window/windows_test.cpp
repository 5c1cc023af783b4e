#include <gtest/gtest.h>

#include <QJSValue>
#include <QQuickItem>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <unordered_map>

#include "online/online_table.h"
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
constexpr int kHolidaysAreOverCard = 19;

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

/// Whether the item is of the QML type, or of one built on it.
bool IsA(const QQuickItem& item, std::string_view type) {
  for (const QMetaObject* meta = item.metaObject(); meta; meta = meta->superClass()) {
    const std::string_view name = meta->className();
    if (name == type || name.starts_with(std::string(type) + "_QMLTYPE")) return true;
  }
  return false;
}

struct Smallest {
  double pixels = 1000;
  std::string text;
};

/// The smallest words drawn on the screen, in window pixels, after every scaling and after a
/// text has shrunk to fit. Icons are pictures, and the prints on the 3D board do not count.
void FindSmallest(const QQuickItem& item, const QRectF& screen, Smallest& smallest) {
  if (!item.isVisible() || item.opacity() == 0 || IsA(item, "World")) return;
  const bool text = IsA(item, "QQuickText") && !IsA(item, "Icon");
  const bool input = IsA(item, "QQuickTextInput");
  const QString words = item.property("text").toString().trimmed();
  const QRectF box = item.mapRectToScene({{0, 0}, item.size()});
  if ((text || input) && !words.isEmpty() && box.intersects(screen)) {
    const int size = text
                         ? item.property("fontInfo").value<QJSValue>().property("pixelSize").toInt()
                         : item.property("font").value<QFont>().pixelSize();
    const QPointF unit = item.mapToScene({0, 1}) - item.mapToScene({0, 0});
    const double pixels = size * std::hypot(unit.x(), unit.y());
    if (pixels < smallest.pixels) smallest = {pixels, words.toStdString()};
  }
  for (const QQuickItem* child : item.childItems()) FindSmallest(*child, screen, smallest);
}

constexpr double kSmallestPixels = 11;

void ExpectReadable(WindowDriver& driver, std::string_view screen) {
  Smallest smallest;
  driver.Run(1).Picture();
  FindSmallest(*driver.window().contentItem(), QRectF({0, 0}, driver.window().size()), smallest);
  // A hair below the size is the rounding of a scale.
  EXPECT_GE(smallest.pixels, kSmallestPixels - 0.01) << screen << ": " << smallest.text;
}

TEST(Type, EveryTextOfTheCardsAndWindowsOnAPhoneIsLargeEnoughToRead) {
  for (const Language language : {Language::kRu, Language::kEn}) {
    Seating seating = Humans(5);
    seating.settings.language = language;
    {
      Table table{seating};
      WindowDriver driver{table, kPhone};
      table.Give(1, {1, 2, 17}).LandOn(kWheat);
      ExpectReadable(driver, "deed");
      driver.Click(table.scene().MainCard).Settle();
      ExpectReadable(driver, "half price");
      driver.Click(table.scene().Auction).Settle();
      table.Move(OperationType::kAuctionBid, 1200);
      ExpectReadable(driver, "auction");
    }
    {
      Table table{seating};
      WindowDriver driver{table, kPhone};
      table.Give(2, {22}).SetGold(2, 50).LandOn(22);
      ExpectReadable(driver, "gold deed");
      table.TapCard();
      ExpectReadable(driver, "gold buy-out");
    }
    {
      Table table{seating};
      WindowDriver driver{table, kPhone};
      table.Give(1, {1, 2, 17, 21, 24}).Hold(1, kHolidaysAreOverCard);
      ExpectReadable(driver.Click(table.scene().Interface[1].PlayerButton), "panel");
      table.Stack(Deck::kChance, kFreeChoiceCard).LandOn(kChanceField).TapCard();
      ExpectReadable(driver, "drawn card");
    }
    Table table{seating};
    WindowDriver driver{table, kPhone};
    table.Found(1, 5).GiveGroup(1, 6).Give(1, {22}).SetCheques(1, 5000).SetGold(1, 100).OpenFirm(6);
    ExpectReadable(driver, "organization");
    driver.Click(table.scene().FirmInterface.Firm[1]).Settle();
    ExpectReadable(driver, "organization deed");
  }
}

TEST(Type, EveryTextOfTheMenusOnAPhoneIsLargeEnoughToRead) {
  for (const Language language : {Language::kRu, Language::kEn}) {
    {
      Handset handset{Settings{.language = language}, 1};
      WindowDriver driver{handset, kPhone};
      ExpectReadable(driver.Run(2), "title");
      driver.Click(handset.menu().Title.MultiGame).Run(3);
      ExpectReadable(driver, "lobby");
    }
    Seating seating = Humans(2);
    seating.settings.language = language;
    Table table{seating};
    BoardScene& scene = table.scene();
    WindowDriver driver{table, kPhone};
    table.Give(2, {4, 12, 13}).Give(1, {1, 2});
    ExpectReadable(driver.Click(scene.MainMenuButton), "game menu");
    driver.Click(scene.Menu.Resume).Click(scene.TradeButton).Settle();
    ExpectReadable(driver, "deal partners");
    driver.Click(scene.TradeInterface.PlayerButton[2]).Settle();
    ExpectReadable(driver, "deal");
  }
}

/// What `FollowTheNote` saw.
struct NoteSeen {
  int frames = 0;           ///< on which the note was drawn
  int beside_the_card = 0;  ///< on which the card's face was drawn too
};

/// Where the note, the plates, the status and the main card's face are drawn on one frame: a
/// single walk through the window's items, since the note is followed frame by frame.
struct NoteAndNeighbours {
  std::optional<QRectF> note, status, card;
  std::array<std::optional<QRectF>, kMaxSeats + 1> plates{};

  NoteAndNeighbours(WindowDriver& driver, BoardScene& scene) {
    std::unordered_map<QString, std::optional<QRectF>*> wanted{
        {QString::fromStdString(scene.BalanceInterface.Path()), &note},
        {QString::fromStdString(scene.Actor.Path()), &status}};
    for (Seat seat = 1; seat <= kMaxSeats; ++seat) {
      wanted.emplace(QString::fromStdString(scene.PlayerInfo[seat].Path()), &plates[seat]);
    }
    for (std::vector open{driver.window().contentItem()}; !open.empty();) {
      const QQuickItem* item = open.back();
      open.pop_back();
      if (!item->isVisible() || IsA(*item, "World")) continue;
      const auto box = [item] { return item->mapRectToScene({{0, 0}, item->size()}); };
      if (const auto found = wanted.find(item->objectName()); found != wanted.end()) {
        *found->second = box();
      }
      if (item->opacity() == 0) continue;
      if (!card && IsA(*item, "CardStock")) card = box();
      for (QQuickItem* child : item->childItems()) open.push_back(child);
    }
  }
};

/// Follows the note of a changed balance on every frame, from the move that changes the balance
/// until the note has gone, and checks that it stands level with its owner's plate, its middle
/// within the plate's height, and hides neither the main card's face, nor another plate, nor the
/// status. `frame` lets one frame pass. Reports the first frame that is wrong.
NoteSeen FollowTheNote(WindowDriver& driver, BoardScene& scene, Seat owner,
                       const std::function<void()>& frame) {
  NoteSeen seen;
  std::string fault;
  for (int ticks = 0; ticks < 8 * Clock::kTicksPerSecond; ++ticks, frame()) {
    const NoteAndNeighbours drawn{driver, scene};
    if (!drawn.note) {
      if (seen.frames > 0) break;
      continue;
    }
    const QRectF note = *drawn.note;
    const auto expect = [&](bool holds, const std::string& what) {
      if (holds || !fault.empty()) return;
      fault = what + " on frame " + std::to_string(seen.frames) + ", with the note at " +
              std::to_string(note.x()) + ", " + std::to_string(note.y());
    };
    ++seen.frames;
    const std::optional<QRectF>& plate = drawn.plates[owner];
    expect(plate && note.center().y() >= plate->top() && note.center().y() <= plate->bottom(),
           "the note is not level with its owner's plate");
    for (Seat seat = 1; seat <= kMaxSeats; ++seat) {
      const std::optional<QRectF>& other = drawn.plates[seat];
      expect(seat == owner || !other || !note.intersects(*other),
             "the note lies on plate " + std::to_string(seat));
    }
    expect(!drawn.status || !note.intersects(*drawn.status), "the note lies on the status");
    if (drawn.card) {
      ++seen.beside_the_card;
      expect(!note.intersects(*drawn.card), "the note and the card's face lie on each other");
    }
  }
  EXPECT_EQ(fault, "");
  return seen;
}

WindowDriver& NextFrame(WindowDriver& driver) { return driver.Run(1.0f / Clock::kTicksPerSecond); }

/// Those still bidding besides the leader.
int OthersBidding(const Auction& auction) {
  return static_cast<int>(std::ranges::count_if(
      kSeats, [&](Seat seat) { return seat != auction.offerPlayer && auction.trader[seat]; }));
}

/// Seat 2's balance changes as the main card closes, and the note keeps level with his plate and
/// clear of the card, and of the status, for as long as they are drawn: he buys, pays rent, or
/// pledges a Field and gains.
TEST(MainCard, AndTheNoteOfAChangedBalanceLeaveEachOtherClear) {
  constexpr Field kWater = 5;
  constexpr Field kGold = 22;
  const std::vector<std::pair<std::string, std::function<void(Table&, WindowDriver&)>>> changes{
      {"a purchase",
       [](Table& table, WindowDriver& driver) {
         table.LandOn(kWater);
         driver.Run(1).Click(table.scene().BuyInterface.Buy);
       }},
      {"a rent",
       [](Table& table, WindowDriver& driver) {
         table.LandOn(kGold);
         driver.Run(1).Click(table.scene().MainCard);
       }},
      {"a pledge",
       [](Table& table, WindowDriver& driver) {
         PropertyPanel& panel = table.scene().Interface[2];
         driver.Click(panel.PlayerButton).Click(panel.Slots[1][0]).Run(1);
         driver.Click(table.scene().MainCard).Run(1).Click(table.scene().Managment.Return);
       }},
  };
  for (const Language language : {Language::kEn, Language::kRu}) {
    for (const QSize size : {kPhone, kDesktop}) {
      for (const auto& [name, change] : changes) {
        SCOPED_TRACE(testing::Message()
                     << name << " at " << size.width() << " by " << size.height() << " in "
                     << (language == Language::kRu ? "Russian" : "English"));
        Seating seating = Humans(3);
        seating.settings.language = language;
        Table table{seating};
        table.Give(1, {kGold}).Give(2, {kWheat}).SkipTurn();
        WindowDriver driver{table, size};
        change(table, driver);
        const NoteSeen seen = FollowTheNote(driver, table.scene(), 2, [&] { NextFrame(driver); });
        EXPECT_GT(seen.beside_the_card, 0);
      }
    }
  }
}

/// Whoever's balance changes, the note stands in his row from its first frame to its last: a
/// purchase by the third seat after two computers, a rent paid by the second, and an auction that
/// the second wins, with the card beside the plate as the note comes; and the Start bonus of the
/// second, with the card coming beside the plate while the note is up.
TEST(MainCard, TheNoteOfAChangedBalanceStandsLevelWithItsOwnersPlate) {
  constexpr Field kCotton = 7;
  constexpr Field kLastField = kFieldCount - 1;
  const auto nothing = [](Table&) {};
  struct Change {
    std::string name;
    Seating seating;
    Seat owner;
    /// Before the window opens.
    std::function<void(Table&)> arrange;
    /// Makes the change, with the last tap in the window.
    std::function<void(Table&, WindowDriver&)> make;
  };
  const std::vector<Change> changes{
      {"a purchase by the third seat", WithComputers(Humans(3), {1, 2}), 3,
       [](Table& table) { table.Settle(); },
       [](Table& table, WindowDriver& driver) {
         // The computers may have bought some Fields already.
         const std::array fields{kWheat, Field{5}, kCotton, Field{9}, Field{10}};
         const auto open =
             std::ranges::find(fields, kNobody, [&](Field f) { return table.Owner(f); });
         ASSERT_NE(open, fields.end());
         table.LandOn(*open);
         driver.Run(1).Click(table.scene().BuyInterface.Buy);
       }},
      {"a rent paid by the second seat", Humans(3), 2,
       [](Table& table) { table.LandOn(kWheat).Move(OperationType::kBuyField).EndTurn(); },
       [](Table& table, WindowDriver& driver) {
         table.LandOn(kWheat);
         driver.Run(1).Click(table.scene().MainCard);
       }},
      {"the Start bonus of the second seat, as the card of the Field beyond comes", Humans(3), 2,
       [](Table& table) { table.SkipTurn().Place(2, kLastField); },
       [](Table& table, WindowDriver& driver) {
         table.game().managers().Di.FixNextFaces(1, 2);
         driver.Run(1).Click(table.scene().Turn);
       }},
      {"an auction won by the second seat", Humans(3), 2, nothing,
       [](Table& table, WindowDriver& driver) {
         table.LandOn(kCotton).Move(OperationType::kDeclineField).Move(OperationType::kAuctionBid);
         const Auction& auction = table.state().auction;
         ASSERT_EQ(auction.offerPlayer, 2);
         while (OthersBidding(auction) > 1) table.Move(OperationType::kAuctionPass);
         driver.Run(1).Click(table.scene().AuctionInterface.Cancel);
       }},
  };
  for (const Language language : {Language::kEn, Language::kRu}) {
    for (const QSize size : {kPhone, kDesktop}) {
      for (const Change& change : changes) {
        SCOPED_TRACE(testing::Message()
                     << change.name << " at " << size.width() << " by " << size.height() << " in "
                     << (language == Language::kRu ? "Russian" : "English"));
        Seating seating = change.seating;
        seating.settings.language = language;
        Table table{seating};
        change.arrange(table);
        WindowDriver driver{table, size};
        change.make(table, driver);
        const NoteSeen seen =
            FollowTheNote(driver, table.scene(), change.owner, [&] { NextFrame(driver); });
        EXPECT_GT(seen.frames, Clock::kTicksPerSecond);
        EXPECT_GT(seen.beside_the_card, 0);
      }
    }
  }
}

/// A device that only watches draws the note of another player's change as the device that made
/// it does: the first seat's device watches the second seat pay rent, the third buy, and the third
/// win an auction.
TEST(MainCard, AWatcherSeesTheNoteOfAChangedBalanceLevelWithItsOwnersPlate) {
  constexpr Field kWater = 5;
  constexpr Field kCotton = 7;
  for (const auto& [language, size] :
       {std::pair{Language::kRu, kPhone}, {Language::kEn, kDesktop}}) {
    SCOPED_TRACE(testing::Message() << size.width() << " by " << size.height());
    OnlineTable match;
    Settings settings = RegularsSettings();
    settings.language = language;
    for (int device = 0; device < 3; ++device) match.Add(settings);
    match.Meet(PlayMode::kOnlineGame).LoadBoard().AwaitStart();
    Table& watcher = match.At(1);
    WindowDriver driver{watcher, size};
    // The other devices and the network go on as the watcher's window draws each frame.
    const auto frame = [&] {
      match.network.Tick();
      for (Table& device : match) {
        if (&device != &watcher) device.Tick();
      }
      NextFrame(driver);
    };
    const auto watch = [&](const char* change, Seat owner, OperationType type) {
      SCOPED_TRACE(change);
      Table& mover = match.Asked();
      ASSERT_NE(&mover, &watcher);
      ASSERT_TRUE(mover.TapOperation({type, 0, mover.state().players.player}));
      const NoteSeen seen = FollowTheNote(driver, watcher.scene(), owner, frame);
      EXPECT_GT(seen.frames, Clock::kTicksPerSecond);
      EXPECT_GT(seen.beside_the_card, 0);
      match.Settle();
    };

    match.LandOn(kWheat).Move(OperationType::kBuyField).Move(OperationType::kPassTurn);
    match.LandOn(kWheat);
    watch("a rent paid by the second seat", 2, OperationType::kFlipCard);
    match.Move(OperationType::kPassTurn).LandOn(kWater);
    watch("a purchase by the third seat", 3, OperationType::kBuyField);
    match.Move(OperationType::kPassTurn)
        .SkipTurn()
        .LandOn(kCotton)
        .Move(OperationType::kDeclineField)
        .Move(OperationType::kAuctionBid);
    const Auction& auction = watcher.state().auction;
    ASSERT_EQ(auction.offerPlayer, 3);
    while (OthersBidding(auction) > 1) match.Move(OperationType::kAuctionPass);
    watch("an auction that the third seat wins", 3, OperationType::kAuctionPass);
  }
}

/// Where the auction panel and the sale window are drawn on one frame, and what the panel must
/// keep clear of: the label of the last throw, the status and the turn banner. A single walk
/// through the window's items.
struct PanelAndNeighbours {
  std::optional<QRectF> panel, sale;
  std::vector<QRectF> neighbours;
  double unit = 1;  ///< in pixels

  PanelAndNeighbours(WindowDriver& driver, BoardScene& scene) {
    driver.Picture();
    const QString panel_path = QString::fromStdString(scene.AuctionInterface.Path());
    const QString dice_path = QString::fromStdString(scene.dicesText.Path());
    const std::array kept{QString::fromStdString(scene.Actor.Path()),
                          QString::fromStdString(scene.ChangeTurn.Path())};
    for (std::vector open{driver.window().contentItem()}; !open.empty();) {
      const QQuickItem* item = open.back();
      open.pop_back();
      if (!item->isVisible() || item->opacity() == 0 || IsA(*item, "World")) continue;
      const auto box = [](const QQuickItem* of) {
        return of->mapRectToScene({{0, 0}, of->size()});
      };
      const QString name = item->objectName();
      if (IsA(*item, "UnitCanvas")) unit = item->scale();
      if (IsA(*item, "PurchaseOffer")) sale = box(item);
      if (name == panel_path) panel = box(item);
      // The label is the pill that holds the sum.
      if (name == dice_path) neighbours.push_back(box(item->parentItem()));
      if (std::ranges::find(kept, name) != kept.end()) neighbours.push_back(box(item));
      for (QQuickItem* child : item->childItems()) open.push_back(child);
    }
  }
};

/// Lets real seconds pass as a player sees them, a drawn frame at a time.
void DrawFrames(WindowDriver& driver, float seconds) {
  for (int tick = 0; tick < seconds * Clock::kTicksPerSecond; ++tick) NextFrame(driver).Picture();
}

/// The first frame on which a window stands elsewhere than where it rests: it may only slide in
/// or out sideways, from the deed's side.
std::string Moves(const char* window, const std::vector<QRectF>& frames, const QRectF& rest,
                  double unit) {
  constexpr double kSlide = 40;
  for (std::size_t frame = 0; frame < frames.size(); ++frame) {
    const QRectF& box = frames[frame];
    if (std::abs(box.top() - rest.top()) > 0.5 || std::abs(box.bottom() - rest.bottom()) > 0.5 ||
        box.left() < rest.left() - kSlide * unit - 0.5 || box.left() > rest.left() + 0.5) {
      return std::string(window) + " stands at " + std::to_string(box.x()) + ", " +
             std::to_string(box.y()) + " on frame " + std::to_string(frame) + ", and rests at " +
             std::to_string(rest.x()) + ", " + std::to_string(rest.y());
    }
  }
  return "";
}

/// Follows the auction panel on every frame until it has rested for a second and a human is asked
/// to bid, and checks that from its first frame it keeps the height at which it rests and lies
/// over neither the label of the throw, nor the status, nor the banner; and that the sale window
/// keeps its own height as it goes. Following begins with the frame drawn before the decline.
/// `frame` lets one frame pass. Reports the first frame that is wrong.
void FollowThePanel(WindowDriver& driver, BoardScene& scene, const std::function<void()>& decline,
                    const std::function<bool()>& asked, const std::function<void()>& frame) {
  double unit = 1;
  std::vector<QRectF> panels, sales;
  std::string fault;
  for (int ticks = 0; panels.size() < Clock::kTicksPerSecond || !asked(); ++ticks, frame()) {
    if (ticks == 30 * Clock::kTicksPerSecond) throw Stall("the auction does not come");
    const PanelAndNeighbours seen{driver, scene};
    if (ticks == 0) decline();
    unit = seen.unit;
    if (seen.sale) sales.push_back(*seen.sale);
    if (!seen.panel) {
      if (!panels.empty() && fault.empty()) fault = "the panel goes";
      continue;
    }
    const QRectF panel = *seen.panel;
    for (const QRectF& neighbour : seen.neighbours) {
      if (!panel.intersects(neighbour) || !fault.empty()) continue;
      fault = "the panel lies over the status or the throw on frame " +
              std::to_string(panels.size()) + ", at " + std::to_string(panel.x()) + ", " +
              std::to_string(panel.y());
    }
    panels.push_back(panel);
  }
  ASSERT_FALSE(sales.empty());
  if (fault.empty()) fault = Moves("the panel", panels, panels.back(), unit);
  // Where it lies farthest from the deed, it rests.
  const QRectF sale =
      *std::ranges::max_element(sales, {}, [](const QRectF& box) { return box.left(); });
  if (fault.empty()) fault = Moves("the sale window", sales, sale, unit);
  EXPECT_EQ(fault, "");
}

/// The auction panel comes where it rests, as the sale window and its prompt fade: when the human
/// taps Auction, when the computer declines a Field, and on a device that watches another's tap.
TEST(AuctionPanel, ComesWhereItStays) {
  constexpr Field kComputersStart = 1;
  for (const Language language : {Language::kEn, Language::kRu}) {
    for (const QSize size : {kPhone, kDesktop}) {
      SCOPED_TRACE(testing::Message() << size.width() << " by " << size.height() << " in "
                                      << (language == Language::kRu ? "Russian" : "English"));
      Seating seating = WithComputers(Humans(2), {2});
      seating.settings.language = language;
      {
        SCOPED_TRACE("the human taps Auction");
        Table table{seating};
        table.LandOn(kWheat);
        WindowDriver driver{table, size};
        DrawFrames(driver, 1);
        FollowThePanel(
            driver, table.scene(), [&] { driver.Click(table.scene().Auction); },
            [&] { return table.AwaitsTap(); }, [&] { NextFrame(driver); });
      }
      SCOPED_TRACE("the computer declines");
      Table table{seating};
      table.LandOn(kParkingField).TapCard().SetCheques(2, 50).Place(2, kComputersStart);
      table.game().managers().Di.FixNextFaces(1, kWheat - kComputersStart - 1);
      WindowDriver driver{table, size};
      DrawFrames(driver, 1);
      FollowThePanel(
          driver, table.scene(), [&] { driver.Click(table.scene().End); },
          [&] { return table.AwaitsTap(); }, [&] { NextFrame(driver); });
    }
  }
  for (const auto& [language, size] :
       {std::pair{Language::kRu, kPhone}, {Language::kEn, kDesktop}}) {
    SCOPED_TRACE(testing::Message() << "a watcher at " << size.width() << " by " << size.height());
    OnlineTable match;
    Settings settings = RegularsSettings();
    settings.language = language;
    for (int device = 0; device < 3; ++device) match.Add(settings);
    match.Meet(PlayMode::kOnlineGame).LoadBoard().AwaitStart();
    match.LandOn(kWheat);
    Table& mover = match.Asked();
    Table& watcher = &match.At(3) == &mover ? match.At(2) : match.At(3);
    WindowDriver driver{watcher, size};
    DrawFrames(driver, 1);
    const auto decline = [&] {
      EXPECT_TRUE(
          mover.TapOperation({OperationType::kDeclineField, 0, mover.state().players.player}));
    };
    const auto asked = [&] {
      return std::ranges::any_of(match, [](Table& device) { return device.AwaitsTap(); });
    };
    FollowThePanel(driver, watcher.scene(), decline, asked, [&] {
      match.network.Tick();
      for (Table& device : match) {
        if (&device != &watcher) device.Tick();
      }
      NextFrame(driver);
    });
  }
}

}  // namespace
}  // namespace corvanta
