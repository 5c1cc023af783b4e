#include "window/driver/tooltip_tour.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "support/table.h"

namespace corvanta {
namespace {

constexpr Field kGoldField = 22;
constexpr Field kPenaltyField = 19;
constexpr int kIncomeTaxCard = 17;
constexpr int kHolidaysAreOverCard = 19;
/// Longer than the way from the title to a page.
constexpr float kTransitionSeconds = 2;
/// Longer than the computers' turns take.
constexpr int kSettleSeconds = 600;
/// Longer than a tooltip takes to fade.
constexpr int kFadeTicks = Clock::kTicksPerSecond / 2;

/// As long as the names that players type.
std::string LongName(Language language) {
  return language == Language::kRu ? "Анастасия Ковалевская" : "Maximilian Fairweather";
}

/// A newcomer's game against the computer, played in the window as he plays it: throws with the
/// throw button, taps on the cards and buttons. What a tour needs that no first game brings
/// about soon (a whole group, gold, a held card) is handed to him by hand.
struct Guide {
  /// Lets the tooltip come up and settle, and has the screen visited. One that finds no room
  /// waits for another to go, while its moment lasts: the screen is visited again once it is drawn.
  void Await(int tooltip) {
    const Tooltip& tip = scene().help[tooltip];
    for (int waited = 0; waited < 30 && !tip.shown(); ++waited) Run(0.25f);
    visit(Run(1).LayOut(), scene());
    const auto drawn = [&] { return !driver.PlaceOf(tip).value_or(QRectF()).isEmpty(); };
    if (!tip.shown() || drawn()) return;
    while (tip.shown() && !drawn()) Run(0.25f).LayOut();
    if (tip.shown()) visit(Run(0.5f).LayOut(), scene());
  }

  /// Lets real seconds pass, a frame at a time where each frame is to be seen.
  WindowDriver& Run(float seconds) {
    if (!frame) return driver.Run(seconds);
    for (long tick = std::lround(seconds * Clock::kTicksPerSecond); tick > 0; --tick) NextFrame();
    return driver;
  }

  /// Lets the game go on until the human is asked to move.
  void Settle() {
    if (!frame) return table.Settle();
    for (int ticks = 0; !table.AwaitsTap(); ++ticks) {
      if (ticks == kSettleSeconds * Clock::kTicksPerSecond)
        throw Stall("no human is asked to move");
      NextFrame();
    }
  }

  /// Draws the frame only while a tooltip may be drawn on it: while one is shown, and as it fades.
  void NextFrame() {
    driver.Run(1.0f / Clock::kTicksPerSecond);
    const auto shown = [](const Tooltip& tip) { return tip.shown(); };
    ticks_since_tooltip = std::ranges::any_of(scene().help, shown) ? 0 : ticks_since_tooltip + 1;
    if (ticks_since_tooltip > kFadeTicks) return;
    driver.Picture();
    frame(driver, scene());
  }

  BoardScene& scene() { return table.scene(); }
  Seat human() const { return human_seat; }
  /// The computer that plays next after the human.
  Seat computer() { return human_seat % table.state().chips.activePlayers + 1; }
  Field Standing() { return table.state().chips.position[human_seat]; }

  /// Throws the faces that bring the human from where he stands to the Field, no double among
  /// them, with the throw button. Beyond one throw he is first put where one throw will do.
  void ThrowTo(Field field) {
    int distance = (field - Standing() + kFieldCount) % kFieldCount;
    if (distance < 3 || distance > 11) {
      distance = 3;
      while (IsStopField(Advance(field, -distance))) ++distance;
      table.Place(human_seat, Advance(field, -distance));
    }
    const int first = std::max(1, distance - 6);
    table.game().managers().Di.FixNextFaces(first, distance - first);
    driver.Click(scene().Turn);
    Settle();
  }

  /// Ends the human's turn and lets the computers play theirs, until his next.
  void EndTurn() {
    table.EndTurn();
    PassBids();
  }

  /// Passes in the auctions of the Fields that the computers decline, as a newcomer who saves his
  /// money would.
  void PassBids() {
    while (!scene().Turn.InReach() && scene().AuctionInterface.Cancel.InReach()) {
      table.Move(OperationType::kAuctionPass);
    }
  }

  /// The first free Field of a firm that one throw reaches.
  Field FreeFieldAhead() {
    for (int distance = 3; distance <= 11; ++distance) {
      const Field field = Advance(Standing(), distance);
      if (KindOf(field) == FieldKind::kFirm && table.Owner(field) == 0 &&
          GroupOf(field) <= kLastFirmGroup) {
        return field;
      }
    }
    throw Stall("no free Field is within a throw");
  }

  /// A group that is held least, with no Organization and no Field pledged: with more computers,
  /// every group may have been bought into. What others hold of it is handed on with it.
  Group FreeGroup(Group first, Group last) {
    std::optional<Group> least;
    long fewest = kFieldCount;
    for (Group group = first; group <= last; ++group) {
      const auto fields = FieldsOf(group);
      const auto held =
          std::ranges::count_if(fields, [&](Field field) { return table.Owner(field) != kNobody; });
      const bool plain = table.state().firms.union_[group] == kNobody &&
                         std::ranges::all_of(fields, [&](Field field) {
                           return table.Owner(field) == kNobody || table.Rent(field) > 0;
                         });
      if (plain && held < fewest) {
        least = group;
        fewest = held;
      }
    }
    if (!least) throw Stall("every group is founded or pledged");
    return *least;
  }

  Table& table;
  WindowDriver& driver;
  const Visit& visit;
  const Visit& frame;
  Seat human_seat = 1;
  int ticks_since_tooltip = 0;
};

/// From the first screen of a new device to a game of the human and the computers of the other
/// `seats`, at the human's first throw. The set-up's tooltips are visited on the way when
/// `visiting`.
Guide StartAsNewcomer(Table& table, WindowDriver& driver, Language language, int seats,
                      bool top_view, const Visit& visit, const Visit& frame, bool visiting) {
  const MenuScene& menu = table.menu();
  driver.Click(language == Language::kRu ? menu.LanguageEnter.Russian : menu.LanguageEnter.English);
  driver.Click(table.menu().Title.LocalGame).Run(kTransitionSeconds);
  driver.Click(table.menu().LocalEnter.NewGame).Run(1);
  Guide guide{table, driver, visit, frame};
  SetupMenu& setup = table.scene().StartMenu;
  if (visiting) {
    for (const int tooltip : {1, 2, 3}) guide.Await(tooltip);
  }
  driver.Type(setup.Entry[1].Input, LongName(language)).Click(setup.EnterButton);
  if (visiting) {
    for (const int tooltip : {4, 5, 6}) guide.Await(tooltip);
  }
  driver.Click(setup.Entry[2].AIToggle).Run(0.5f);
  for (int entry = 3; entry <= seats; ++entry) {
    driver.Click(setup.EnterButton).Run(0.5f).Click(setup.Entry[entry].AIToggle).Run(0.5f);
  }
  driver.Click(setup.StartButton);
  // The computers seated before the human play their first turns.
  guide.Settle();
  guide.PassBids();
  guide.Run(1);
  if (top_view) {
    driver.Click(table.scene().ViewButton.UpButton);
    guide.Run(1);
  }
  const auto& computers = table.state().match.ai;
  guide.human_seat = static_cast<Seat>(std::find(computers.begin() + 1, computers.end(), false) -
                                       computers.begin());
  return guide;
}

void TourTurns(Guide guide) {
  Table& table = guide.table;
  BoardScene& scene = guide.scene();
  const Seat human = guide.human();
  guide.Await(7);
  const Field bought = guide.FreeFieldAhead();
  guide.ThrowTo(bought);
  for (const int tooltip : {8, 9, 10}) guide.Await(tooltip);
  guide.driver.Click(scene.BuyInterface.Buy);
  guide.Settle();
  guide.Await(18);

  // The computers play their turns, and the human's next one opens with his first Field.
  guide.EndTurn();
  for (const int tooltip : {19, 21}) guide.Await(tooltip);
  const Field own = guide.FreeFieldAhead();
  table.Give(human, {own}).Move(OperationType::kOpenManagement, bought);
  guide.Await(26);
  table.TapCard().Move(OperationType::kCloseManagement);
  guide.ThrowTo(own);
  guide.Await(15);
  table.TapCard();
  guide.EndTurn();

  const Field rented = guide.FreeFieldAhead();
  table.Give(guide.computer(), {rented});
  guide.ThrowTo(rented);
  guide.Await(11);
  table.TapCard();
  guide.EndTurn();

  const Field pledged = guide.FreeFieldAhead();
  table.Give(guide.computer(), {pledged}).Pledge({pledged});
  guide.ThrowTo(pledged);
  guide.Await(16);
  table.Move(OperationType::kCloseRepurchase).SetGold(human, 25);
  table.GiveGroup(human, guide.FreeGroup(1, 6));
  guide.EndTurn();
  guide.Await(23);

  if (table.Owner(kGoldField) == 0) table.Give(guide.computer(), {kGoldField});
  guide.ThrowTo(kGoldField);
  table.TapCard();
  guide.Await(17);
  table.Move(OperationType::kDeclineGoldField);
  guide.EndTurn();

  // Back from the Holidays with the card that ends them.
  table.Hold(human, kHolidaysAreOverCard);
  guide.ThrowTo(kHolidaysField);
  guide.Await(14);
  table.TapCard();
  if (scene.End.shown()) guide.EndTurn();
  guide.Await(22);

  table.Place(human, kStartField).Stack(Deck::kShtraf, kIncomeTaxCard);
  guide.ThrowTo(kPenaltyField);
  guide.Await(12);
  table.TapCard();
  guide.Await(13);
}

}  // namespace

void TourTooltips(Language language, QSize size, bool top_view, int seats, const Visit& visit,
                  const Visit& frame) {
  constexpr std::uint64_t kSeed = 7;
  {
    Table table{std::nullopt, kSeed};
    WindowDriver driver{table, size};
    TourTurns(StartAsNewcomer(table, driver, language, seats, top_view, visit, frame, true));
  }
  // The first rent can be that of a Gold Field, whose card is taller and comes with a buy-out.
  {
    Table table{std::nullopt, kSeed};
    WindowDriver driver{table, size};
    Guide guide = StartAsNewcomer(table, driver, language, seats, top_view, visit, frame, false);
    table.Give(guide.computer(), {kGoldField});
    guide.ThrowTo(kGoldField);
    guide.Await(11);
  }
  // A first whole group in one of the far columns has a tooltip of its own.
  Table table{std::nullopt, kSeed};
  WindowDriver driver{table, size};
  Guide guide = StartAsNewcomer(table, driver, language, seats, top_view, visit, frame, false);
  const Group far = guide.FreeGroup(9, kLastFirmGroup);
  for (Group group = 1, columns = 0; columns < 8; ++group) {
    if (group == far) continue;
    for (const Field field : FieldsOf(group)) {
      if (table.Owner(field) == 0) {
        table.game().managers().Inter.Spawn(guide.human(), field, TransferKind::kPurchase);
        ++columns;
        break;
      }
    }
  }
  table.GiveGroup(guide.human(), far).SkipTurn();
  guide.PassBids();
  guide.Await(24);
}

}  // namespace corvanta
