/*
 * Works the organization window on whole groups of fields and compares the arrows, rents and
 * cheques that result. Founding and equipment are chosen while the window is open and paid for
 * when it closes, so the sums are checked after kCloseFirmCard. Arrows condenses the buttons of
 * the three fields into one string, which shows at once what each of them still allows.
 */
#include <gtest/gtest.h>

#include "support/table.h"

namespace corvanta {
namespace {

using enum OperationType;

/// For each of the three Fields: "^" if it can go up, "v" if down, "x" for both and "-" for
/// neither.
std::string Arrows(Table& table) {
  std::string arrows;
  for (const FirmCard& card : table.scene().FirmInterface.Firm) {
    arrows += card.UpButton.shown() ? (card.DownButton.shown() ? 'x' : '^')
                                    : (card.DownButton.shown() ? 'v' : '-');
  }
  return arrows;
}

TEST(Organization, ItsCostsArePendingUntilTheWindowClosesAndAreTakenOnce) {
  Table table{Humans(2)};
  table.GiveGroup(1, 1).SetCheques(1, 1200).OpenFirm(1).Move(kFoundOrganization);
  EXPECT_EQ(Arrows(table), "^^^");
  table.Move(kAddEquipment1);
  // Founding and one piece cost 1125 together. Though not yet taken, they count against the 1200,
  // and the 75 left buys nothing for the other two fields.
  EXPECT_EQ(Arrows(table), "v--");
  EXPECT_EQ(table.Cheques(1), 1200);
  table.Move(kCloseFirmCard).OpenFirm(1);
  EXPECT_TRUE(table.scene().FirmInterface.Dont.shown());
  // The window is closed a second time without a new order, so the 1125 must not be charged again.
  table.Move(kCloseFirmCard);
  EXPECT_EQ(table.Cheques(1), 75);
  EXPECT_EQ(table.Rent(1), 150);
  EXPECT_EQ(table.Rent(2), 40);
}

TEST(Organization, EquipmentGoesOnAndComesOffEvenly) {
  Table table{Humans(2)};
  table.Found(1, 12, 2).SetCheques(1, 9000).OpenFirm(12);
  EXPECT_EQ(Arrows(table), "xxx");
  table.Move(kAddEquipment1);
  // The first field now has three pieces and the others two, so it can only go down and they can
  // only go up.
  EXPECT_EQ(Arrows(table), "v^^");
  EXPECT_EQ(table.Rent(60), 4320);
  EXPECT_TRUE(table.scene().Fields[60].MachineMaket[3].shown());
  table.Move(kRemoveEquipment1).Move(kRemoveEquipment3).Move(kCloseFirmCard);
  // A removed piece returns half its price: 800 of the 1600 just paid, and 350 for the one from
  // the third field.
  EXPECT_EQ(table.Cheques(1), 9000 - 1600 + 800 + 350);
}

TEST(Organization, AGoldFieldHalvesFeesCostsAndRefunds) {
  Table table{Humans(2)};
  table.GiveGroup(1, 1).Give(1, {54}).SetCheques(1, 562).OpenFirm(1).Move(kFoundOrganization);
  table.Move(kAddEquipment1).Move(kRemoveEquipment1).Move(kCloseFirmCard);
  // The 1125 of the first test becomes 562 here, which takes all he has. The 31 left is the halved
  // refund for the piece removed.
  EXPECT_EQ(table.Cheques(1), 31);
}

TEST(Organization, TheSellerShowsPercentagesWithItsFactorAndTakesNoEquipment) {
  Table table{Humans(2)};
  table.Found(1, 4).GiveGroup(1, kSellerGroup).OpenFirm(kSellerGroup);
  FirmWindowView& window = table.scene().FirmInterface;
  EXPECT_EQ(window.Firm[1].CardRent.text(), "40%");
  table.Move(kFoundOrganization);
  EXPECT_EQ(window.Firm[1].CardRent.text(), "150%");
  EXPECT_EQ(window.Badge.sprite(), "Concern");
  // For group 1 founding brings up three arrows. This group must show none even when founded.
  EXPECT_EQ(Arrows(table), "---");
}

TEST(Organization, APledgedFieldTakesTheIndicatorAway) {
  Table table{Humans(2)};
  // The tap on the card of field 2 pledges it, and one pledged field is enough to close the window
  // to the whole group.
  table.GiveGroup(1, 1).Move(kOpenManagement, 2).TapCard().Move(kCloseManagement);
  EXPECT_FALSE(table.TapOperation({kOpenFirmCard, 0, 1}));
}

}  // namespace
}  // namespace corvanta
