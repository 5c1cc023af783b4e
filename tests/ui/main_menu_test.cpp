/*
 * Checks the menu opened during a game: the pause, the settings, the save label, the surrender,
 * the online rules and the phrases. Taps and Back go to the real menu, while its host is a strict
 * mock, so a call to the host that no test expects is a failure. The clock's time scale shows
 * whether the game is paused, and the memory store carries settings over to a second stage.
 */
#include "ui/main_menu.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/bare_stage.h"

namespace corvanta {
namespace {

class MockMenuHost : public MainMenuHost {
 public:
  MOCK_METHOD(void, Leave, (), (override));
  MOCK_METHOD(void, Quit, (), (override));
  MOCK_METHOD(void, Surrender, (), (override));
  MOCK_METHOD(void, SendSpeed, (float speed, bool turbo), (override));
  MOCK_METHOD(void, SendPhrase, (int phrase), (override));
};

struct InGameMenu : testing::Test, BareStage {
  // Declared ahead of the menu, which is built with it and with the help manager, so both must
  // exist first.
  testing::StrictMock<MockMenuHost> host;
  HelpManager help{stage};
  MainMenu menu{stage, help, host};
  GameMenu& panel = scene.Menu;
};

TEST_F(InGameMenu, WhatIsSetDuringThePauseAppliesAndMeetsTheNextGame) {
  menu.Back();
  panel.SpeedScroll.Drag(1);
  panel.Volume.Drag(0.2f);
  panel.Lamp.Drag(0);
  panel.TurboButton.Tap();
  panel.Tooltips.Tap();
  // The speed dragged above must not end the pause; it takes effect on Resume.
  EXPECT_EQ(clock.time_scale(), 0);
  panel.Resume.Tap();
  EXPECT_EQ(clock.time_scale(), Settings::kMaxSpeed);

  BareStage next;
  // The settings are in place before the help manager and the menu are built, since nothing else
  // applies them to this stage.
  next.settings = store.stored.value();
  HelpManager next_help(next.stage);
  MainMenu next_menu(next.stage, next_help, host);
  EXPECT_TRUE(next.settings.sp && next.settings.vl);
  EXPECT_EQ(next.clock.time_scale(), Settings::kMaxSpeed);
  EXPECT_FLOAT_EQ(next.output.decibels, -48);
  EXPECT_EQ(next.scene.Sun.value(), scene.Sun.value());
  EXPECT_TRUE(next.state.play.turbo);
  EXPECT_EQ(next.scene.Menu.TurboButton.label.text(), "JUMP");
  EXPECT_EQ(next.scene.Menu.SpeedScroll.value(), 1);
  EXPECT_FALSE(next.scene.Menu.Tooltips.on());
}

TEST_F(InGameMenu, LeavingFromTheMenuKeepsTheSettings) {
  menu.Back();
  panel.Volume.Drag(0);
  EXPECT_CALL(host, Leave);
  // Leaves without Resume, so the dragged volume has to be stored on this way out too.
  panel.Leave.Tap();
  EXPECT_EQ(store.stored.value().volume, 0);
}

TEST_F(InGameMenu, TheSaveButtonCountsTheSavesLeft) {
  const std::pair<int, std::string> cases[] = {{0, "SAVE GAME"},        {1, "NO SAVING NOW"},
                                               {5, "ONE SAVE LEFT"},    {4, "LEFT TWO SAVES"},
                                               {7, "LEFT THREE SAVES"}, {10, "NO SAVING NOW"}};
  for (const auto& [counter, label] : cases) {
    state.match.Campaign = counter;
    // The first Back opens the menu and the second closes it, so every counter is met by a fresh
    // opening.
    menu.Back();
    EXPECT_EQ(panel.SaveButton.label.text(), label);
    menu.Back();
  }
}

TEST_F(InGameMenu, SurrenderMustBeConfirmedWhileItIsStillAllowed) {
  panel.SurrenderButton.Show();
  menu.Back();
  panel.SurrenderButton.Tap();
  // With the question open, Back closes only the question: the menu stays and Yes is out of reach.
  menu.Back();
  EXPECT_TRUE(panel.shown());
  EXPECT_FALSE(panel.SurrenderQuestion.Yes.Tap());

  panel.SurrenderButton.Tap();
  // The right to surrender lapses while the question is open. Yes can still be tapped, but the
  // strict host must hear nothing of it.
  panel.SurrenderButton.Hide();
  EXPECT_TRUE(panel.SurrenderQuestion.Yes.Tap());

  panel.SurrenderButton.Show();
  menu.Back();
  panel.SurrenderButton.Tap();
  // The pause has to be over by the time the host is told, so the scale is checked inside the
  // call.
  EXPECT_CALL(host, Surrender).WillOnce([&] { EXPECT_GT(clock.time_scale(), 0); });
  panel.SurrenderQuestion.Yes.Tap();
}

TEST_F(InGameMenu, OnlineItAlwaysOpensAndOnlyTheMasterSetsTheSpeed) {
  // Keeps the menu shut offline. It stays set during the visits below, where the online menu opens
  // all the same.
  state.turn.deaht = true;
  menu.Back();
  EXPECT_FALSE(panel.shown());

  const auto visit = [&](PlayMode mode, bool master) {
    state.play = {.mode = mode, .online = true, .isMaster = master};
    clock.SetTimeScale(2);
    menu.Back();
    EXPECT_TRUE(panel.Leave.InReach());
    // Online the game runs on behind the menu, so the scale stays at 2. On closing, only the
    // master of an ordinary online game replaces it with his own speed and sends that to the
    // others.
    EXPECT_EQ(clock.time_scale(), 2);
    menu.Back();
    return clock.time_scale();
  };
  EXPECT_EQ(visit(PlayMode::kOnlineGame, false), 2);
  EXPECT_EQ(visit(PlayMode::kRatingMatch, true), 2);
  EXPECT_CALL(host, SendSpeed(settings.speed, false));
  EXPECT_EQ(visit(PlayMode::kOnlineGame, true), settings.speed);
}

TEST_F(InGameMenu, EachPhraseStaysItsFullTimeUnlessConversationsAreOff) {
  scene.DialogButton.Show();
  scene.DialogButton.Tap();
  EXPECT_CALL(host, SendPhrase(2));
  scene.DialogInterface.Dialog[2].Tap();
  EXPECT_THAT(scene.MyDialog.text(), testing::EndsWith("Hello"));
  menu.ReciveDialog(2);
  Wait(clock, 11);
  // The second phrase comes 11 seconds after the first and must still be there 11 seconds later,
  // so it gets its own full time and not what was left of the first.
  menu.ReciveDialog(9);
  Wait(clock, 11);
  EXPECT_FALSE(scene.MyDialog.shown());
  EXPECT_TRUE(scene.EnemyDialog.shown());

  Wait(clock, 2);
  // Switching conversations off also closes the list of phrases, and the phrase received next is
  // not shown.
  scene.DialogInterface.DialogSwitch.Tap();
  menu.ReciveDialog(0);
  EXPECT_FALSE(scene.EnemyDialog.shown());
  EXPECT_FALSE(scene.DialogInterface.shown());
}

}  // namespace
}  // namespace corvanta
