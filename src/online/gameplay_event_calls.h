#pragma once

#include <vector>

#include "online/match_component.h"

namespace corvanta {

/// What passes between the devices of a running game besides its moves.
class GameplayEventCalls final : MatchComponent {
 public:
  explicit GameplayEventCalls(const MatchStage& match);

  /// For the master only, as is the next.
  void TeamSettings();
  void GameSpeed(float speed, bool turbo);
  void DialogMessage(int phrase);

 private:
  bool Team(RoomSender sender, const std::vector<int>& team);
  bool Speed(RoomSender sender, float speed, bool turbo);
  bool Dialog(RoomSender sender, int phrase);
};

}  // namespace corvanta
