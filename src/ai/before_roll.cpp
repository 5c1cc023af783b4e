#include <algorithm>

#include "ai/decisions.h"
#include "model/cards.h"
#include "model/holdings.h"
#include "model/rules.h"

namespace corvanta {
namespace {

using Kind = Plan::Kind;

constexpr int kExchangeGoldBelow = 1000;
constexpr int kChequesToFound = 1200;
/// A rescued team-mate is left with the Holidays fee and a little over.
constexpr int kRescueTarget = 215;
constexpr int kChequesToRescue = 220;
/// What each side of a swap keeps in hand.
constexpr int kSwapMargin = 20;

Plan Deal(const DealPlan& deal) { return {.kind = Kind::kDeal, .deal = deal}; }

/// Thinks through one turn's management, in a fixed order: the first thing worth doing is done.
class Manager {
 public:
  Manager(const GameState& state, bool may_deal)
      : state_(state),
        me_(state.players.player),
        cheques_(state.bank.count[me_]),
        may_deal_(may_deal),
        mates_(may_deal ? TeammatesOf(state, me_) : std::vector<Seat>()) {}

  Plan Decide() {
    if (state_.bank.valut[me_] >= kBarsPerBatch && cheques_ < kExchangeGoldBelow) {
      return {Kind::kExchangeGold};
    }
    if (const auto plan = Rescue()) return *plan;
    if (const auto plan = ScanColumns()) return *plan;
    if (const auto plan = Redeem()) return *plan;
    return Gift().value_or(Plan{});
  }

 private:
  std::optional<Plan> Rescue() const {
    const auto ends_holidays = [](int card) { return StopEndedBy(card) == FieldKind::kHollidays; };
    for (const Seat mate : mates_) {
      const int has = state_.bank.count[mate];
      if (state_.stops.stop[mate] >= 2 && state_.chips.position[mate] == kHolidaysField &&
          has < kHolidaysFee && cheques_ + has >= kChequesToRescue &&
          std::ranges::none_of(state_.decks.guard[mate], ends_holidays)) {
        return Deal({.partner = mate, .difference = kRescueTarget - has});
      }
    }
    return std::nullopt;
  }

  /// Of the swaps, that of the last column is proposed.
  std::optional<Plan> ScanColumns() {
    std::optional<Plan> swap;
    for (const Group group : state_.players.rows[me_]) {
      if (group == 0) continue;
      if (auto plan = Develop(group)) return plan;
      if (auto plan = AskMateFor(group)) return plan;
      if (auto plan = SwapFor(group)) swap = plan;
    }
    return swap;
  }

  /// Founds or equips a whole group, or else notes that it is worth saving for.
  std::optional<Plan> Develop(Group group) {
    if (!IsFirmGroup(group) || !HoldsWholeGroup(state_, group, me_)) return std::nullopt;
    const bool founded = state_.firms.union_[group] != kNobody;
    if (CanOrganize(state_, group, me_)) {
      if (founded && (group == kSellerGroup || IsFullyEquipped(state_, group))) return std::nullopt;
      if (founded ? IsRichEnoughToEquip(group) : cheques_ >= kChequesToFound / divisor()) {
        if (auto plan = AskMateForGold()) return plan;
        if (!founded) return Plan{.kind = Kind::kFound, .group = group};
        // A window in which it would buy nothing is not worth opening.
        if (PlaceToEquip(state_, group, cheques_))
          return Plan{.kind = Kind::kEquip, .group = group};
      }
    }
    saving_ = true;
    return std::nullopt;
  }

  bool IsRichEnoughToEquip(Group group) const {
    const Field last = FieldsOf(group).back();
    return cheques_ > (state_.fields.rent[last] + Price(last)) / divisor();
  }

  /// A Gold Field would halve what it is about to pay.
  std::optional<Plan> AskMateForGold() const {
    return GoldFieldsHeld(state_, me_) == 0 ? AskMate(kGoldGroup, [](Seat) { return true; })
                                            : std::nullopt;
  }

  /// The team gathers each group with the one whose holding has the higher code.
  std::optional<Plan> AskMateFor(Group group) const {
    if (group == kGoldGroup) return std::nullopt;
    const auto& codes = state_.fields.Firm[group];
    return AskMate(group, [&](Seat mate) { return codes[me_] >= codes[mate]; });
  }

  template <class Predicate>
  std::optional<Plan> AskMate(Group group, const Predicate& should_give) const {
    for (const Seat mate : mates_) {
      const Field field = LastFieldOf(group, [&](Seat owner) { return owner == mate; });
      if (field != 0 && should_give(mate)) return Deal({.partner = mate, .partnerChoice = field});
    }
    return std::nullopt;
  }

  template <class Predicate>
  Field LastFieldOf(Group group, const Predicate& owner_fits) const {
    Field last = 0;
    for (const Field field : FieldsOf(group)) {
      if (owner_fits(state_.fields.owned[field])) last = field;
    }
    return last;
  }

  /// Two computers each lack one Field that the other holds.
  std::optional<Plan> SwapFor(Group group) const {
    if (state_.match.coop || !may_deal_ || !IsFirmGroup(group) ||
        state_.fields.pair[group] != me_ || HeldByAnyone(state_, group) != 3) {
      return std::nullopt;
    }
    const Field wanted = LastFieldOf(group, [&](Seat owner) { return owner != me_; });
    const Seat partner = state_.fields.owned[wanted];
    if (!state_.match.ai[partner]) return std::nullopt;
    for (Group his = 1; his <= kLastFirmGroup; ++his) {
      const Field spare = LastFieldOf(his, [&](Seat owner) { return owner == me_; });
      if (state_.fields.pair[his] != partner || spare == 0) continue;
      const int difference = SwapValue(wanted, me_, partner) - SwapValue(spare, partner, me_);
      if (cheques_ - kSwapMargin >= difference &&
          state_.bank.count[partner] - kSwapMargin >= -difference) {
        return Deal({partner, wanted, spare, difference});
      }
    }
    return std::nullopt;
  }

  /// A Field is worth its price once more to the only one of the two who holds gold.
  int SwapValue(Field field, Seat receiver, Seat giver) const {
    const bool gold_edge =
        GoldFieldsHeld(state_, receiver) > 0 && GoldFieldsHeld(state_, giver) == 0;
    return HoldingValue(state_, field) + (gold_edge ? Price(field) : 0);
  }

  std::optional<Plan> Redeem() const {
    for (const Field field : FirmFields()) {
      const int cost = HalfPrice(field);
      if (state_.fields.owned[field] != me_ || !IsPledged(state_, field) || cheques_ < cost)
        continue;
      const Group group = GroupOf(field);
      const bool completes = IsFirmGroup(group) && HoldsWholeGroup(state_, group, me_);
      if (completes || (!saving_ && cheques_ * 0.6 >= cost)) return Plan{Kind::kRedeem, field};
    }
    return std::nullopt;
  }

  std::optional<Plan> Gift() const {
    struct Rule {
      int giver_above;
      int mate_below;
      int gift;
    };
    for (const Rule& rule : {Rule{1500, 300, 400}, Rule{2000, 500, 800}}) {
      for (const Seat mate : mates_) {
        if (cheques_ > rule.giver_above && state_.bank.count[mate] < rule.mate_below) {
          return Deal({.partner = mate, .difference = rule.gift});
        }
      }
    }
    return std::nullopt;
  }

  int divisor() const { return CostDivisor(state_, me_); }

  const GameState& state_;
  Seat me_;
  int cheques_;
  bool may_deal_;
  std::vector<Seat> mates_;  ///< Those that it can deal with now.
  bool saving_ = false;      ///< A whole group is waiting for money.
};

}  // namespace

std::vector<Seat> TeammatesOf(const GameState& state, Seat seat) {
  std::vector<Seat> mates;
  for (const Seat other : kSeats) {
    if (other != seat && state.chips.active[other] && AreTeammates(state, seat, other)) {
      mates.push_back(other);
    }
  }
  return mates;
}

Plan PlanBeforeRoll(const GameState& state, bool may_deal) {
  return Manager(state, may_deal).Decide();
}

std::optional<int> PlaceToEquip(const GameState& state, Group group, int cheques) {
  const auto fields = FieldsOf(group);
  const int divisor = CostDivisor(state, state.players.player);
  for (int place = 1; place <= std::ssize(fields); ++place) {
    const Field field = fields[place - 1];
    const int comfortable = (state.fields.rent[field] + HalfPrice(fields.front())) / divisor;
    if (CanAddEquipment(state, field, cheques) && cheques >= comfortable) return place;
  }
  return std::nullopt;
}

}  // namespace corvanta
