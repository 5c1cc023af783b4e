#pragma once

#include <optional>

#include "ui/stage.h"

namespace corvanta {

/// The achievements that one deed earns. The others form graded series.
enum class Achievement {
  kThreeDoubles = 5,
  kDoubleOutOfHolidays = 6,
  kDoubleOutOfMedicalLeave = 7,
  kOrganization = 8,
  kTrust = 9,
  kConcern = 10,
  kMonopoly = 11,
  kHealthCard = 19,
  kHolidaysCard = 20,
  kAccidentCard = 21,
  kSeller = 22,
  kAllGold = 23,
  kAllTransport = 24,
  kAllResources = 25,
};

/// The achievement for winning campaign level 1; those of levels 2 to 4 follow it.
inline constexpr int kFirstForLevels = 29;

/// Grants achievements: only in the campaign, only to a human, and each only once.
class Achievements : Component {
 public:
  using Component::Component;

  void Grant(Achievement achievement, Seat seat);
  /// The series, each for the current player.
  void GrantForCapitalAndGold();
  void GrantForRobots();
  /// The records and achievements of a game that the current player's side has won.
  void RecordEndOfGame();

 private:
  /// Achievements `first` onward, of which the lowest `reached` are earned.
  struct Series {
    int first;
    int reached;
  };

  bool CanEarn(Seat seat) const;
  /// Unlocks what the series has earned. Returns the highest step that is new, if any.
  std::optional<int> Unlock(Series series);
  void Grant(Series series, Seat seat);
  void RecieveAchievement(int achievement);
};

}  // namespace corvanta
