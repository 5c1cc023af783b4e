/*
 * Marks the start and end of each step of a turn and sets the covers to match. Send and Follow
 * raise turn.action through BeginStep, and HandOff lowers it, records who acts next and has
 * ShowActor redraw the covers. The computer's timer and the changes of balance are set here too.
 */
#include "core/turn_flow.h"

#include "core/managers.h"

namespace corvanta {

void TurnFlow::BeginStep() {
  state_.turn.action = true;
  state_.turn.timer = 0;
  scene_.ButtonCover.Show();
  scene_.Menu.SurrenderButton.Hide();
}

void TurnFlow::Send(const Operation& operation) {
  if (state_.play.online) managers_.Network->WriteOperationToHash(operation);
  Follow(operation);
}

void TurnFlow::Follow(const Operation& operation) {
  BeginStep();
  if (listener_) listener_(operation);
}

void TurnFlow::HandOff(Seat actor) {
  if (state_.play.over) return;
  // Compared before turn.actor is overwritten, or the sound would never play.
  const bool comes_to_me = actor == state_.play.myNum && actor != state_.turn.actor;
  if (comes_to_me) audio_.Play(Sound::kDrip);
  state_.turn.actor = actor;
  state_.turn.action = false;
  ShowActor();
}

void TurnFlow::ShowActor() {
  if (state_.play.over) return;
  const Seat actor = state_.turn.actor;
  Name(actor);
  const bool human_here =
      !state_.match.ai[actor] && (!state_.play.online || actor == state_.play.myNum);
  scene_.Menu.SurrenderButton.SetShown(human_here && managers_.Inter.MaySurrender());
}

void TurnFlow::ShowPlayer() {
  if (!state_.play.over) Name(player());
}

void TurnFlow::Name(Seat seat) {
  const bool computer = state_.match.ai[seat];
  const bool here = !state_.play.online || seat == state_.play.myNum;
  scene_.Actor.SetNumber(seat);
  scene_.Actor.SetTint(state_.players.color[seat]);
  scene_.Actor.label.SetText(state_.players.PlayerName[seat]);
  // During a step the buttons stay covered even for a human here. Between steps, a remote human's
  // seat covers the buttons and shows OnlineText, while a computer's seat shows GlobalCover and
  // GlobalText and never OnlineText.
  scene_.ButtonCover.SetShown(state_.turn.action || !here);
  scene_.GlobalCover.SetShown(computer);
  scene_.GlobalText.SetShown(computer);
  scene_.OnlineText.SetShown(!here && !computer);
}

void TurnFlow::ArmAiStep(AiProcess process, float extra_real_seconds) {
  ArmAiStepFor(player(), process, extra_real_seconds);
}

void TurnFlow::ArmAiStepFor(Seat actor, AiProcess process, float extra_real_seconds) {
  state_.turn.process = process;
  // With 2 extra seconds at time scale 3 the timer starts at -6, which a clock three times as fast
  // makes up in 2 real seconds.
  state_.turn.timer = -extra_real_seconds * clock_.time_scale();
  state_.turn.Ai = state_.match.ai[actor];
}

void TurnFlow::ChangeBalance(Seat seat, int amount) {
  const int last_balance = state_.bank.count[seat];
  // No lower limit applies: PlayerMoving::Throw checks for a negative balance before the dice
  // roll.
  state_.bank.count[seat] += amount;
  managers_.Text.Balance1(seat, last_balance);
}

}  // namespace corvanta
