#pragma once

#include <string_view>

#include "core/core_component.h"

namespace corvanta {

/// The end of the game: the winner's message, the results table and the end menu.
class Results : CoreComponent {
 public:
  /// Game seconds for which a surrender or a victory stays on screen.
  static constexpr float kAnnouncementSeconds = 8;

  /// A human of a rating match, with his points after it.
  struct Rated {
    Seat seat;
    int rating;
  };

  using CoreComponent::CoreComponent;

  /// The current player's side is the last one left.
  void Winner();
  /// Ends a rating match, which may have been stopped already. The caller does so only once.
  void RatingWinner(Rated winner, Rated loser);
  /// Stops the game where it stands, with no result.
  void StopGame();
  /// Shows a message about the current player.
  void Announce(std::string_view sprite, std::string_view message);

 private:
  ResultRow& FillRow(int row, Seat seat, Seat winner, int extra_turns = 0);
  void ShowEndMenuLater();
};

}  // namespace corvanta
