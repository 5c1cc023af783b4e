#pragma once

#include "core/amount_control.h"
#include "core/core_component.h"

namespace corvanta {

/// Sells a declined Field, or one that a Penalty card takes, to the highest bidder. The ring asks
/// the players in turn order, the current one last.
class AuctionManager final : CoreComponent, public AmountControl {
 public:
  AuctionManager(const Stage& stage, Managers& managers);

  /// Auctions the Field on the main card.
  void StartAuction1();
  void Call1();
  void Pass1();

  int amount() const override { return state_.auction.auctionPrice; }
  void MoveTo(int bid) override;

 private:
  void Handle() override;
  int LowestBid() const;
  void AskNextAfter(Seat seat);
  void Ask(Seat bidder);
  void MarkPoorerTeammates(Seat bidder);
  void AuctionBuying();
  void Close();
  void ReturnToPlayer();
};

}  // namespace corvanta
