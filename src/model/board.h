#pragma once

#include <array>
#include <span>

/// The printed board: what never changes during a game.
namespace corvanta {

using Seat = int;   ///< 1 to 5 in turn order; 0 is the Bank, or nobody.
using Field = int;  ///< 0 to 63 in the direction of play.
using Group = int;  ///< 1 to 15; 0 for a Field that cannot be owned.

inline constexpr Seat kNobody = 0;
inline constexpr int kMaxSeats = 5;
inline constexpr std::array<Seat, kMaxSeats> kSeats{1, 2, 3, 4, 5};

inline constexpr int kFieldCount = 64;
inline constexpr int kFieldsPerSide = 16;
inline constexpr int kLanes = 4;
inline constexpr Field kStartField = 0;
inline constexpr Field kHolidaysField = 16;
inline constexpr Field kParkingField = 32;
inline constexpr Field kCrashField = 48;
inline constexpr std::array<Field, 2> kGoldFields{22, 54};

/// Groups 1 to 12 have three Fields each and can become Organizations.
inline constexpr Group kLastFirmGroup = 12;
inline constexpr Group kSellerGroup = 10;
inline constexpr Group kResourcesGroup = 13;
inline constexpr Group kTransportGroup = 14;
inline constexpr Group kGoldGroup = 15;
inline constexpr Group kLastGroup = 15;

inline constexpr int kPanelRows = 4;      ///< Numbered from 1.
inline constexpr int kPanelColumns = 15;  ///< Numbered from 0.

/// Entry 0 stays empty in each of these.
template <class T>
using PerSeat = std::array<T, kMaxSeats + 1>;
template <class T>
using PerGroup = std::array<T, kLastGroup + 1>;
template <class T>
using PerFirmGroup = std::array<T, kLastFirmGroup + 1>;

template <class T>
using PerField = std::array<T, kFieldCount>;

enum class FieldKind { kFirm, kTaxi, kPlain, kHollidays, kCrash, kAmbulance, kShtraf, kChance };

FieldKind KindOf(Field field);
/// Holidays, Crash and Medical Leave.
bool IsStopField(Field field);
/// In cheques, always a multiple of 50; 0 for a Field that cannot be owned.
int Price(Field field);
/// What pledging brings and redeeming costs.
inline int HalfPrice(Field field) { return Price(field) / 2; }
int RentNominal(Field field);
Group GroupOf(Field field);
/// In board order.
std::span<const Field> FieldsOf(Group group);
/// The 46 Fields that can be owned, in board order.
std::span<const Field> FirmFields();
/// Where the taxi of a Taxi Field goes.
Field TaxiDestination(Field taxi);

constexpr bool IsFirmGroup(Group group) { return 1 <= group && group <= kLastFirmGroup; }
/// The group across the board.
constexpr Group Opposite(Group group) { return group <= 6 ? group + 6 : group - 6; }
/// The other group of the same colour.
constexpr Group ColourPartner(Group group) { return group % 2 == 1 ? group + 1 : group - 1; }
constexpr Seat SeatAfter(Seat seat) { return seat % kMaxSeats + 1; }
/// `steps` may be negative, down to a whole lap.
constexpr Field Advance(Field field, int steps) {
  return (field + steps + kFieldCount) % kFieldCount;
}

}  // namespace corvanta
