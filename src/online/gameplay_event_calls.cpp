#include "online/gameplay_event_calls.h"

#include <algorithm>

namespace corvanta {

GameplayEventCalls::GameplayEventCalls(const MatchStage& match) : MatchComponent(match) {
  match.calls.Add("Team", From::kMaster, this, &GameplayEventCalls::Team);
  match.calls.Add("Speed", From::kMaster, this, &GameplayEventCalls::Speed);
  match.calls.Add("Dialog", From::kAnyone, this, &GameplayEventCalls::Dialog);
}

void GameplayEventCalls::TeamSettings() {
  const PerSeat<int>& team = state_.players.team;
  rooms_.Call(CallTarget::kOthers, {"Team", {std::vector(team.begin(), team.end())}});
}

void GameplayEventCalls::GameSpeed(float speed, bool turbo) {
  rooms_.Call(CallTarget::kOthers, {"Speed", {speed, turbo}});
}

void GameplayEventCalls::DialogMessage(int phrase) {
  rooms_.Call(CallTarget::kOthers, {"Dialog", {phrase}});
}

/// The mode and the seat order have decided the teams already, so no other table is believed.
bool GameplayEventCalls::Team(RoomSender, const std::vector<int>& team) {
  return std::ranges::equal(team, state_.players.team);
}

/// It lasts for this game only: the player's own settings stay as they are.
bool GameplayEventCalls::Speed(RoomSender, float speed, bool turbo) {
  if (rated() || !(Settings::kMinSpeed <= speed && speed <= Settings::kMaxSpeed)) return false;
  clock_.SetTimeScale(speed);
  state_.play.turbo = turbo;
  scene_.Menu.TurboButton.label.SetText(turbo ? texts_.onTurbo : texts_.offTurbo);
  return true;
}

bool GameplayEventCalls::Dialog(RoomSender, int phrase) {
  if (!rated() || phrase < 0 || phrase >= std::ssize(texts_.dialog)) return false;
  host_.ReciveDialog(phrase);
  return true;
}

}  // namespace corvanta
