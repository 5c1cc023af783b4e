#pragma once

#include <functional>

#include "ai/decisions.h"
#include "core/core_component.h"
#include "model/operation.h"
#include "property/chances_manager.h"
#include "property/firm_manager.h"
#include "property/trade_manager.h"

namespace corvanta {

/// Plays the computer seats one step at a time, through the same moves as a human. A step either
/// arms its successor or leaves that to the move that it makes.
class AIManager : CoreComponent {
 public:
  /// Game seconds from being armed to acting, so that a watching player can follow.
  static constexpr float kPauseSeconds = 2;

  AIManager(const Stage& stage, Managers& managers, FirmManager& firm, ChancesManager& chances,
            TradeManager& trade);

  /// Once a tick.
  void Update();
  /// Hears of every step that it takes, for the simulator's tally.
  void OnStep(std::function<void(AiProcess)> listener) { listener_ = std::move(listener); }
  /// The computer plays this seat from now on, from wherever its player left off.
  void TakeOver(Seat seat);
  /// The seat is its human's again. Only while a step is under way.
  void HandBack(Seat seat);

 private:
  void AI();
  AiProcess ProcessForScreen() const;
  AiProcess ProcessForChoiceScreen() const;
  AiProcess ProcessForMainCard() const;

  void Push(OperationType type);
  void Then(AiProcess process, float extra_real_seconds = 0);
  /// Goes on without the usual pause.
  void AtOnce(AiProcess process);

  void EndTurn();
  void ManageOrRoll();
  void SettleDebt();
  void Follow(const Plan& plan);
  void AnswerPurchase();
  void PayRent();
  void CloseCard();
  void PlayHeldCard();
  void SitOutStop();
  void BuyEquipment();
  void SellEquipment();
  void ChooseFreeField();
  void ChooseAuctionField();

  FirmManager& firm_;
  ChancesManager& chances_;
  TradeManager& trade_;
  std::function<void(AiProcess)> listener_;
  DealPlan deal_;
  PerSeat<bool> taken_over_{};
};

}  // namespace corvanta
