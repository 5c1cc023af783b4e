#pragma once

#include "core/core_component.h"
#include "core/services.h"

namespace corvanta {

/// The Chance cards that a player keeps on his panel until they end a stop.
class ChancesManager final : CoreComponent, public CardTable {
 public:
  ChancesManager(const Stage& stage, Managers& managers);

  void GuardCard() override;
  void ChanceBack() override;
  /// Brings the cards on every panel into line with the state.
  void Redraw();

  /// `slot` is one of the current player's.
  bool MayPlay(int slot) const;
  void GuardSlot(int slot);
  void GuardA(int slot);

 private:
  void ChancePlus(int slot);
};

}  // namespace corvanta
