/*
 * Turns the state of the game into unlocked flags in the settings, a popup with a sound, and a
 * save. Single deeds and graded series share one path: a count of steps becomes a `Series`,
 * `Unlock` sets its flags, and only news is announced. The end of a game goes its own way, since
 * records are saved even when nothing was unlocked.
 */
#include "ui/achievements.h"

#include <algorithm>
#include <array>

namespace corvanta {
namespace {

constexpr float kPopupSeconds = 15;
constexpr int kHumansTeam = 1;

constexpr int kFirstForCapital = 1;
constexpr int kFirstForRobots = 12;
constexpr int kFirstForTurns = 15;
constexpr int kFirstForGold = 26;

constexpr std::array kCapitalSteps{9000, 12000, 15000, 18000};
constexpr std::array kRobotSteps{3, 6, 9};
constexpr std::array kTurnLimits{72, 64, 56, 48};
constexpr std::array kGoldSteps{50, 75, 100};

int StepsReached(std::span<const int> steps, int amount) {
  return static_cast<int>(std::ranges::count_if(steps, [&](int step) { return amount >= step; }));
}

// Fewer turns earn more: 60 turns keep the limits 72 and 64 and give 2, while 73 give 0.
int LimitsKept(int turns) {
  return static_cast<int>(
      std::ranges::count_if(kTurnLimits, [&](int limit) { return turns <= limit; }));
}

}  // namespace

void Achievements::Grant(Achievement achievement, Seat seat) {
  Grant({.first = static_cast<int>(achievement), .reached = 1}, seat);
}

void Achievements::GrantForCapitalAndGold() {
  Grant({kFirstForCapital, StepsReached(kCapitalSteps, state_.bank.capital[player()])}, player());
  Grant({kFirstForGold, StepsReached(kGoldSteps, state_.bank.valut[player()])}, player());
}

void Achievements::GrantForRobots() {
  Grant({kFirstForRobots, StepsReached(kRobotSteps, state_.bank.robot[player()])}, player());
}

void Achievements::RecordEndOfGame() {
  // Looks through the seats because the current player may be a computer. Outside the campaign no
  // seat qualifies, and nothing is recorded.
  const auto human = std::ranges::find_if(kSeats, [&](Seat seat) { return CanEarn(seat); });
  if (human == kSeats.end()) return;
  settings_.capital = std::max(settings_.capital, state_.bank.capitalMax[*human]);

  if (state_.players.team[player()] == kHumansTeam) {
    const int turns = state_.bank.turns[player()];
    if (settings_.turns == 0 || turns + 1 < settings_.turns) settings_.turns = turns + 1;

    // Both series are unlocked before a popup is picked, so neither is skipped; if both bring
    // news, only the one for turns is announced.
    const auto for_turns = Unlock({kFirstForTurns, LimitsKept(turns)});
    const auto for_level = Unlock({kFirstForLevels, LevelOfCampaignCounter(state_.match.Campaign)});
    if (const auto popup = for_turns ? for_turns : for_level) RecieveAchievement(*popup);
  }
  SaveMenu();
}

bool Achievements::CanEarn(Seat seat) const {
  return state_.match.Campaign > 0 && !state_.match.ai[seat];
}

std::optional<int> Achievements::Unlock(Series series) {
  std::optional<int> highest_new;
  // With `first` 1, `reached` 3 and flag 1 already on, flags 2 and 3 are new and 3 is returned, so
  // one popup stands for both.
  for (int step = series.first; step < series.first + series.reached; ++step) {
    if (!settings_.achivment[step]) highest_new = step;
    settings_.achivment[step] = true;
  }
  return highest_new;
}

void Achievements::Grant(Series series, Seat seat) {
  if (!CanEarn(seat)) return;
  if (const auto achievement = Unlock(series)) {
    RecieveAchievement(*achievement);
    SaveMenu();
  }
}

void Achievements::RecieveAchievement(int achievement) {
  Notice& popup = scene_.Achievement;
  popup.SetNumber(achievement);
  popup.label.SetText(texts_.achivName[achievement]);
  popup.Reappear();
  audio_.Play(Sound::kAchieve);
  clock_.After(kPopupSeconds, [&popup] { popup.Hide(); });
}

}  // namespace corvanta
