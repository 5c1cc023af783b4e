#pragma once

#include <array>
#include <map>
#include <string>

#include "model/settings.h"
#include "model/state.h"

namespace corvanta {

/// Everything the game says, in one language. Some texts carry blanks, line breaks or underscores
/// as padding, which the view trims.
struct Texts {
  // By Field; empty for a Field that has no such text
  PerField<std::string> name;  ///< As the board prints it; every Field has one.
  PerField<std::string> OwnerString;
  PerField<std::string> res;
  PerField<std::string> card;
  PerField<std::string> list;
  PerField<std::string> cost;
  PerField<std::string> cardLoan;
  PerField<std::string> loan;

  PerGroup<std::string> org;
  std::array<std::string, kDeckSize> chance;
  std::array<std::string, kDeckSize> shtraf;
  std::array<std::string, kAchievementCount + 1> achivName;
  std::array<std::string, kAchievementCount + 1> achivNotice;
  std::array<std::string, kTooltipCount + 1> help;
  std::array<std::string, 10> dialog;
  std::array<std::string, 10> dialogButton;

  std::string defaultName, cheques, doubles, error, chequesVal, pay, bet;
  std::string holi, health, accident;
  std::string Player, diconnect, raitdiscon, technical, turnend, surrender, winner, winners;
  /// The names of computer players.
  std::string ally, enemy, rival, opponent;
  std::string onTurbo, offTurbo;
  std::array<std::string, 4> savesLeft;  ///< By the number of saves left.
  /// The lobby's status: no such room, its name is taken, the server is full, connecting.
  std::string lost, busy, server, connect;
  std::string unreachable, connectionLost;
  std::array<std::string, 7> rank;  ///< Lowest first.

  /// The texts that stand in the scenes, by the name under which the view asks for them.
  std::map<std::string, std::string, std::less<>> labels;
};

/// Russian for every language but English.
const Texts& TextsOf(Language language);

/// The rank that these rating points earn.
const std::string& RankName(const Texts& texts, int rating);

}  // namespace corvanta
