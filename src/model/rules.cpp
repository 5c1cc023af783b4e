/*
 * Answers questions about what a player may do and what things cost, from the state as it stands;
 * SetEquipmentLevel is the one function here that changes it. The answers build on each other:
 * printed prices give nominal rents, holdings and equipment multiply these into full rents, and
 * the founder's other Organizations add a further factor. Costs follow the same pattern, with a
 * divisor of 2 for a seat that holds gold. Several functions index tables without checking, and
 * rely on their callers to test group, level or owner first.
 */
#include "model/rules.h"

#include <algorithm>
#include <cassert>

#include "model/holdings.h"

namespace corvanta {
namespace {

/// The entry of `x`, `y` or `z` that belongs to a Field of a firm group.
auto& LevelEntry(auto& firms, Field field) {
  // Meant for groups 1 to 12: a Field that is neither first nor second is taken to be the third.
  // The result is a reference, so SetEquipmentLevel can write through it.
  const Group group = GroupOf(field);
  const auto fields = FieldsOf(group);
  return (field == fields[0] ? firms.x : field == fields[1] ? firms.y : firms.z)[group];
}

int LowestLevel(const GameState& state, Group group) {
  return std::min({state.firms.x[group], state.firms.y[group], state.firms.z[group]});
}

int HighestLevel(const GameState& state, Group group) {
  return std::max({state.firms.x[group], state.firms.y[group], state.firms.z[group]});
}

/// One side of a deal, as a computer partner weighs it.
struct Bundle {
  int fields = 0;
  int gold_fields = 0;
  int value = 0;
  int nominal_value = 0;
};

Bundle Weigh(const GameState& state, const std::array<Field, kDealItems>& items) {
  Bundle bundle;
  for (const Field field : items) {
    // 0 marks an empty place in the deal, as the start Field can never be traded.
    if (field == 0) continue;
    ++bundle.fields;
    if (GroupOf(field) == kGoldGroup) ++bundle.gold_fields;
    bundle.value += HoldingValue(state, field);
    // The full price counts here even if the Field is pledged, while the line above then adds only
    // half.
    bundle.nominal_value += Price(field);
  }
  return bundle;
}

bool CompletesPair(const GameState& state, Field field, Seat seat) {
  return IsFirmGroup(GroupOf(field)) && state.fields.pair[GroupOf(field)] == seat;
}

}  // namespace

bool AreTeammates(const GameState& state, Seat seat, Seat other) {
  // Outside team play this is false even for a seat and itself, so callers that mean the same seat
  // have to compare directly.
  return state.match.coop && seat != kNobody && other != kNobody &&
         state.players.team[seat] == state.players.team[other];
}

bool OneSideIsLeft(const GameState& state) {
  const Seat player = state.players.player;
  return std::ranges::all_of(kSeats, [&](Seat seat) {
    return !state.chips.active[seat] || seat == player || AreTeammates(state, seat, player);
  });
}

Seat LeaderByCapital(const GameState& state) {
  int lead_of_first = 0;
  Seat opponent = kNobody;
  for (const Seat seat : kSeats) {
    if (state.players.team[seat] == 0) continue;
    const int capital = state.chips.active[seat] ? state.bank.capital[seat] : 0;
    // Seat 1's side adds and the other side subtracts, so one total is enough. With 1000 and 500
    // against 1500 it is 0, and a tie goes to the opponent.
    lead_of_first += AreTeammates(state, seat, 1) ? capital : -capital;
    // The last seat of the other side stands for all of it, even if that seat has left the game.
    if (!AreTeammates(state, seat, 1)) opponent = seat;
  }
  return lead_of_first > 0 ? 1 : opponent;
}

int StopLength(Field field) {
  switch (KindOf(field)) {
    case FieldKind::kAmbulance:
      return 1;
    case FieldKind::kHollidays:
      return 3;
    case FieldKind::kCrash:
      return 4;
    default:
      return 0;
  }
}

int HoldingValue(const GameState& state, Field field) {
  return IsPledged(state, field) ? HalfPrice(field) : Price(field);
}

int TopPrice(const GameState& state, Seat seat) {
  int top = 0;
  for (const Field field : FirmFields()) {
    if (state.fields.owned[field] == seat) top = std::max(top, Price(field));
  }
  return top;
}

int GoldFieldsHeld(const GameState& state, Seat seat) {
  return static_cast<int>(std::ranges::count_if(
      kGoldFields, [&](Field field) { return state.fields.owned[field] == seat; }));
}

bool HasGoldBonus(const GameState& state, Seat seat) {
  // This needs efVal as well as a Gold Field, while the halved costs in CostDivisor need only the
  // Field.
  return state.bank.efVal[seat] && GoldFieldsHeld(state, seat) > 0;
}

int CostDivisor(const GameState& state, Seat seat) {
  return GoldFieldsHeld(state, seat) > 0 ? 2 : 1;
}

int GoldFieldBuyOutPrice(const GameState& state, Field field) {
  // The Field must have an owner, whose bars are added at their worth in cheques. With no bars,
  // the price of 500 makes this 1000.
  return 2 * Price(field) + kChequesPerBar * state.bank.valut[state.fields.owned[field]];
}

bool CanOrganize(const GameState& state, Group group, Seat seat) {
  return IsFirmGroup(group) && std::ranges::all_of(FieldsOf(group), [&](Field field) {
           return state.fields.owned[field] == seat && !IsPledged(state, field);
         });
}

int FoundingFee(const GameState& state, Seat seat) {
  return kFoundingFee / CostDivisor(state, seat);
}

int EquipmentLevel(const GameState& state, Field field) {
  return IsFirmGroup(GroupOf(field)) ? LevelEntry(state.firms, field) : 0;
}

void SetEquipmentLevel(GameState& state, Field field, int level) {
  assert(IsFirmGroup(GroupOf(field)) && 0 <= level && level <= kRobotLevel);
  LevelEntry(state.firms, field) = level;
}

bool IsEquipped(const GameState& state, Group group) {
  return IsFirmGroup(group) && HighestLevel(state, group) > 0;
}

bool IsFullyEquipped(const GameState& state, Group group) {
  return IsFirmGroup(group) && LowestLevel(state, group) == kRobotLevel;
}

int EquipmentValue(Field field, int level) {
  // Each entry is the price of one step, not a running total. For a Field at 250 the steps cost
  // 125, 250 and 500.
  constexpr std::array kHalfPrices{0, 1, 2, 4};
  return kHalfPrices[level] * HalfPrice(field);
}

int EquipmentCost(const GameState& state, Field field) {
  // Ask only below the top level, as the next level is looked up in a table that ends there.
  return EquipmentValue(field, EquipmentLevel(state, field) + 1) /
         CostDivisor(state, state.fields.owned[field]);
}

int EquipmentRefund(const GameState& state, Field field) {
  // Half of the latest step comes back, and half of that with gold, so the refund stays at half
  // the cost. The top step at 250 returns 250, or 125 with gold.
  return EquipmentValue(field, EquipmentLevel(state, field)) / 2 /
         CostDivisor(state, state.fields.owned[field]);
}

bool CanAddEquipment(const GameState& state, Field field, int cheques) {
  const Group group = GroupOf(field);
  const int level = EquipmentLevel(state, field);
  // Only a Field at the lowest level may rise, which keeps levels within one of each other. The
  // test against the top level must come before the cost is worked out.
  return state.firms.union_[group] != kNobody && group != kSellerGroup && level < kRobotLevel &&
         level == LowestLevel(state, group) && cheques >= EquipmentCost(state, field);
}

bool CanRemoveEquipment(const GameState& state, Field field) {
  const int level = EquipmentLevel(state, field);
  // A level above 0 proves that this is a firm group, so the highest level is read only where
  // there is one.
  return level > 0 && level == HighestLevel(state, GroupOf(field));
}

int RentByFieldsHeld(Field field, int held) {
  // Resources double with each further Field, while Transport and Gold grow evenly. Field 5 has a
  // nominal rent of 120 and brings 960 with all four held; Field 24 goes from 60 to 180 with
  // three.
  constexpr std::array kByResourcesHeld{0, 1, 2, 4, 8};
  return RentNominal(field) * (GroupOf(field) == kResourcesGroup ? kByResourcesHeld[held] : held);
}

int FullRent(const GameState& state, Field field) {
  const Group group = GroupOf(field);
  const Seat owner = state.fields.owned[field];
  const int nominal = RentNominal(field);
  // This must come before HeldCount, which would read the group's total as a code of rows. Pledges
  // are not considered here, so callers test for them.
  if (owner == kNobody) return nominal;
  if (IsFirmGroup(group)) {
    if (state.firms.union_[group] == kNobody) return nominal;
    return nominal * kRentByEquipment[EquipmentLevel(state, field)];
  }
  return RentByFieldsHeld(field, HeldCount(state, group, owner));
}

RentBonus RentBonusOf(const GameState& state, Group group, Seat founder) {
  // The founder must be a real seat: kNobody would match every group without an Organization.
  const auto founded = [&](Group other) { return state.firms.union_[other] == founder; };
  // The colour partner outranks the group opposite. For group 3 that is group 4 first, then group
  // 9.
  if (founded(ColourPartner(group))) {
    return HasGoldBonus(state, founder) ? RentBonus::kMonopoly100 : RentBonus::kMonopoly;
  }
  if (!founded(Opposite(group))) return RentBonus::kNone;
  // Opposite groups are six apart, so both are odd or both even, and they get the same bonus.
  return group % 2 == 1 ? RentBonus::kTrust : RentBonus::kConcern;
}

float RentFactor(RentBonus bonus) {
  // The factors stand in the order of the RentBonus values and have to move with them.
  constexpr std::array kFactors{1.0f, 1.5f, 1.5f, 2.0f, 4.0f};
  return kFactors[static_cast<int>(bonus)];
}

float RentFactor(const GameState& state, Field field) {
  const Seat founder = state.firms.union_[GroupOf(field)];
  return founder == kNobody ? 1.0f : RentFactor(RentBonusOf(state, GroupOf(field), founder));
}

int SellerPercent(const GameState& state, Seat owner) {
  if (state.firms.union_[kSellerGroup] != kNobody) return 100;
  int percent = 0;
  for (const Field field : FieldsOf(kSellerGroup)) {
    // The nominal rents serve as percentages: Fields 49, 50 and 52 add 10, 20 and 10, so all three
    // without an Organization give 40.
    if (state.fields.owned[field] == owner) percent += RentNominal(field);
  }
  return percent;
}

bool CollectsRent(const GameState& state, Seat owner) {
  // What counts is where the owner stands, not his stop counter. On Medical Leave he still
  // collects.
  const Field field = state.chips.position[owner];
  return field != kHolidaysField && field != kCrashField;
}

bool CanPartWith(const GameState& state, Seat seat, Field field) {
  // Equipment on one Field blocks the whole group, which is what DeleteCard asserts.
  return state.fields.owned[field] == seat && !IsEquipped(state, GroupOf(field));
}

bool CanChooseFreely(const GameState& state, Field field) {
  // The group is tested because a Field that cannot be owned has a price of 0 and would seem
  // affordable.
  return GroupOf(field) != 0 && state.fields.owned[field] == kNobody &&
         Price(field) <= state.bank.count[state.players.player];
}

int PaymentLimit(const GameState& state, Seat seat) {
  // Rounds down to a whole step. A seat in debt gets 0 rather than a negative limit.
  return std::max(state.bank.count[seat], 0) / kMoneyStep * kMoneyStep;
}

bool ComputerAcceptsDeal(const GameState& state) {
  const Trade& deal = state.trade;
  const Seat proposer = state.players.player;
  if (AreTeammates(state, proposer, deal.partner)) return true;

  const auto breaks_his_group = [&](Field field) {
    // Empty places have group 0 and pass. A complete firm group is never broken up, whatever is
    // offered.
    return IsFirmGroup(GroupOf(field)) && HoldsWholeGroup(state, GroupOf(field), deal.partner);
  };
  if (std::ranges::any_of(deal.PartnerItem, breaks_his_group)) return false;

  // Fields count twice when they go to the side that would hold more of the gold.
  const Bundle offered = Weigh(state, deal.PlayerItem);
  const Bundle asked = Weigh(state, deal.PartnerItem);
  // This is the proposer's lead after the deal. A Gold Field that changes hands counts twice,
  // since one side loses what the other gains.
  const int gold_lead = GoldFieldsHeld(state, proposer) - GoldFieldsHeld(state, deal.partner) +
                        2 * (asked.gold_fields - offered.gold_fields);
  const int gets =
      offered.value + (gold_lead < 0 ? offered.nominal_value : 0) - std::max(deal.compensation, 0);
  const int gives =
      asked.value + (gold_lead > 0 ? asked.nominal_value : 0) + std::min(deal.compensation, 0);

  // Only the first place is looked at. A single Field lying elsewhere leaves 0 there, which
  // completes nothing.
  const bool completes_both = offered.fields == 1 && asked.fields == 1 &&
                              CompletesPair(state, deal.PartnerItem[0], proposer) &&
                              CompletesPair(state, deal.PlayerItem[0], deal.partner);
  // Giving up 200 takes 1000 in return, unless the swap completes a group for both; then he may
  // lose up to one money step. A positive compensation lowers what he gets, and a negative one
  // lowers what he gives.
  return gets >= 5 * gives || (completes_both && gets >= gives - kMoneyStep);
}

}  // namespace corvanta
