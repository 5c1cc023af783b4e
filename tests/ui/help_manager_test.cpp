/*
 * Checks which tooltips come up, how long they stay and what makes them go. A test asks for them
 * through the help manager, then calls After, which ticks clock and manager together and returns
 * the numbers on the screen. The rig lives through the whole test, so the times of successive
 * calls add up and a tooltip already shown counts as used.
 */
#include "ui/help_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/bare_stage.h"

namespace corvanta {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Tooltips : testing::Test, BareStage {
  Tooltips() {
    settings.speed = 2;
    // At double speed, waits measured in game time would end in half the real seconds and fail the
    // tests.
    clock.SetTimeScale(2);
    panel.Show();
    scene.Turn.Show();
  }

  /// The tooltips on the screen after so many real seconds.
  std::vector<int> After(float seconds) {
    // The bound is inclusive, so After(0) still runs one tick, in which a tooltip just asked for
    // can come up.
    for (int tick = 0; tick <= seconds * Clock::kTicksPerSecond; ++tick) {
      clock.Tick();
      help.Update();
    }
    std::vector<int> shown;
    for (int number = 1; number <= kTooltipCount; ++number) {
      if (scene.help[number].shown()) shown.push_back(number);
    }
    return shown;
  }

  void OpenCard() {
    scene.MainCard.Show();
    state.card.cardIsOpen = true;
  }

  HelpManager help{stage};
  PropertyPanel& panel = scene.Interface[1];
};

TEST_F(Tooltips, TheSetUpIsExplainedStepByStepInRealSeconds) {
  for (Node* node : scene.nodes()) {
    if (node == &scene.StartMenu || node->IsInside(scene.StartMenu)) node->Show();
  }
  help.toHelp();
  // Tooltip 1 comes up between 2.9 and 3.1 seconds and is gone by 8.1; tooltip 2 is there by 8.6.
  EXPECT_THAT(After(2.9f), IsEmpty());
  EXPECT_THAT(After(0.2f), ElementsAre(1));
  EXPECT_THAT(After(5), IsEmpty());
  EXPECT_THAT(After(0.5f), ElementsAre(2));
  EXPECT_THAT(After(5.5f), ElementsAre(3));
  help.toHelp(Tip::kSecondEntry);
  EXPECT_THAT(After(5.6f), ElementsAre(5));
  EXPECT_THAT(After(6.5f), ElementsAre(6));

  scene.StartMenu.HelpButton.Tap();
  // The help button brings 2 back although it has had its turn.
  EXPECT_THAT(After(0), ElementsAre(2, 6));
}

TEST_F(Tooltips, EachIsShownOnceAndNotWastedWhileNobodyWouldSeeIt) {
  // A computer's turn, an online game and the nh setting each swallow the request. None of them
  // may use the tooltip up, or the request after the loop would show nothing.
  for (bool* silence : {&state.match.ai[1], &state.play.online, &settings.nh}) {
    *silence = true;
    help.toHelp(Tip::kThrow);
    EXPECT_THAT(After(0), IsEmpty());
    *silence = false;
  }
  help.toHelp(Tip::kThrow);
  EXPECT_THAT(After(0), ElementsAre(7));
  EXPECT_EQ(scene.Find(scene.help[7].Anchor.text()), &scene.Turn);
  // Lets the tooltip run out first, so that the empty result proves it is not shown a second time.
  After(6);
  help.toHelp(Tip::kThrow);
  EXPECT_THAT(After(0), IsEmpty());
}

TEST_F(Tooltips, OneGoesWithItsSubject) {
  OpenCard();
  for (const Tip tip : {Tip::kThrow, Tip::kDrawnCard, Tip::kTurnedCard}) help.toHelp(tip);
  // Set after the requests and still effective, so the conditions are read at the update and not
  // when the tip is asked for.
  state.card.chance = true;
  EXPECT_THAT(After(0), ElementsAre(7, 13));
  state.card.cardIsOpen = false;
  EXPECT_THAT(After(0), ElementsAre(7));
  scene.Menu.Show();
  EXPECT_THAT(After(0), IsEmpty());
}

TEST_F(Tooltips, OnlyTheButtonsOfAnOfferThatAreStillThereAreExplained) {
  OpenCard();
  scene.BuyInterface.Show();
  help.toHelp(Tip::kBuyOffer);
  EXPECT_THAT(After(5.6f), ElementsAre(9));
}

TEST_F(Tooltips, ATurnExplainsWhatThePanelHoldsAndFoldsItOut) {
  panel.Slots[1][0].Show();
  panel.FirmIndicators[7].Show();
  panel.FirmIndicators[9].Show();
  help.ExplainTurn();
  EXPECT_THAT(After(0), ElementsAre(7, 19, 24));
  // Of the two indicators shown, the tooltip points at the lower one.
  EXPECT_EQ(scene.help[24].Anchor.text(), "Interface[1].FirmIndicators[7]");
  EXPECT_TRUE(panel.PlayerButton.on());
  EXPECT_THAT(After(5.1f), ElementsAre(21));

  After(5);
  panel.FirmIndicators[2].Show();
  panel.Valut.Show();
  help.ExplainTurn();
  // A further indicator does not bring 24 back; only the newly shown Valut is explained.
  EXPECT_THAT(After(0), ElementsAre(20));
}

TEST_F(Tooltips, AHeldCardIsPointedOutOnlyWhereItHelps) {
  state.decks.guard[1] = {11, 19};
  panel.ChanceCard[1].Show();
  help.toHelp(Tip::kHeldCard);
  // Holding the card is not enough away from the holidays field, and the refused request leaves
  // the tooltip unused for the next one.
  EXPECT_THAT(After(0), IsEmpty());
  state.chips.position[1] = kHolidaysField;
  help.toHelp(Tip::kHeldCard);
  EXPECT_THAT(After(0), ElementsAre(22));
}

TEST_F(Tooltips, ALockedPanelSaysWhyUntilItIsUnlocked) {
  panel.Slots[1][0].Show();
  panel.Slots[1][0].Tap();
  EXPECT_THAT(output.played, ElementsAre("alert"));
  EXPECT_TRUE(panel.HelpCover.shown());
  panel.Cover.Hide();
  // The explanation goes at the next update after the cover has gone, not with the cover itself.
  help.Update();
  EXPECT_FALSE(panel.HelpCover.shown());
}

}  // namespace
}  // namespace corvanta
