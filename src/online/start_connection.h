#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/start_manager.h"
#include "online/match_component.h"
#include "online/match_rules.h"

namespace corvanta {

/// Makes one game of the devices that have loaded the board together. The master names the mode and
/// the seat order, everyone registers with him, the last to do so has all fill the set-up menu, and
/// after a pause to read it the master starts the game.
class StartConnection final : MatchComponent {
 public:
  /// `on_seated` runs once the roster is filled, and `on_started` once the game has begun.
  StartConnection(const MatchStage& match, std::function<void()> on_seated,
                  std::function<void()> on_started);

  /// The master's opening. False if those in the room cannot play his match.
  [[nodiscard]] bool RandTurn();
  /// Once a tick.
  void Update();

  /// Whether he was in the room when the board was loaded.
  bool IsInvited(int actor) const;
  /// Whether the game, which has not begun, still can now that someone has left.
  bool CanGoOn() const;

 private:
  enum class Phase { kLoaded, kModeSet, kRegistering, kSeated, kDue, kStarted };

  bool SetMode(RoomSender sender, int mode);
  bool StartReg(RoomSender sender, int b1, int b2, int b3, int b4, int b5);
  bool AddMaster(RoomSender sender, const std::string& name, int id);
  bool AddOther(RoomSender sender, const std::string& name, int id, int join_index);
  bool Note(RoomSender sender);
  bool GetChance(RoomSender sender, const std::vector<int>& chance, const std::vector<int>& shtraf);
  bool ChangeStyle(RoomSender sender, int number);
  bool StartGame(RoomSender sender, int players, int max_id);

  bool Register(const std::string& name, int id);
  /// The set-up menu's entries in order. A computer has the actor number 0.
  std::vector<RoomPlayer> Entries() const;
  void FillSetupMenu(const std::vector<RoomPlayer>& entries);
  void SendStart();
  void Announce(CallTarget target, RemoteCall call);

  int humans() const { return static_cast<int>(invited_.size()); }
  int seats() const { return humans() + ComputersOf(state_.play.mode); }
  bool waiting() const { return phase_ == Phase::kSeated || phase_ == Phase::kDue; }

  std::function<void()> on_seated_;
  std::function<void()> on_started_;
  const int my_id_;
  const std::vector<RoomPlayer> invited_;
  Phase phase_ = Phase::kLoaded;
  StartManager::SeatOrder order_{};
  std::vector<RoomPlayer> registered_;  ///< In join order, the master first.
};

}  // namespace corvanta
