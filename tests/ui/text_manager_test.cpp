/*
 * Checks what the text manager writes into the labels of a bare stage. Each test sets the state by
 * hand, calls the manager and reads the labels back, so no game runs in between. Some later checks
 * rely on what an earlier call in the same test left in the labels.
 */
#include "ui/text_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/bare_stage.h"

namespace corvanta {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

struct NumberLabels : testing::Test, BareStage {
  TextManager text{stage};
};

TEST_F(NumberLabels, ABalanceSoundsOnlyWhenItChanges) {
  const BalancePanel& panel = scene.BalanceInterface;
  state.bank.count[2] = 2150;
  text.Balance1(2, 1750);
  EXPECT_EQ(panel.differentText.text(), "+ 400");

  state.bank.count[2] = -300;
  text.Balance1(2, 500);
  EXPECT_EQ(panel.balanceText.text(), "-300  cheques");

  state.bank.valut[3] = 25;
  // The old balance equals the present one, so the text keeps the -800 of the call before (-300 -
  // 500) and no third sound is played, while the gold label of Interface[3] is still written.
  text.Balance1(1, state.bank.count[1]);
  EXPECT_EQ(panel.differentText.text(), "-800");
  EXPECT_THAT(output.played, ElementsAre("start", "rent"));
  EXPECT_EQ(scene.PlayerInfo[2].CountText.text(), "-300");
  EXPECT_EQ(scene.Interface[3].Valut.label.text(), "25  gold bars");
  EXPECT_TRUE(scene.Interface[3].Valut.shown());
  EXPECT_FALSE(scene.Interface[2].Valut.shown());
}

TEST_F(NumberLabels, AnUnreadableDieHidesEvenADouble) {
  state.turn.dice1 = state.turn.dice2 = 4;
  state.turn.twins = true;
  text.Dice(false);
  EXPECT_EQ(scene.dicesText.text(), "4 + 4 = 8 Doubles!");
  text.Dice(true);
  EXPECT_EQ(scene.dicesText.text(), "ERROR");
}

TEST_F(NumberLabels, ADeedShowsOneSideAtATime) {
  Deed& deed = scene.MainCard;
  text.PaintFace(deed, 7);
  text.PaintPledgeSide(deed, 7);
  EXPECT_THAT(deed.LoanText.text(), StartsWith("pledged\nfor 250"));
  EXPECT_EQ(deed.FirmText.text() + deed.ListText.text(), "");
  EXPECT_EQ(deed.tint(), 0);

  text.PaintFace(deed, 7);
  EXPECT_THAT(deed.FirmText.text(), StartsWith("AGRO COMPANY"));
  EXPECT_EQ(deed.LoanFirmText.text() + deed.LoanText.text(), "");
  EXPECT_EQ(deed.tint(), 2);
}

}  // namespace
}  // namespace corvanta
