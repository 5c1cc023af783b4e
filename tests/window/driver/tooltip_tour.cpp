#include "window/driver/tooltip_tour.h"

#include "support/table.h"

namespace corvanta {
namespace {

constexpr Field kGoldField = 22;
constexpr Field kPenaltyField = 19;
constexpr int kIncomeTaxCard = 17;
constexpr int kHolidaysAreOverCard = 19;

/// Lets each tooltip come up and settle, has it visited, and lets it go.
struct Guide {
  void Await(int tooltip) {
    for (int waited = 0; waited < 30 && !scene.help[tooltip].shown(); ++waited) driver.Run(0.25f);
    visit(driver.Run(1).LayOut(), scene);
  }

  WindowDriver& driver;
  BoardScene& scene;
  const std::function<void(WindowDriver&, BoardScene&)>& visit;
};

void TourSetUp(Guide guide) {
  for (const int tooltip : {1, 2, 3}) guide.Await(tooltip);
  guide.driver.Click(guide.scene.StartMenu.EnterButton);
  for (const int tooltip : {4, 5, 6}) guide.Await(tooltip);
}

void TourTurns(Guide guide, Table& table) {
  guide.Await(7);
  table.LandOn(7);
  for (const int tooltip : {8, 9}) guide.Await(tooltip);
  table.Move(OperationType::kBuyField);
  guide.Await(18);

  table.EndTurn().LandOn(7);
  guide.Await(11);
  table.TapCard().EndTurn();
  for (const int tooltip : {19, 21}) guide.Await(tooltip);
  table.Give(1, {12}).Move(OperationType::kOpenManagement, 7);
  guide.Await(26);
  table.TapCard().Move(OperationType::kCloseManagement).LandOn(12);
  guide.Await(15);

  table.TapCard().EndTurn().LandOn(7);
  guide.Await(16);
  table.Move(OperationType::kCloseRepurchase).SetGold(1, 25).GiveGroup(1, 3).EndTurn();
  guide.Await(23);
  table.Hold(1, kHolidaysAreOverCard).LandOn(kHolidaysField);
  guide.Await(14);
  table.TapCard();
  if (table.scene().End.shown()) table.EndTurn();
  table.Give(1, {kGoldField}).LandOn(kGoldField).TapCard();
  guide.Await(17);
  table.Move(OperationType::kDeclineGoldField).EndTurn();
  guide.Await(22);
  table.Place(1, kStartField).Stack(Deck::kShtraf, kIncomeTaxCard).LandOn(kPenaltyField);
  guide.Await(12);
  table.TapCard();
  guide.Await(13);
}

}  // namespace

void TourTooltips(Language language, QSize size,
                  const std::function<void(WindowDriver&, BoardScene&)>& visit) {
  Seating seating = Humans(2);
  seating.settings.language = language;
  seating.settings.nh = false;
  {
    Handset handset{seating.settings, 1};
    handset.OpenLocal(seating.mode);
    WindowDriver driver{handset, size};
    TourSetUp({driver, handset.scene(), visit});
  }
  {
    Table table{seating};
    table.state().match.h[1] = true;
    WindowDriver driver{table, size};
    TourTurns({driver, table.scene(), visit}, table);
  }
  // The first rent can be that of a Gold Field, whose card is taller and comes with a buy-out.
  {
    Table table{seating};
    table.state().match.h[1] = true;
    table.Give(2, {kGoldField}).LandOn(kGoldField);
    WindowDriver driver{table, size};
    Guide{driver, table.scene(), visit}.Await(11);
  }
  // A first whole group in one of the far columns has a tooltip of its own.
  Table table{seating};
  table.state().match.h[1] = true;
  for (const Group group : {1, 2, 3, 4, 5, 6, 7, 8}) {
    table.game().managers().Inter.Spawn(1, FieldsOf(group)[0], TransferKind::kPurchase);
  }
  table.GiveGroup(1, 12).SkipTurn().SkipTurn();
  WindowDriver driver{table, size};
  Guide{driver, table.scene(), visit}.Await(24);
}

}  // namespace corvanta
