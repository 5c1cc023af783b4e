#pragma once

#include <string>

#include "core/core_component.h"
#include "model/operation.h"
#include "online/remote_calls.h"
#include "platform/rooms.h"

namespace corvanta {

/// What an online match needs from above. The scene stays alive during these calls.
class MatchHost {
 public:
  virtual ~MatchHost() = default;

  /// Begins the step of another device's move; false if the move is not on offer here.
  virtual bool Replay(const Operation& operation) = 0;
  /// The computer on this device plays the seat, from wherever its player left off.
  virtual void TakeOver(Seat seat) = 0;
  virtual void HandBack(Seat seat) = 0;
  virtual void ReciveDialog(int phrase) = 0;
  /// Back to the first screen, which leaves the room.
  virtual void Leave() = 0;
};

/// Who sits where. It is empty until the seats have been given out.
struct Roster {
  /// The seat of the human with this actor number, or `kNobody`.
  Seat SeatOf(int actor) const {
    for (const Seat seat : kSeats) {
      if (ID[seat] == actor) return seat;
    }
    return kNobody;
  }

  PerSeat<int> ID{};  ///< Actor numbers; 0 where no human ever sat.
};

/// What the parts of an online match share. All of it outlives them.
struct MatchStage {
  const Stage& stage;
  Managers& managers;
  RoomClient& rooms;
  RemoteCalls& calls;
  Roster& roster;
  MatchHost& host;
};

/// A part of an online match. Its constructor adds the calls that it answers.
class MatchComponent : public CoreComponent {
 public:
  explicit MatchComponent(const MatchStage& match)
      : CoreComponent(match.stage, match.managers),
        rooms_(match.rooms),
        roster_(match.roster),
        host_(match.host) {}

 protected:
  using From = RemoteCalls::From;

  ~MatchComponent() = default;

  bool rated() const { return state_.play.mode == PlayMode::kRatingMatch; }

  RoomClient& rooms_;
  Roster& roster_;
  MatchHost& host_;
};

/// Shows the disconnect panel.
inline void Tell(BoardScene& scene, std::string_view message) {
  scene.Disconnect.SetText(message);
  scene.Disconnect.Reappear();
}

/// "Player Ann", for a message. One who gave no name is called "Player 2" already.
inline std::string Titled(const Texts& texts, const std::string& name) {
  return name.starts_with(texts.Player) ? name : texts.Player + name;
}

}  // namespace corvanta
