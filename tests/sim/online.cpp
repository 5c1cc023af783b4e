#include <algorithm>
#include <cmath>
#include <deque>
#include <iostream>
#include <utility>

#include "online/match_rules.h"
#include "sim/commands.h"
#include "sim/tally.h"
#include "support/narrator.h"
#include "support/party.h"
#include "support/random_tapper.h"
#include "support/referee.h"

namespace corvanta {
namespace {

constexpr std::array kOnlineModes{
    PlayMode::kOnlineGame,       PlayMode::kOnlineGame,           PlayMode::kOnlineTeamGame,
    PlayMode::kOnlineWithAllies, PlayMode::kOnlineVsTwoComputers, PlayMode::kOnlineVsThreeComputers,
    PlayMode::kRatingMatch};

constexpr int kSecond = Clock::kTicksPerSecond;
constexpr int kLongestPause = 30 * kSecond;
/// Longer than a player can be away and every device's network paused, one after another.
constexpr int kLongestSilence = 300 * kSecond;
constexpr int kNever = -1;

/// A human with his device, and what fate has in store for him.
struct Guest {
  Guest(Handset& handset, std::uint64_t seed) : handset(handset), tapper(seed) {}

  Handset& handset;
  RandomTapper tapper;
  Referee referee{handset};
  int start_rating = handset.device().settings().rating;
  Seat player = kNobody;  ///< Whose turn it was when he last looked.
  std::size_t turns = 0;

  int away_until = 0;    ///< He has put the device down.
  int steady_until = 0;  ///< His network is not paused again before then.
  int leaves_at = kNever;
  /// His connection breaks instead, so that his last moves may reach nobody.
  bool is_cut_off = false;
  bool gone = false;
};

/// One game from the lobby on, drawn from a seed: its mode, its players and their misfortunes.
class OnlineGame {
 public:
  OnlineGame(const SimOptions& options, std::uint64_t seed, Tally& tally)
      : options_(options), tally_(tally), random_(~seed), party_(seed) {
    mode_ = kOnlineModes[random_.Range(0, kOnlineModes.size())];
    int humans = 0;
    while (!CanSeat(mode_, humans)) humans = random_.Range(2, kMaxSeats + 1);
    while (party_.size() < humans) {
      Handset& handset = party_.Add(DrawSettings());
      guests_.emplace_back(handset, seed * kMaxSeats + party_.size());
    }
    stayer_ = &guests_.front();
    if (options.faults) DrawFaults();
  }

  /// Says whether the game finished. One that a leaver keeps from beginning counts as finished.
  bool Play() {
    party_.Meet(mode_).LoadBoard();
    if (options_.log) narrator_.emplace(stayer_->handset.game(), std::cout);
    while (!std::ranges::all_of(guests_, IsDone)) {
      for (Guest& guest : guests_) Act(guest);
      party_.Tick();
      ++tally_.ticks;
      for (Guest& guest : guests_) Observe(guest);
      if (++now_ - last_step_at_ > kLongestSilence) throw Stall("every device waits for another");
      if (turn_changes_.size() == kTurnCap) return false;
    }
    CheckTheEnd();
    return true;
  }

 private:
  bool OneIn(int chances) { return random_.Range(0, chances) == 0; }

  Settings DrawSettings() {
    Settings settings = RegularsSettings();
    settings.speed = std::lerp(Settings::kMinSpeed, Settings::kMaxSpeed, random_.Value());
    settings.achivment[kTurboOn] = OneIn(2);
    settings.language = OneIn(2) ? Language::kRu : Language::kEn;
    settings.rating = random_.Range(200, 50'000);
    return settings;
  }

  /// Of those who leave, some do so before the game has begun.
  void DrawFaults() {
    stayer_ = &guests_[random_.Range(0, party_.size())];
    for (Guest& guest : guests_) {
      party_.network.SetDelay(guest.handset.rooms(), random_.Range(0, kSecond / 2));
      if (&guest == stayer_ || OneIn(2)) continue;
      guest.leaves_at = random_.Range(0, OneIn(8) ? 10 * kSecond : 1200 * kSecond);
      guest.is_cut_off = OneIn(2);
    }
  }

  static bool IsDone(Guest& guest) {
    return guest.gone || !guest.handset.device().game() || guest.handset.scene().EndMenu.shown();
  }

  void Act(Guest& guest) {
    if (IsDone(guest)) return;
    if (now_ == guest.leaves_at) {
      guest.gone = true;
      return guest.is_cut_off ? party_.network.Drop(guest.handset.rooms())
                              : LeaveBoard(guest.handset);
    }
    if (options_.faults && now_ >= guest.steady_until && OneIn(300 * kSecond)) {
      party_.network.Pause(guest.handset.rooms(), random_.Range(1, kLongestPause + 1));
      guest.steady_until = now_ + 2 * kLongestPause;
    }
    // Often long enough for the move timer to run out.
    if (mode_ == PlayMode::kRatingMatch && now_ >= guest.away_until && OneIn(600 * kSecond)) {
      guest.away_until = now_ + random_.Range(0, 60 * kSecond);
    }
    if (now_ >= guest.away_until && guest.tapper.MaybeAct(guest.handset)) Observe(guest);
  }

  void Observe(Guest& guest) {
    if (IsDone(guest)) return;
    const std::vector<std::string>& log = guest.handset.log.lines;
    if (!log.empty() && log.front().starts_with("Refused ")) {
      throw Departure("a device has left after it logged \"" + log.front() + '"');
    }
    if (!log.empty()) throw Desync("an honest game has logged \"" + log.front() + '"');
    if (!IsPlaying(guest.handset)) return;
    if (narrator_ && &guest == stayer_) narrator_->Watch();
    guest.referee.Watch();
    const GameState& state = guest.handset.state();
    if (state.turn.action) last_step_at_ = now_;
    if (std::exchange(guest.player, state.players.player) != state.players.player) Compare(guest);
  }

  /// The turn has just changed on his device, and the next move is still a hand-over away.
  void Compare(Guest& guest) {
    if (guest.is_cut_off) return;
    if (guest.turns == turn_changes_.size()) {
      turn_changes_.push_back(SharedState(guest.handset));
      ++tally_.turns;
    }
    if (turn_changes_[guest.turns++] != SharedState(guest.handset)) {
      throw Desync("two devices differ at turn " + std::to_string(guest.turns));
    }
  }

  void CheckTheEnd() {
    std::optional<std::pair<std::string, std::string>> result;
    int paid = 0;
    for (Guest& guest : guests_) {
      paid += guest.handset.device().settings().rating > guest.start_rating;
      if (guest.gone) continue;
      if (!guest.handset.device().game()) {
        if (guest.turns > 0) throw Violation("a device that stayed is out of the game");
        continue;
      }
      // Only humans have the same name everywhere, but anyone's record tells who he is.
      const ResultRow& first = guest.handset.scene().EndMenu.Result[0];
      const std::pair winner{rated() ? first.ResultName.text() : first.Capital.text(),
                             rated() ? "" : first.Turns.text()};
      if (result.value_or(winner) != winner) throw Desync("two devices name different winners");
      result = winner;
    }
    if (paid > (rated() ? 1 : 0)) throw Violation("a prize is paid that was not won");
  }

  bool rated() const { return mode_ == PlayMode::kRatingMatch; }

  const SimOptions& options_;
  Tally& tally_;
  Random random_;
  Party party_;
  PlayMode mode_;
  std::deque<Guest> guests_;
  Guest* stayer_;  ///< He never leaves, so the log tells the game as he sees it.
  std::optional<Narrator> narrator_;
  /// The game at each change of turn, as the first device to get there found it.
  std::vector<SavedGame> turn_changes_;
  int now_ = 0;  ///< Ticks since the board was loaded.
  int last_step_at_ = 0;
};

}  // namespace

int RunOnline(const SimOptions& options) {
  Tally tally;
  tally.PlayAll(options,
                [&](std::uint64_t seed) { return OnlineGame(options, seed, tally).Play(); });
  tally.Print(R"(,"desyncs":)" + std::to_string(tally.desyncs) + R"(,"departures":)" +
              std::to_string(tally.departures));
  return tally.clean() ? 0 : kExitFailure;
}

}  // namespace corvanta
