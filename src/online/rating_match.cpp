/*
 * Runs what sets a rating match apart: the stakes, the move timer with its lives, the watch for a
 * silent opponent, and the ending. Each device stores its own rating less the stake as the rounds
 * go by, so only the winner has something to add at the end. A claim goes out through the room,
 * and the winner is set when HearClaim receives it; a departure sets it directly. Update then
 * waits for the step under way and calls Finish once.
 */
#include "online/rating_match.h"

#include <algorithm>

#include "core/managers.h"
#include "model/rules.h"
#include "online/match_rules.h"

namespace corvanta {
namespace {

/// A rating match always runs at top speed, so that this many game seconds are one real second.
constexpr float kTimeScale = Settings::kMaxSpeed;
constexpr int kMoveRealSeconds = 30;
constexpr int kCountdownFrom = 15;
constexpr float kBreakHurtSeconds = 3.2f;
/// A device that is still there has its computer move long before this.
constexpr float kSilenceSeconds = 100;
constexpr double kStakePerRound = 0.005;

}  // namespace

RatingMatch::RatingMatch(const MatchStage& match) : MatchComponent(match) {
  match.calls.Add("SendRating", From::kAnyone, this, &RatingMatch::SendRating);
  match.calls.Add("TimeDefeat", From::kAnyone, this, &RatingMatch::TimeDefeat);
}

void RatingMatch::Introduce() {
  rooms_.Call(CallTarget::kOthers, {"SendRating", {my_start_rating_, me()}}, Buffered::kYes);
}

bool RatingMatch::SendRating(RoomSender sender, int rating, Seat seat) {
  if (!rated() || enemy_start_rating_ || !IsHuman(seat) || roster_.ID[seat] != sender.actor ||
      rating < 0 || rating > Settings::kMaxRating) {
    return false;
  }
  enemy_start_rating_ = rating;
  return true;
}

void RatingMatch::Start() {
  clock_.SetTimeScale(kTimeScale);
  state_.play.turbo = true;
  scene_.TimerInterface.Show();
  scene_.DialogButton.Show();
  PayStake();
}

void RatingMatch::Update() {
  if (!state_.play.started || finished_) return;
  if (decided()) {
    // A winner may be known in the middle of a step. That step is played out first, and a leaver's
    // announcement also holds back the result.
    const bool at_rest = state_.play.over || !state_.turn.action;
    if (at_rest) managers_.End.StopGame();
    if (at_rest && !announcing_leaver_) Finish();
  } else if (!state_.play.over) {
    RunMoveTimer();
    CheckSilence();
  }
}

Seat RatingMatch::OpponentOf(Seat human) const {
  return *std::ranges::find_if(kSeats, [&](Seat seat) { return seat != human && IsHuman(seat); });
}

// The stakes

int RatingMatch::Stake(int start_rating) const {
  // The fraction is dropped from the whole stake, not round by round: a start rating of 300 stakes
  // 1 in the first round (1.5) and 4 in the third (4.5).
  return static_cast<int>(start_rating * kStakePerRound * std::max(rounds_, 1));
}

void RatingMatch::RaiseStakes() {
  ++rounds_;
  PayStake();
}

/// It is stored at once, so that a player who closes the game has lost it.
void RatingMatch::PayStake() {
  // Counted from the start rating each time, so raising the stake replaces the earlier one: 300
  // becomes 299, and by the third round 296.
  settings_.rating = my_start_rating_ - Stake(my_start_rating_);
  SaveMenu();
}

// The move timer

void RatingMatch::RunMoveTimer() {
  if (state_.turn.action || state_.turn.actor != me() || state_.match.ai[me()]) return;
  my_timer_ += clock_.delta();
  // The timer holds game seconds. After 20.7 real seconds the division is cut to 20, and 10 are
  // left.
  const int left = kMoveRealSeconds - static_cast<int>(my_timer_ / kTimeScale);
  if (left <= 0) return LoseLife();
  if (left > kCountdownFrom) return;
  Notice& countdown = scene_.TimerInterface.TimerBackground;
  if (!countdown.shown()) audio_.Play(Sound::kTimer);
  countdown.label.SetNumber(left);
  countdown.Show();
}

void RatingMatch::LoseLife() {
  const int lost = lives_--;
  // Must come before TakeOver, because it hands a computer-played seat back to the player.
  TimerSkip();
  scene_.TimerInterface.Trigger("BreakHurt" + std::to_string(lost));
  clock_.After(kBreakHurtSeconds, [this, lost] { scene_.TimerInterface.Hurt[lost].Hide(); });
  lives_ > 0 ? host_.TakeOver(me()) : Claim(OpponentOf(me()), Ending::kTime);
}

void RatingMatch::TimerSkip() {
  my_timer_ = 0;
  scene_.TimerInterface.TimerBackground.Hide();
  if (state_.match.ai[me()]) host_.HandBack(me());
}

/// The silence may be on this device's own line. It is the opponent's only if it outlasts a message
/// to the service and back, since any move made before that arrives first.
void RatingMatch::CheckSilence() {
  if (state_.turn.timer <= kSilenceSeconds) {
    echo_ = Echo::kNone;
  } else if (echo_ == Echo::kNone) {
    echo_ = Echo::kSent;
    rooms_.SetProperties({{kEchoKey, 0}});
  } else if (echo_ == Echo::kHeard) {
    Claim(me(), Ending::kTime);
  }
}

void RatingMatch::HearEcho() {
  if (echo_ == Echo::kSent) echo_ = Echo::kHeard;
}

// The endings

void RatingMatch::Claim(Seat seat, Ending ending) {
  managers_.End.StopGame();
  // The seat may be a computer ally's, but a claim names one of the two humans.
  const Seat winner = seat == me() || AreTeammates(state_, seat, me()) ? me() : OpponentOf(me());
  if (ending_[winner] == Ending::kLastSide) ending_[winner] = ending;
  if (ending == Ending::kTime) {
    const Seat loser = OpponentOf(winner);
    // Sent ahead of the claim, since TimeDefeat no longer changes the reason once a winner is
    // decided.
    rooms_.Call(CallTarget::kOthers,
                {"TimeDefeat", {winner, loser, state_.players.PlayerName[loser]}}, Buffered::kYes);
  }
  rooms_.SetProperties({{kWinnerKey, winner}});
}

/// It only gives the reason for the claim that follows it.
bool RatingMatch::TimeDefeat(RoomSender, Seat winner, Seat loser, const std::string&) {
  if (!rated() || !IsHuman(winner) || loser != OpponentOf(winner)) return false;
  if (!decided()) ending_[winner] = Ending::kTime;
  return true;
}

bool RatingMatch::HearClaim(Seat winner) {
  if (!rated() || !IsHuman(winner)) return false;
  // The first claim heard stands. A later one changes nothing, yet is not reported as false.
  if (!decided()) winner_ = winner;
  return true;
}

void RatingMatch::OpponentLeft(float announcement_seconds) {
  winner_ = me();
  ending_[me()] = Ending::kLeaver;
  // Keeps Finish from replacing the message about the leaver before it has been read.
  announcing_leaver_ = true;
  clock_.After(announcement_seconds, [this] { announcing_leaver_ = false; });
}

void RatingMatch::Finish() {
  finished_ = true;
  scene_.TimerInterface.TimerBackground.Hide();
  const Seat loser = OpponentOf(winner_);
  const PerSeat<std::string>& name = state_.players.PlayerName;
  switch (ending_[winner_]) {
    case Ending::kLastSide:
      Tell(scene_, texts_.winner + name[winner_] + "!");
      break;
    case Ending::kTurnLimit:
      Tell(scene_, texts_.turnend + "\n" + texts_.winner + name[winner_] + " !");
      break;
    case Ending::kTime:
      Tell(scene_, Titled(texts_, name[loser]) + texts_.technical);
      break;
    case Ending::kLeaver:
      break;  // The panel says so already.
  }

  PerSeat<int> rating{};
  rating[me()] = settings_.rating;
  rating[OpponentOf(me())] = enemy_start_rating() - Stake(enemy_start_rating());
  // The winner gets his own stake back and the other's on top. In round three, 300 against 500
  // stakes 4 and 7: if the first wins, he goes from 296 to 307, and the loser stays at 493.
  const int prize = Stake(my_start_rating_) + Stake(enemy_start_rating());
  rating[winner_] = std::min(rating[winner_] + prize, Settings::kMaxRating);
  settings_.rating = rating[me()];
  SaveMenu();
  managers_.End.RatingWinner({winner_, rating[winner_]}, {loser, rating[loser]});
}

}  // namespace corvanta
