/*
 * Finds the current player's next way out of debt: help from a team-mate, then a pledge, then the
 * sale of equipment, and surrender when none of these is left. Each call names a single move and
 * remembers nothing, so the plan is worked out afresh from the state every time.
 */
#include "ai/decisions.h"
#include "ai/field_search.h"
#include "model/holdings.h"
#include "model/rules.h"

namespace corvanta {
namespace {

/// A team-mate helps out if the two have this much between them, and leaves the debtor a little.
constexpr int kChequesToHelp = 20;
constexpr int kLeftAfterHelp = 15;
constexpr int kDearField = 500;

bool CanRaiseMoneyOn(const GameState& state, Field field) {
  return state.fields.owned[field] == state.players.player && !IsPledged(state, field) &&
         GroupOf(field) != kGoldGroup;
}

// Fields of equipped groups are passed over, so they can be pledged only once the equipment is
// gone. Loose Fields go before those of whole groups, and among them those from 500 up go first.
std::optional<Field> FieldToPledge(const GameState& state) {
  const auto available = [&](Field field) {
    return CanRaiseMoneyOn(state, field) && !IsEquipped(state, GroupOf(field));
  };
  const auto loose = [&](Field field) {
    return IsFirmGroup(GroupOf(field)) &&
           !HoldsWholeGroup(state, GroupOf(field), state.players.player);
  };
  return FirstPreferred(
      available, {{[&](Field field) { return loose(field) && Price(field) >= kDearField; }},
                  {loose},
                  {.fields = FieldsOf(kTransportGroup)},
                  {.fields = FieldsOf(kResourcesGroup)},
                  {[&](Field field) { return state.firms.union_[GroupOf(field)] == kNobody; }},
                  {}});
}

}  // namespace

bool IsSolvent(const GameState& state) {
  int cheques = state.bank.count[state.players.player];
  for (const Field field : FirmFields()) {
    // Equipped groups count here too, although FieldToPledge() passes them over for now. A balance
    // of -300 with half prices of 120 and 200 comes to 20, which is solvent.
    if (CanRaiseMoneyOn(state, field)) cheques += HalfPrice(field);
  }
  return cheques >= 0;
}

Plan PlanForDebt(const GameState& state, bool may_deal) {
  const Seat me = state.players.player;
  const int cheques = state.bank.count[me];
  for (const Seat mate : TeammatesOf(state, me)) {
    // With -100 and a mate's 130 the two have 30, which is enough. The difference is then -100 -
    // 15 = -115, and each is left with 15.
    if (may_deal && cheques + state.bank.count[mate] >= kChequesToHelp) {
      return {.kind = Plan::Kind::kDeal,
              .deal = {.partner = mate, .difference = cheques - kLeftAfterHelp}};
    }
  }
  if (const auto field = FieldToPledge(state)) return {Plan::Kind::kPledge, *field};
  for (Group group = 1; group <= kLastFirmGroup; ++group) {
    // Reached only when no Field can be pledged as things stand; selling equipment here can open
    // its group to pledging.
    if (state.firms.union_[group] == me && IsEquipped(state, group)) {
      return {.kind = Plan::Kind::kSell, .group = group};
    }
  }
  return {Plan::Kind::kSurrender};
}

std::optional<int> PlaceToSell(const GameState& state, Group group) {
  const auto fields = FieldsOf(group);
  for (int place = 1; place <= std::ssize(fields); ++place) {
    if (CanRemoveEquipment(state, fields[place - 1])) return place;
  }
  return std::nullopt;
}

}  // namespace corvanta
