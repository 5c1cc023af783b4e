#pragma once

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
};

}  // namespace corvanta
