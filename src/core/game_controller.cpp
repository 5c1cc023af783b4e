/*
 * Moves the current turn between its offers: a throw, a debt to clear, another throw after a
 * double, or the End button. The sign of cheques is asked first, and state_.turn.change remembers
 * whether the move is already played, so that ResumeTurn can pick up the turn after a money
 * window. Each offer shows its controls and arms the matching computer step.
 */
#include "core/game_controller.h"

#include "core/managers.h"
#include "model/rules.h"

namespace corvanta {
namespace {

/// A breath between a card's closing and the next tap.
constexpr float kUnCoverSeconds = 0.2f;

}  // namespace

void GameController::TurnOn() {
  if (OneSideIsLeft(state_)) {
    managers_.Achieve.GrantForCapitalAndGold();
    managers_.End.Winner();
    return;
  }
  OpenTurn();
  turn_.HandOff();
}

void GameController::OpenTurn() {
  state_.turn.property = false;
  managers_.Achieve.GrantForCapitalAndGold();
  const bool misses_turn = managers_.Stop.CountDownCrash();
  const bool stopped = state_.stops.stop[player()] > 0;
  if (stopped) managers_.Help.toHelp(Tip::kHeldCard);
  if (cheques() < 0) {
    // A missed turn counts as played: once the debt is cleared, ResumeTurn goes to EndMove instead
    // of offering a throw.
    state_.turn.change = misses_turn;
    scene_.TradeButton.Show();
    OfferDebt();
    return;
  }
  if (misses_turn) {
    scene_.End.Show();
  } else {
    scene_.TradeButton.Show();
    OfferThrow();
    managers_.Help.ExplainTurn();
  }
  if (stopped) turn_.ArmAiStep(AiProcess::kStoppedTurn);
}

void GameController::TurnOff() {
  scene_.TradeButton.Hide();
  panel().Cover.Show();
  panel().PlayerButton.SetOn(false);
}

void GameController::ChangeOn() {
  scene_.dicesText.SetText("");
  if (cheques() < 0) {
    state_.turn.change = true;
    scene_.TradeButton.Show();
    OfferDebt();
  } else {
    EndMove();
  }
  clock_.After(kUnCoverSeconds, [this] { turn_.HandOff(); });
}

void GameController::EndMove() {
  state_.turn.change = false;
  if (!state_.turn.twins) {
    OfferEnd();
    return;
  }
  if (state_.play.online) managers_.Network->ThrowAgain();
  // Only Medical Leave keeps a double, and its extra throw counts as the next turn.
  state_.turn.crash = false;
  // OpenTurn does not hand off; ChangeOn and ResumeTurn see to that after EndMove.
  OpenTurn();
}

void GameController::SuspendTurn() {
  scene_.Turn.Hide();
  scene_.Debt.Hide();
  panel().Cover.Show();
}

void GameController::ResumeTurn() {
  if (cheques() < 0) {
    OfferDebt();
  } else if (state_.turn.change) {
    EndMove();
  } else {
    OfferThrow();
  }
  turn_.HandOff();
}

void GameController::CancelMissedTurn() {
  scene_.End.Hide();
  // Cleared even in debt, so that ResumeTurn offers the throw once the debt is paid.
  state_.turn.change = false;
  if (cheques() >= 0) OfferThrow();
}

void GameController::CloseTurn() {
  SuspendTurn();
  TurnOff();
  scene_.End.Hide();
  scene_.HollidaysPay.Hide();
  scene_.Stopturn.Hide();
  scene_.dicesText.SetText("");
}

void GameController::OfferThrow() {
  const bool on_stop_field = IsStopField(CurrentField(state_));
  scene_.Turn.Show();
  panel().Cover.SetShown(on_stop_field);
  // The Cover closes the money operations on a stop Field, and the trade button that OpenTurn
  // showed goes with them.
  if (on_stop_field) scene_.TradeButton.Hide();
  turn_.ArmAiStep(AiProcess::kBeforeRoll);
}

void GameController::OfferEnd() {
  TurnOff();
  scene_.End.Show();
  turn_.ArmAiStep(AiProcess::kTurnEnd);
  managers_.Help.toHelp(Tip::kEndTurn);
}

void GameController::OfferDebt() {
  // A balance of -300 shows as 300.
  scene_.Debt.SetNumber(-cheques());
  scene_.Debt.Show();
  // MoneyOperationsAreOpen reads this Cover, so hiding it lets a player in debt raise money by
  // pledges.
  panel().Cover.Hide();
  panel().PlayerButton.SetOn(true);
  turn_.ArmAiStep(AiProcess::kDebt);
}

}  // namespace corvanta
