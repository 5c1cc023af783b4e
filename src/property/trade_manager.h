#pragma once

#include <functional>

#include "core/amount_control.h"
#include "core/core_component.h"
#include "core/services.h"

namespace corvanta {

/// The choice screen in its three modes: a deal, the free choice and the penalty auction's pick.
class TradeManager final : CoreComponent, public Choices, public AmountControl {
 public:
  TradeManager(const Stage& stage, Managers& managers);

  // The screen (trade_manager.cpp)

  void StartChoose() override;
  void StartAuction() override;
  /// Nothing on the screen can change while an offer awaits its answer.
  bool AwaitsAnswer() const { return screen().Confirm.shown(); }
  void Choosing(Field field);
  void ChoosingA(Field field);
  void CloseChoose1();

  // Deals (deal.cpp)

  bool MayStartChange() const;
  void StartChange1();
  void Partner(Seat partner);
  void PartnerA(Seat partner);
  void PlayerChange(Field field) override;
  /// The proposer would not be left in debt.
  bool MayOffer() const { return cheques() + amount() >= 0; }
  void TradeOffer();
  void TradeConfirm();

  /// The compensation: what the proposer gets, or pays if it is negative.
  int amount() const override { return state_.trade.compensation; }
  void MoveTo(int compensation) override;

 private:
  using Items = std::array<Field, kDealItems>;

  ChoiceScreen& screen() const { return scene_.TradeInterface; }
  void Open(ChoiceMode mode, std::string_view sprite);
  /// Puts these Fields on the screen and no others, and says whether there are any.
  bool OfferFields(const std::function<bool(Field)>& offered);

  void PartnerChange(Field field);
  void AddItem(Items& items, Field field);
  void Handle() override;
  void SetCompensation(int compensation);
  int PaymentSteps(Seat payer) const;
  void ShowDeal();
  void ShowSide(DealSide& side, Seat seat, const Items& items, int gain);
  void SetAwaitingAnswer(bool awaiting);
};

}  // namespace corvanta
