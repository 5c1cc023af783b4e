/*
 * Picks a Field on the choice screen, either one to take by free choice or one to put up for
 * auction. Both searches give FirstPreferred() a test of what is available and a list of
 * preferences, and the order of that list is the strategy: an earlier entry beats every later one.
 * An empty result means that nothing suits, and the caller then declines.
 */
#include <algorithm>

#include "ai/decisions.h"
#include "ai/field_search.h"
#include "model/holdings.h"
#include "model/rules.h"

namespace corvanta {
namespace {

// The dearest first.
constexpr std::array<Field, 4> kResources{37, 21, 53, 5};
constexpr std::array<Field, 4> kTransport{40, 24, 56, 8};
constexpr std::array<Field, 3> kSeller{50, 49, 52};

/// With less than this, a whole group that still wants equipment comes before new Fields.
constexpr int kDevelopmentReserve = 1200;

/// Passes the Fields of firm groups of which the player holds `mine` and everyone `all`.
FieldTest FirmGroupWith(const GameState& state, int mine, int all) {
  // The two numbers are copied, as the test outlives this call, but the state is only referred to
  // and must outlive the test. `all` includes `mine`: 2 and 2 is a group whose third Field is
  // free, 0 and 2 one where others hold two.
  return [&state, mine, all](Field field) {
    const Group group = GroupOf(field);
    return IsFirmGroup(group) && HeldCount(state, group, state.players.player) == mine &&
           HeldByAnyone(state, group) == all;
  };
}

// Holds back at 1199 cheques but no longer at 1200.
bool KeepsReserve(const GameState& state) {
  const Seat me = state.players.player;
  return state.bank.count[me] < kDevelopmentReserve &&
         std::ranges::any_of(state.players.rows[me], [&](Group group) {
           return IsFirmGroup(group) && HoldsWholeGroup(state, group, me) &&
                  !IsFullyEquipped(state, group);
         });
}

}  // namespace

std::optional<Field> PickFreeField(const GameState& state) {
  const auto available = [&](Field field) { return CanChooseFreely(state, field); };
  const auto essential =
      FirstPreferred(available, {{FirmGroupWith(state, 2, 2)}, {.fields = kGoldFields}});
  // Completing a group or taking a Gold Field goes ahead even when money is to be kept back; the
  // rest of the list does not.
  if (essential || KeepsReserve(state)) return essential;

  const int cheques = state.bank.count[state.players.player];
  // Two Fields in the hands of two different seats do not count, so one seat must hold both.
  const auto blocks_a_rival = [&](Field field) {
    const auto holds_two = [&](Seat seat) { return HeldCount(state, GroupOf(field), seat) == 2; };
    return FirmGroupWith(state, 0, 2)(field) && std::ranges::any_of(kSeats, holds_two);
  };
  // Opening a group asks for twice the price and the last resort below for three times: a Field at
  // 300 needs 600 here and 900 there.
  const auto opens_a_group = [&](Field field) {
    return HeldByAnyone(state, GroupOf(field)) == 0 && cheques >= 2 * Price(field);
  };
  return FirstPreferred(available, {{blocks_a_rival},
                                    {.fields = kResources},
                                    {.fields = kTransport},
                                    {.fields = kSeller},
                                    {FirmGroupWith(state, 1, 1)},
                                    {opens_a_group},
                                    {[&](Field field) { return cheques >= 3 * Price(field); }}});
}

std::optional<Field> PickFieldToAuction(const GameState& state) {
  const Seat me = state.players.player;
  // The seller group is left out because it has a pass of its own.
  const auto unfinished = [&](int mine, int all) {
    return [test = FirmGroupWith(state, mine, all)](Field field) {
      return GroupOf(field) != kSellerGroup && test(field);
    };
  };
  // Ignores the Field, as its pass already lists the seller group alone.
  const auto loose_seller = [&](Field) { return !HoldsWholeGroup(state, kSellerGroup, me); };
  const auto unfounded = [&](Field field) {
    return IsFirmGroup(GroupOf(field)) && state.firms.union_[GroupOf(field)] == kNobody;
  };
  // Lone Fields go before pairs that could still be completed. The empty preference at the end has
  // no test, so it takes the first Field of the default list that CanPartWith() allows.
  return FirstPreferred([&](Field field) { return CanPartWith(state, me, field); },
                        {{unfinished(1, 1)},
                         {unfinished(1, 2)},
                         {unfinished(2, 2)},
                         {.fields = kTransport},
                         {loose_seller, FieldsOf(kSellerGroup)},
                         {.fields = kResources},
                         {unfounded},
                         {.fields = kGoldFields},
                         {}});
}

}  // namespace corvanta
