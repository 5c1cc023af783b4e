#pragma once

#include "model/state.h"

/// The rules of the game as pure functions. Money is in whole cheques.
namespace corvanta {

inline constexpr int kStartBonus = 400;
inline constexpr int kHolidaysFee = 200;
/// Charged when the Holidays run out without a double.
inline constexpr int kHolidaysCharge = 100;
inline constexpr int kFoundingFee = 1000;
/// Bids and deal payments move in steps of this many cheques.
inline constexpr int kMoneyStep = 10;
inline constexpr int kChequesPerBar = 5;
inline constexpr int kBarsPerBatch = 25;
inline constexpr int kGoldBonusBars = 100;
/// Levels 1 and 2 are machines, and this one adds the robot.
inline constexpr int kRobotLevel = 3;

// Players

inline Field CurrentField(const GameState& state) {
  return state.chips.position[state.players.player];
}
/// In the game, and not in the middle of leaving it.
inline bool IsPlaying(const GameState& state, Seat seat) {
  return state.chips.active[seat] && !(state.turn.deaht && seat == state.players.player);
}
bool AreTeammates(const GameState& state, Seat seat, Seat other);
/// One player is left, or one team.
bool OneSideIsLeft(const GameState& state);
/// At the rating match's turn limit: a seat of the team with the larger capital. Seat 1 moved
/// first, so its team loses a tie.
Seat LeaderByCapital(const GameState& state);
/// What the stop counter starts at on this stop Field.
int StopLength(Field field);

// Fields

inline bool IsPledged(const GameState& state, Field field) { return state.fields.rent[field] == 0; }
/// The price, or half of it while the Field is pledged.
int HoldingValue(const GameState& state, Field field);
/// The price of the dearest Field that the seat holds.
int TopPrice(const GameState& state, Seat seat);

// Gold

int GoldFieldsHeld(const GameState& state, Seat seat);
/// The seat holds a Gold Field and has reached 100 bars.
bool HasGoldBonus(const GameState& state, Seat seat);
/// Fees, costs and refunds of Organizations are divided by this: 2 with a Gold Field, else 1.
int CostDivisor(const GameState& state, Seat seat);
int GoldFieldBuyOutPrice(const GameState& state, Field field);

// Organizations and equipment

/// The seat holds all three Fields of a firm group, none of them pledged.
bool CanOrganize(const GameState& state, Group group, Seat seat);
int FoundingFee(const GameState& state, Seat seat);
int EquipmentLevel(const GameState& state, Field field);
void SetEquipmentLevel(GameState& state, Field field, int level);
/// Equipment on any Field keeps its whole group out of pledges, deals and auctions.
bool IsEquipped(const GameState& state, Group group);
bool IsFullyEquipped(const GameState& state, Group group);
/// What the step up to `level` adds to the owner's property.
int EquipmentValue(Field field, int level);
/// What the owner pays for the next level, and gets back for the present one.
int EquipmentCost(const GameState& state, Field field);
int EquipmentRefund(const GameState& state, Field field);
/// Equipment goes on evenly: only a Field at its group's lowest level can go up, if `cheques`
/// cover it, and only one at the highest can come down.
bool CanAddEquipment(const GameState& state, Field field, int cheques);
bool CanRemoveEquipment(const GameState& state, Field field);

// Rent

enum class RentBonus { kNone, kTrust, kConcern, kMonopoly, kMonopoly100 };

/// What an Organization multiplies the nominal rent by, at each equipment level.
inline constexpr std::array kRentByEquipment{2, 6, 18, 54};

/// The rent of a Resources, Transport or Gold Field whose owner holds `held` of its group.
int RentByFieldsHeld(Field field, int held);
/// The rent of an unpledged Field under its owner's holdings, before the rent factor.
int FullRent(const GameState& state, Field field);
RentBonus RentBonusOf(const GameState& state, Group group, Seat founder);
/// Trusts and Concerns earn half as much again, a Monopoly double, and gold doubles that.
float RentFactor(RentBonus bonus);
/// The factor of the Field's rent; 1 unless its group is an Organization.
float RentFactor(const GameState& state, Field field);
inline int WithFactor(float factor, int rent) {
  return static_cast<int>(factor * static_cast<float>(rent));
}
/// The Seller group charges this percentage of the visitor's dearest Field.
int SellerPercent(const GameState& state, Seat owner);
/// An owner on Holidays or in a Crash collects nothing.
bool CollectsRent(const GameState& state, Seat owner);

// Deals and choices

/// The seat holds the Field and no equipment ties it down.
bool CanPartWith(const GameState& state, Seat seat, Field field);
/// The Field belongs to the Bank and the current player can pay for it.
bool CanChooseFreely(const GameState& state, Field field);
/// The most that the seat can pay in a deal.
int PaymentLimit(const GameState& state, Seat seat);
/// How a computer partner answers the deal that lies on the table.
bool ComputerAcceptsDeal(const GameState& state);

}  // namespace corvanta
