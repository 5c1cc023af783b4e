/*
 * Carries a turn from the throw to the start of the next player's turn. Unless the balance is
 * negative, Throw leads to DicesStop, for fresh and replayed dice alike, and StopTurn then decides
 * whether the chip moves. Change1 passes the turn to the next active seat, and WaitChange opens it
 * after a short pause.
 */
#include "core/player_moving.h"

#include <utility>

#include "core/managers.h"
#include "model/rules.h"

namespace corvanta {
namespace {

constexpr int kDoublesToHolidays = 3;
constexpr float kHandOverSeconds = 0.8f;

}  // namespace

void PlayerMoving::Throw() {
  // Emptied at once, so that a recorded throw is used no more than once, even if a negative
  // balance stops it here.
  const std::optional<ThrowResult> replay = std::exchange(replay_, std::nullopt);
  scene_.Turn.Hide();
  if (cheques() < 0) {
    managers_.Controller.ResumeTurn();
  } else if (replay) {
    managers_.Di.Replay(*replay, [this](const ThrowResult& result) { DicesStop(result); });
  } else {
    managers_.Di.Throw([this](const ThrowResult& result) {
      // Sent only now, because the faces are not known until the dice stop.
      turn_.Send({.type = OperationType::kRollDice,
                  .int1 = result.faces[0],
                  .int2 = result.faces[1],
                  .dice = result.poses});
      DicesStop(result);
    });
  }
}

void PlayerMoving::DicesStop(const ThrowResult& result) {
  Turn& turn = state_.turn;
  turn.dice1 = result.faces[0];
  turn.dice2 = result.faces[1];
  turn.result = turn.dice1 + turn.dice2;
  turn.twins = turn.dice1 == turn.dice2;
  if (turn.twins) ++turn.combo;

  // ThrowFrees reads turn.twins, so the dice must be stored first.
  const bool moves = managers_.Stop.ThrowFrees();
  if (!moves) managers_.Controller.ChangeOn();
  managers_.Text.Dice(result.error);
  if (!moves) return;
  if (turn.combo == kDoublesToHolidays) {
    MoveByCard(CardEffect::kToHolidays);
    managers_.Achieve.Grant(Achievement::kThreeDoubles, player());
  } else {
    MoveByDice();
  }
}

void PlayerMoving::Change1() {
  managers_.Controller.CloseTurn();
  const Seat last = player();
  do {
    state_.players.player = SeatAfter(player());
  } while (!state_.chips.active[player()]);
  // A seat number that has not grown means that the order has wrapped: 4 to 1 gives true, 1 to 3
  // gives false.
  if (state_.play.online) managers_.Network->TurnPassed(player() <= last);

  state_.chips.endTurn = state_.chips.mode = CurrentField(state_);
  state_.turn.result = 1;
  audio_.Play(Sound::kChange);
  Notice& banner = scene_.ChangeTurn;
  banner.label.SetText(state_.players.PlayerName[player()]);
  banner.SetTint(state_.players.color[player()]);
  banner.Trigger(settings_.view == CameraView::kTopView ? "ChangeTransparent" : "ChangePlayer");
  turn_.ShowPlayer();
  clock_.After(kHandOverSeconds, [this] { WaitChange(); });
}

void PlayerMoving::WaitChange() {
  if (state_.play.over) return;
  managers_.Inter.Next();
  // Next may itself have ended the game.
  if (state_.play.over) return;
  managers_.Inter.ShowCurrentPlayer();
  managers_.Controller.TurnOn();
}

}  // namespace corvanta
