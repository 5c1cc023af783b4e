#pragma once

#include "ui/stage.h"

namespace corvanta {

/// Writes the labels and the deeds that more than one component needs.
class TextManager : Component {
 public:
  /// Prints the Fields of the board in the player's language.
  explicit TextManager(const Stage& stage);

  /// Shows every seat's balance and gold, and animates this seat's change since `lastBal`.
  void Balance1(Seat seat, int lastBal);
  /// `error` says that a die was unreadable.
  void Dice(bool error);
  void PaintFace(Deed& deed, Field field);
  void PaintPledgeSide(Deed& deed, Field field);
  void Erase(Deed& deed);
};

}  // namespace corvanta
