#include "online/match_rules.h"

#include <algorithm>

#include "model/board.h"
#include "platform/scene.h"

namespace corvanta {

bool CanSeat(PlayMode mode, int humans) {
  if (ComputersOf(mode) > 0) return humans == 2;
  // The first two to arrive are one team, so a third must be there to oppose them.
  if (mode == PlayMode::kOnlineTeamGame) return 3 <= humans && humans <= kMaxSeats;
  return mode == PlayMode::kOnlineGame && 2 <= humans && humans <= kMaxSeats;
}

int ComputersOf(PlayMode mode) {
  if (mode == PlayMode::kOnlineVsThreeComputers) return 3;
  return mode == PlayMode::kOnlineVsTwoComputers || HasAllies(mode) ? 2 : 0;
}

std::string PlainName(std::string_view name) {
  std::string plain(FirstCharacters(name, InputField::kMaxCharacters));
  std::ranges::replace_if(
      plain, [](unsigned char byte) { return byte < ' '; }, ' ');
  plain.erase(plain.find_last_not_of(' ') + 1);
  return plain.erase(0, plain.find_first_not_of(' '));
}

}  // namespace corvanta
