#pragma once

#include "core/services.h"
#include "online/gameplay_event_calls.h"
#include "online/hashtable_data.h"
#include "online/match_component.h"
#include "online/rating_match.h"
#include "online/start_connection.h"

namespace corvanta {

/// This device's side of an online match. Every device runs the whole game: it writes its own moves
/// to the room and replays those of the others, and the master plays the seats that have no human.
class NetworkManager final : public OnlineMatch, public RoomListener, CoreComponent {
 public:
  /// The device must be in the room, just as the board was loaded for it.
  NetworkManager(const Stage& stage, Managers& managers, RoomClient& rooms, MatchHost& host);
  ~NetworkManager() override { rooms_.StopListening(*this); }

  /// Once a tick, after all that can end a step and before the computer acts. It leaves a step
  /// under way or no move waiting, so nobody here can act ahead of what he has not yet seen.
  void Update();
  GameplayEventCalls& Events() { return events_; }

 private:
  void WriteOperationToHash(const Operation& operation) override { hash_.Write(operation); }
  void TurnPassed(bool wrapped) override;
  void ThrowAgain() override;
  void RatingMatchWon(Seat seat, bool at_turn_limit) override;

  void OnPropertiesChanged(const RoomProperties& update, RoomSender sender) override;
  void OnCall(const RemoteCall& call, RoomSender sender) override;
  void OnPlayerEntered(const RoomPlayer& newcomer) override;
  void OnPlayerLeft(const RoomPlayer& leaver) override;
  void OnLeftRoom(LeaveReason reason) override;
  void OnLoadScene(std::string_view scene) override;

  void OnSeated();
  void OnStarted();
  void OutputTime();
  bool MayMove(RoomSender sender) const;
  void TakeOverSeats();
  void GiveUp(std::string_view reason);

  bool rated() const { return state_.play.mode == PlayMode::kRatingMatch; }
  /// Nothing that happens in the room can change the outcome any more.
  bool settled() const { return rated() ? rating_.decided() : state_.play.over; }

  RoomClient& rooms_;
  MatchHost& host_;
  Roster roster_;
  RemoteCalls calls_{log_};
  MatchStage match_;
  HashtableData hash_{rooms_, log_};
  GameplayEventCalls events_{match_};
  RatingMatch rating_{match_};
  StartConnection connection_{match_, [this] { OnSeated(); }, [this] { OnStarted(); }};
  int leavers_ = 0;
};

}  // namespace corvanta
