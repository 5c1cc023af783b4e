#pragma once

#include <optional>
#include <string>

#include "online/match_component.h"

namespace corvanta {

/// The stakes, the time limits and the endings of a rating match.
///
/// Endings can cross: each device may find at the same moment that it has won. So a device only
/// claims an ending, by writing the winner into a room property, and the first claim to come back
/// from the service decides. Both hear the claims in the same order, and one that is cut off hears
/// none, so the prize is paid once.
class RatingMatch final : MatchComponent {
 public:
  enum class Ending { kLastSide, kTurnLimit, kTime, kLeaver };

  explicit RatingMatch(const MatchStage& match);

  /// Tells the opponent this player's rating, once the seats are known.
  void Introduce();
  void Start();
  /// Once a tick, after the moves that were waiting.
  void Update();

  /// A new throw is due: the move timer starts afresh, and the player has his seat back.
  void TimerSkip();
  /// The turn has gone round the table once more.
  void RaiseStakes();

  /// Stops the game here, and claims the match for this seat's team.
  void Claim(Seat seat, Ending ending);
  /// A claim has come from the service. False if it names no human.
  bool HearClaim(Seat winner);
  /// This device's own echo has come back.
  void HearEcho();
  void OpponentLeft(float announcement_seconds);
  /// The winner is known, though the screen may have moves to show first.
  bool decided() const { return winner_ != kNobody; }

 private:
  bool SendRating(RoomSender sender, int rating, Seat seat);
  bool TimeDefeat(RoomSender sender, Seat winner, Seat loser, const std::string& losers_name);

  int Stake(int start_rating) const;
  int enemy_start_rating() const { return enemy_start_rating_.value_or(Settings::kDefaultRating); }
  void PayStake();
  void RunMoveTimer();
  void LoseLife();
  void CheckSilence();
  void Finish();

  Seat me() const { return state_.play.myNum; }
  bool IsHuman(Seat seat) const { return 1 <= seat && seat <= kMaxSeats && roster_.ID[seat] != 0; }
  Seat OpponentOf(Seat human) const;

  const int my_start_rating_ = settings_.rating;
  std::optional<int> enemy_start_rating_;
  int rounds_ = 0;
  float my_timer_ = 0;  ///< Game seconds that this player has taken over his turn.
  int lives_ = 3;
  enum class Echo { kNone, kSent, kHeard } echo_ = Echo::kNone;

  PerSeat<Ending> ending_{};  ///< How each human wins, if he does; by default, by the rules.
  Seat winner_ = kNobody;
  bool announcing_leaver_ = false;
  bool finished_ = false;
};

}  // namespace corvanta
