#pragma once

#include "core/core_component.h"
#include "model/operation.h"
#include "property/chances_manager.h"
#include "property/firm_manager.h"
#include "property/trade_manager.h"

namespace corvanta {

/// Ties every kind of move to its control and to the component that carries it out.
class Operations : CoreComponent {
 public:
  /// Fills the table of action buttons.
  Operations(const Stage& stage, Managers& managers, FirmManager& firm, ChancesManager& chances,
             TradeManager& trade);

  /// The button that makes this move; null if its type or its arguments name none.
  Button* ControlOf(const Operation& operation) const;
  /// The bar whose amount the move carries, if it has one.
  AmountControl* AmountOf(OperationType type) const;

  /// Begins the step of a move that another device has made, if the player who must act could have
  /// made it here. Otherwise it starts no step and returns false. No step may be under way.
  bool Replay(const Operation& operation);

 private:
  void AddTurnButtons();
  void AddOfferButtons();
  void AddWindowButtons();
  void AddDealButtons();

  bool IsOnOffer(const Operation& operation) const;
  bool TakeArguments(const Operation& operation);
  void Act(const Operation& operation);

  FirmManager& firm_;
  ChancesManager& chances_;
  TradeManager& trade_;
};

}  // namespace corvanta
