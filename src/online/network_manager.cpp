/*
 * Joins the parts of an online match to the room. Room events come in here and are sorted: calls
 * go to calls_, winner claims and echoes to rating_, and moves to hash_, where they wait until
 * Update replays them between steps. StartConnection reports back through OnSeated and then
 * OnStarted, after which a rating match runs by its own clock while in other matches the master
 * takes over empty seats. When the boards can no longer agree, GiveUp takes this device out.
 */
#include "online/network_manager.h"

#include <string>

#include "core/managers.h"
#include "online/match_rules.h"

namespace corvanta {
namespace {

/// Game seconds from a departure to its consequence.
constexpr float kWaitDisconnectSeconds = 5;
/// Game seconds to read that someone has left, or why the game is over for this device.
constexpr float kReadingSeconds = 10;

}  // namespace

// The parts add their calls to calls_ as they are built, so calls_ and match_ must stay declared
// ahead of them.
NetworkManager::NetworkManager(const Stage& stage, Managers& managers, RoomClient& rooms,
                               MatchHost& host)
    : CoreComponent(stage, managers), rooms_(rooms), host_(host), match_{stage,  managers, rooms,
                                                                         calls_, roster_,  host} {
  scene_.Fade.Show();
  scene_.ButtonCover.Show();
  scene_.StartMenu.HelpButton.Hide();
  scene_.Menu.SpeedScroll.Hide();
  scene_.Menu.TurboButton.Hide();
  rooms_.Listen(*this);
  if (rooms_.is_master() && !connection_.RandTurn()) GiveUp(texts_.connectionLost);
}

void NetworkManager::Update() {
  // Moves are replayed before the rating match looks at the turn, so a move that has just arrived
  // counts before any time limit does.
  connection_.Update();
  OutputTime();
  if (rated()) rating_.Update();
}

void NetworkManager::OnSeated() {
  if (rated()) rating_.Introduce();
}

void NetworkManager::OnStarted() {
  scene_.Fade.Hide();
  // Both devices of a rating match start it for themselves, so this comes before the test for the
  // master.
  if (rated()) return rating_.Start();
  if (!rooms_.is_master()) return;
  if (state_.match.coop) events_.TeamSettings();
  events_.GameSpeed(clock_.time_scale(), state_.play.turbo);
  // Covers those who left before the start: their delayed takeover does nothing while the game has
  // not started.
  TakeOverSeats();
}

// The turn

void NetworkManager::TurnPassed(bool wrapped) {
  if (!rated() || state_.play.over) return;
  rating_.TimerSkip();
  if (wrapped) rating_.RaiseStakes();
}

void NetworkManager::ThrowAgain() {
  if (rated()) rating_.TimerSkip();
}

void NetworkManager::RatingMatchWon(Seat seat, bool at_turn_limit) {
  using enum RatingMatch::Ending;
  rating_.Claim(seat, at_turn_limit ? kTurnLimit : kLastSide);
}

// What the others send

void NetworkManager::OnPropertiesChanged(const RoomProperties& update, RoomSender sender) {
  if (settled()) return;
  if (!state_.play.started || roster_.SeatOf(sender.actor) == kNobody) {
    LogDropped(log_, "an update by no player", sender);
  } else if (const int* winner = FindProperty<int>(update, kWinnerKey)) {
    if (!rating_.HearClaim(*winner)) LogDropped(log_, "a false claim", sender);
  } else if (rated() && update.contains(kEchoKey)) {
    // The opponent's echoes also arrive here. They are swallowed, since they say nothing about
    // this device's line.
    if (sender.actor == rooms_.room()->me) rating_.HearEcho();
  } else if (sender.actor != rooms_.room()->me && !hash_.Receive(update, sender)) {
    GiveUp(texts_.connectionLost);
  }
}

void NetworkManager::OnCall(const RemoteCall& call, RoomSender sender) {
  if (connection_.IsInvited(sender.actor)) {
    calls_.Dispatch(call, sender);
  } else {
    LogDropped(log_, "a stranger's call", sender);
  }
}

/// A move from anyone but the mover is dropped. One from the mover that this device refuses has
/// already been made on his, so the two boards would part: this device leaves, as after a gap.
void NetworkManager::OutputTime() {
  // A replayed move that begins a step ends the loop, and later moves wait in hash_ until that
  // step is over. A dropped move lets the next one be tried at once.
  while (!state_.turn.action && !state_.play.over) {
    const auto next = hash_.Take();
    if (!next) return;
    const std::string what =
        next->operation
            ? "an operation of type " + std::to_string(static_cast<int>(next->operation->type))
            : std::string("a malformed operation");
    if (!MayMove(next->sender)) {
      LogDropped(log_, what, next->sender);
    } else if (!next->operation || !host_.Replay(*next->operation)) {
      log_.Write("Refused " + what + " from actor " + std::to_string(next->sender.actor));
      return GiveUp(texts_.connectionLost);
    }
  }
}

bool NetworkManager::MayMove(RoomSender sender) const {
  const Seat actor = state_.turn.actor;
  return roster_.ID[actor] == sender.actor || (sender.master && state_.play.unmanned[actor]);
}

/// Only a room's first scene is the game.
void NetworkManager::OnLoadScene(std::string_view) {
  log_.Write("Dropped a second scene from the master");
  rooms_.Listen(*this);
}

// Coming and going

void NetworkManager::OnPlayerEntered(const RoomPlayer& newcomer) {
  if (rooms_.is_master()) rooms_.CloseOut(newcomer.actor);
}

void NetworkManager::OnPlayerLeft(const RoomPlayer& leaver) {
  if (!connection_.IsInvited(leaver.actor) || settled()) return;
  const Seat seat = roster_.SeatOf(leaver.actor);
  const bool started = state_.play.started;
  const std::string who =
      Titled(texts_, started ? state_.players.PlayerName[seat] : PlainName(leaver.nickname));
  if (!started && !connection_.CanGoOn()) return GiveUp(who + texts_.raitdiscon);

  // After the start, a seat that is no longer active needs no computer, and a rating match ends
  // instead of going on with one.
  const bool replaced = !rated() && (!started || state_.chips.active[seat]);
  state_.play.unmanned[seat] = replaced;
  if (started) managers_.Inter.Redraw();
  Tell(scene_, who + (replaced ? texts_.diconnect : texts_.raitdiscon));
  if (rated()) rating_.OpponentLeft(kWaitDisconnectSeconds);
  // Only the latest departure may hide the panel. If a second player leaves 4 seconds after the
  // first, the first timer finds leavers_ at 2, and the message stays its full 10 seconds.
  clock_.After(kReadingSeconds, [this, told = ++leavers_] {
    if (told == leavers_ && !state_.play.over) scene_.Disconnect.Hide();
  });
  // Who is master is asked after the wait, as the leaver may have been the master himself.
  clock_.After(kWaitDisconnectSeconds, [this] {
    if (state_.play.started && !rated() && rooms_.is_master()) TakeOverSeats();
  });
}

void NetworkManager::TakeOverSeats() {
  state_.play.isMaster = true;
  scene_.Menu.SpeedScroll.Show();
  scene_.Menu.TurboButton.Show();
  for (const Seat seat : kSeats) {
    // Seats that the computer already plays are skipped, so this can run again after each
    // departure.
    const bool unplayed = state_.chips.active[seat] && !state_.match.ai[seat];
    if (unplayed && state_.play.unmanned[seat]) host_.TakeOver(seat);
  }
}

void NetworkManager::OnLeftRoom(LeaveReason reason) {
  if (reason != LeaveReason::kDisconnected && !settled()) GiveUp(texts_.connectionLost);
}

/// Leaves the room so that the others play on, says why, and returns to the first screen.
void NetworkManager::GiveUp(std::string_view reason) {
  rooms_.Disconnect();
  managers_.End.StopGame();
  scene_.Fade.Hide();
  scene_.TimerInterface.Hide();
  Tell(scene_, reason);
  clock_.After(kReadingSeconds, [this] { host_.Leave(); });
}

}  // namespace corvanta
