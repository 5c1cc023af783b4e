/*
 * Runs an auction as a loop of questions. StartAuction1 marks who may bid, AskNextAfter finds the
 * next bidder, and Ask sets his bar and hands him the move; Call1 or Pass1 records the answer and
 * returns to AskNextAfter. The loop ends in a sale when only the leader is left, or without one
 * when nobody opens. All steps share state_.auction, where an offer of 0 means that no bid has
 * been made.
 */
#include "core/auction_manager.h"

#include <algorithm>

#include "core/managers.h"
#include "model/rules.h"

namespace corvanta {
namespace {

/// The buyer's panel stays on screen this long.
constexpr float kSaleSeconds = 3.6f;

}  // namespace

AuctionManager::AuctionManager(const Stage& stage, Managers& managers)
    : CoreComponent(stage, managers),
      AmountControl(stage.scene.AuctionInterface.Bar, kMoneyStep, stage.audio) {}

void AuctionManager::StartAuction1() {
  const Field field = state_.card.field;
  if (state_.turn.buy && IsPledged(state_, field)) {
    // The callback enters this method again from the top, so the auction state stays untouched
    // until then.
    managers_.Card.CardFace([this] { StartAuction1(); });
    return;
  }
  state_.turn.buy = false;
  scene_.Auction.Hide();
  scene_.BuyInterface.Hide();
  scene_.AuctionInterface.Leader.Hide();

  state_.auction = {.card = field};
  // Inactive seats, the Field's owner and players standing on a stop field are out from the start.
  for (const Seat seat : kSeats) {
    state_.auction.trader[seat] = state_.chips.active[seat] && seat != state_.fields.owned[field] &&
                                  !IsStopField(state_.chips.position[seat]);
  }
  AskNextAfter(player());
}

void AuctionManager::Call1() {
  Auction& auction = state_.auction;
  auction.offer = auction.auctionPrice;
  auction.offerPlayer = auction.nextPlayer;
  Notice& leader = scene_.AuctionInterface.Leader;
  leader.SetNumber(auction.offer);
  leader.SetTint(state_.players.color[auction.offerPlayer]);
  leader.label.SetText(state_.players.PlayerName[auction.offerPlayer]);
  leader.Show();
  // The offer must be raised before this call, which uses LowestBid to drop the players who cannot
  // go higher.
  AskNextAfter(auction.nextPlayer);
}

void AuctionManager::Pass1() {
  state_.auction.trader[state_.auction.nextPlayer] = false;
  AskNextAfter(state_.auction.nextPlayer);
}

int AuctionManager::LowestBid() const {
  const Auction& auction = state_.auction;
  // With a step of 10, for example, an offer of 200 makes 210 the lowest next bid.
  return auction.offer == 0 ? Price(auction.card) : auction.offer + kMoneyStep;
}

// Looks at kMaxSeats seats, starting after the given one. It goes on when a bidder is found, so
// that everyone who is too poor loses his place for the rest of the auction.
void AuctionManager::AskNextAfter(Seat seat) {
  Auction& auction = state_.auction;
  Seat next = kNobody;
  for (int asked = 0; asked < kMaxSeats; ++asked) {
    seat = SeatAfter(seat);
    // The leader stays in, even if he has bid all that he has.
    if (seat == auction.offerPlayer) continue;
    if (state_.bank.count[seat] < LowestBid()) auction.trader[seat] = false;
    if (auction.trader[seat] && next == kNobody) next = seat;
  }
  // The player who declined the Field may outbid the others, but not open the bidding.
  if (auction.offer == 0 && (next == kNobody || next == player())) {
    Close();
    ReturnToPlayer();
  } else if (next == kNobody) {
    AuctionBuying();
  } else {
    Ask(next);
  }
}

void AuctionManager::Ask(Seat bidder) {
  state_.auction.nextPlayer = bidder;
  AuctionWindow& window = scene_.AuctionInterface;
  window.SetTint(state_.players.color[bidder]);
  window.auctionText.SetText(texts_.bet + state_.players.PlayerName[bidder]);
  // One step for each kMoneyStep above the lowest bid: with 250 in the bank, a lowest bid of 210
  // and a step of 10, the bar has 4 steps. The count is not negative, as AskNextAfter picks only
  // players who can pay the lowest bid.
  window.Bar.SetSteps((state_.bank.count[bidder] - LowestBid()) / kMoneyStep);
  MoveTo(LowestBid());
  window.Show();
  managers_.Inter.ShowPanel(bidder);
  MarkPoorerTeammates(bidder);
  turn_.ArmAiStepFor(bidder, AiProcess::kAuctionWait);
  turn_.HandOff(bidder);
}

/// Computer team-mates do not bid against each other: the poorer one stays out.
void AuctionManager::MarkPoorerTeammates(Seat bidder) {
  Auction& auction = state_.auction;
  for (const Seat mate : kSeats) {
    if (mate == bidder || !auction.trader[mate] || !AreTeammates(state_, mate, bidder)) continue;
    if (auction.coopCancel[bidder] || auction.coopCancel[mate]) continue;
    // On equal balances the mate is marked and not the bidder.
    auction.coopCancel[state_.bank.count[mate] > state_.bank.count[bidder] ? bidder : mate] = true;
  }
}

void AuctionManager::AuctionBuying() {
  const Auction& auction = state_.auction;
  if (const Seat seller = state_.fields.owned[auction.card]; seller != kNobody) {
    // The seller of a pledged Field gets half the offer, rounded down, so 405 would bring him 202;
    // otherwise he gets all of it.
    const int part = IsPledged(state_, auction.card) ? 2 : 1;
    state_.bank.count[seller] += auction.offer / part;
  }
  // Close keeps the offer and its player, which the sale below still reads.
  Close();
  managers_.Inter.ShowPanel(auction.offerPlayer);
  turn_.ChangeBalance(auction.offerPlayer, -auction.offer);
  managers_.Inter.Spawn(auction.offerPlayer, auction.card, TransferKind::kPurchase);
  clock_.After(kSaleSeconds, [this] { ReturnToPlayer(); });
}

void AuctionManager::Close() {
  state_.auction.nextPlayer = kNobody;
  state_.trade.mode = ChoiceMode::kClosed;
  scene_.AuctionInterface.Hide();
  managers_.Card.CloseCard();
  turn_.ShowPlayer();
}

void AuctionManager::ReturnToPlayer() {
  managers_.Inter.ShowPanel(player());
  managers_.Controller.ChangeOn();
}

void AuctionManager::MoveTo(int bid) {
  AmountBar& bar = scene_.AuctionInterface.Bar;
  // A bid below the lowest is raised to it, and one between two steps drops to the lower: 235 over
  // a lowest bid of 210, in steps of 10, gives step 2. The bar takes a fraction, and the 1 below
  // prevents a division by zero when it has no steps.
  const int step = (std::max(bid, LowestBid()) - LowestBid()) / kMoneyStep;
  bar.SetValue(static_cast<float>(step) / static_cast<float>(std::max(bar.steps(), 1)));
  Handle();
}

void AuctionManager::Handle() {
  state_.auction.auctionPrice = LowestBid() + bar().step() * kMoneyStep;
  scene_.AuctionInterface.offerText.SetNumber(state_.auction.auctionPrice);
}

}  // namespace corvanta
