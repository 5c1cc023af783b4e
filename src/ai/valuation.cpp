/*
 * Scores how much a seat wants a Field and turns the score into a purchase, a buy-out or a bid.
 * The score adds the appeal of the group, a penalty for whole groups still to be developed and a
 * bonus for cash to spare, and Need() takes the highest in the team. DecidePurchase() holds it
 * against fixed thresholds, while MaxBet() makes a price of it for DecideBid().
 */
#include <algorithm>

#include "ai/decisions.h"
#include "model/holdings.h"
#include "model/rules.h"

namespace corvanta {
namespace {

constexpr int kNeedToBuy = 5;
constexpr int kNeedToBuyPledged = 7;

int SeatsHolding(const GameState& state, Group group, int fields) {
  return static_cast<int>(std::ranges::count_if(
      kSeats, [&](Seat seat) { return HeldCount(state, group, seat) == fields; }));
}

/// What one more Field of a firm group would do for the team, or against its rivals.
int GroupLadder(const GameState& state, Seat seat, Group group, bool buy_out) {
  // `have` becomes the whole team's count and `held` is everyone's, so the difference is what
  // rivals hold.
  int have = HeldCount(state, group, seat);
  for (const Seat mate : TeammatesOf(state, seat)) have += HeldCount(state, group, mate);
  const int held = HeldByAnyone(state, group);
  const bool coop = state.match.coop;

  if (have == 2) return 11;
  if (have == 1 && held == 1) return 4;
  if (have == 1 && held == 2) return buy_out ? 5 : coop ? -4 : 2;
  if (have != 0) return 0;
  if (held == 0) return 1;
  if (held == 1) return buy_out ? 2 : 3;
  // From here on the team holds nothing. Outside co-op, a group that is whole in one seat's hands
  // gives -2 + 6 = 4, and a split one gives -2.
  if (held == 3) return coop ? 8 : -2 + 6 * SeatsHolding(state, group, 3);
  if (coop) return buy_out ? 2 : 8;
  // One seat with both Fields gives 8, or 2 in a buy-out; two seats with one each give -2.
  return -2 + (buy_out ? 4 : 10) * SeatsHolding(state, group, 2);
}

int GroupAppeal(const GameState& state, Seat seat, Group group, bool buy_out) {
  if (group == kGoldGroup) return 13;
  if (group == kResourcesGroup) return 10;
  if (group == kTransportGroup || group == kSellerGroup) return 8;
  // The dearest groups appeal a little less, and the cheapest a little more.
  constexpr PerFirmGroup<int> kCorrection{0, 0, 0, 0, 0, 0, -1, 0, 0, 1, 0, 0, -2};
  // With every seat still playing, a firm group starts at 4, so two Fields in the team's hands
  // make 4 + 11 = 15 before the correction.
  const int base = state.chips.activePlayers == kMaxSeats ? 4 : 3;
  return base + GroupLadder(state, seat, group, buy_out) + kCorrection[group];
}

/// Whole groups that are still to be developed have first call on the seat's money.
int OtherPlans(const GameState& state, Seat seat) {
  int score = 0;
  for (const Group group : state.players.rows[seat]) {
    if (!IsFirmGroup(group) || !HoldsWholeGroup(state, group, seat)) continue;
    // Ends the scan, so several undeveloped groups still cost 8 only once.
    if (group != kSellerGroup && !IsFullyEquipped(state, group)) return score - 8;
    if (group == kSellerGroup && state.firms.union_[group] == kNobody) score -= 6;
  }
  return score;
}

int CashMargin(int spare_cheques) {
  struct Tier {
    int spare;
    int score;
  };
  int score = 0;
  for (const Tier& tier : {Tier{600, 1}, Tier{1300, 2}, Tier{2100, 5}, Tier{3000, 8}}) {
    // The tiers add up: 1300 to spare scores 1 + 2 = 3, and 3000 scores all 16. Below 600, or with
    // a price beyond the seat's cheques, the margin is 0.
    if (spare_cheques >= tier.spare) score += tier.score;
  }
  return score;
}

int OwnNeed(const GameState& state, Seat seat, Field field, Occasion occasion) {
  return GroupAppeal(state, seat, GroupOf(field), occasion == Occasion::kBuyOut) +
         OtherPlans(state, seat) + CashMargin(state.bank.count[seat] - Price(field));
}

}  // namespace

int Need(const GameState& state, Seat seat, Field field, Occasion occasion) {
  // In an auction the current player counts as having turned the Field down, and wants it 3 less.
  // The team-mates' scores are not lowered, so one of them can still set the result.
  const bool has_just_declined = occasion == Occasion::kBid && seat == state.players.player;
  int need = OwnNeed(state, seat, field, occasion) - (has_just_declined ? 3 : 0);
  for (const Seat mate : TeammatesOf(state, seat)) {
    need = std::max(need, OwnNeed(state, mate, field, occasion));
  }
  return need;
}

int MaxBet(const GameState& state, Seat bidder, float whim) {
  const int need = Need(state, bidder, state.auction.card, Occasion::kBid);
  const int eagerness = 20 * need - 80;
  // Need goes no higher than 32, so the divisor stays at 54 or more.
  const int share_of_cash = state.bank.count[bidder] / (150 - 3 * need);
  // With need 10, price 300, 1200 cheques and a whim of 0.5, eagerness is 120 and the share of
  // cash 1200 / 120 = 10, so the limit is 60 + 420 + 10 = 490. Below a need of 4 eagerness turns
  // negative and pulls the limit down.
  return static_cast<int>(whim * static_cast<float>(eagerness) +
                          static_cast<float>(Price(state.auction.card) + eagerness) +
                          static_cast<float>(share_of_cash));
}

Purchase DecidePurchase(const GameState& state, Occasion occasion) {
  const Field field = CurrentField(state);
  const int cheques = state.bank.count[state.players.player];
  const int need = Need(state, state.players.player, field, occasion);
  if (cheques >= Price(field))
    return need >= kNeedToBuy ? Purchase::kFullPrice : Purchase::kDecline;
  // Considered only when the full price is out of reach, so a seat that has the money never
  // pledges to save some.
  const bool can_buy_pledged = occasion == Occasion::kPurchase && GroupOf(field) != kGoldGroup &&
                               cheques >= HalfPrice(field);
  return can_buy_pledged && need >= kNeedToBuyPledged ? Purchase::kHalfPrice : Purchase::kDecline;
}

bool DecideBid(const GameState& state, float whim) {
  const Auction& auction = state.auction;
  if (auction.coopCancel[auction.nextPlayer]) return false;
  // The limit must be strictly higher: 490 beats an offer of 480 but not one of 490. The price is
  // the floor while the offer is below it.
  return MaxBet(state, auction.nextPlayer, whim) > std::max(auction.offer, Price(auction.card));
}

}  // namespace corvanta
