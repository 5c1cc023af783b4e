/*
 * Turns one hand-written table of groups into the lookups that the game rules use. At compile time
 * kGroups, which lists Fields and prices by group, is inverted into a row for each Field, and
 * those rows are then scanned for the Fields that can be owned. A Field's kind follows from its
 * group first and from its place on its side last, so prices and groups are changed in kGroups and
 * everything else follows.
 */
#include "model/board.h"

#include <cassert>

namespace corvanta {
namespace {

struct GroupRow {
  int size;
  std::array<Field, 4> fields;
  std::array<int, 4> prices;
};

constexpr PerGroup<GroupRow> kGroups{{
    {},
    {3, {1, 2, 4}, {250, 200, 200}},
    {3, {7, 9, 10}, {500, 400, 400}},
    {3, {12, 13, 15}, {200, 150, 150}},
    {3, {17, 18, 20}, {400, 300, 300}},
    {3, {23, 25, 26}, {300, 250, 250}},
    {3, {28, 29, 31}, {600, 500, 500}},
    {3, {33, 34, 36}, {100, 150, 100}},
    {3, {39, 41, 42}, {200, 300, 200}},
    {3, {44, 45, 47}, {50, 100, 50}},
    {3, {49, 50, 52}, {100, 200, 100}},
    {3, {55, 57, 58}, {400, 300, 350}},
    {3, {60, 61, 63}, {800, 600, 700}},
    {4, {5, 21, 37, 53}, {400, 500, 600, 500}},
    {4, {8, 24, 40, 56}, {200, 300, 400, 300}},
    {2, {22, 54}, {500, 500}},
}};

struct FieldRow {
  Group group = 0;
  int price = 0;
};

constexpr PerField<FieldRow> kFields = [] {
  PerField<FieldRow> rows{};
  for (Group group = 1; group <= kLastGroup; ++group) {
    const GroupRow& row = kGroups[group];
    // Stopping at the row's size matters: the unused places of a short row are 0 and would
    // overwrite the start Field.
    for (int at = 0; at < row.size; ++at) rows[row.fields[at]] = {group, row.prices[at]};
  }
  return rows;
}();

constexpr auto kFirmFields = [] {
  std::array<Field, 46> firms{};
  int found = 0;
  for (Field field = 0; field < kFieldCount; ++field) {
    if (kFields[field].group != 0) firms[found++] = field;
  }
  return firms;
}();

}  // namespace

FieldKind KindOf(Field field) {
  // The group is asked first because the pattern below would claim the Gold Fields: 22 and 54 both
  // leave 6 and would come out as taxis.
  if (GroupOf(field) != 0) return FieldKind::kFirm;
  if (field == kHolidaysField) return FieldKind::kHollidays;
  if (field == kCrashField) return FieldKind::kCrash;
  // Every side repeats one pattern.
  switch (field % kFieldsPerSide) {
    case 3:
      return FieldKind::kShtraf;
    case 6:
      return FieldKind::kTaxi;
    case 11:
      return FieldKind::kAmbulance;
    case 14:
      return FieldKind::kChance;
    default:
      return FieldKind::kPlain;
  }
}

bool IsStopField(Field field) {
  const FieldKind kind = KindOf(field);
  return kind == FieldKind::kHollidays || kind == FieldKind::kCrash ||
         kind == FieldKind::kAmbulance;
}

int Price(Field field) { return kFields[field].price; }

int RentNominal(Field field) {
  switch (GroupOf(field)) {
    case kResourcesGroup:
      // Multiplying first keeps the integer result: 500 * 3 / 10 is 150, while 3 / 10 alone would
      // be 0.
      return Price(field) * 3 / 10;
    case kTransportGroup:
      return Price(field) / 5;
    case kGoldGroup:
      return Price(field) / 4;
    default:
      return Price(field) / 10;
  }
}

Group GroupOf(Field field) { return kFields[field].group; }

std::span<const Field> FieldsOf(Group group) {
  return std::span(kGroups[group].fields).first(kGroups[group].size);
}

std::span<const Field> FirmFields() { return kFirmFields; }

Field TaxiDestination(Field taxi) {
  assert(KindOf(taxi) == FieldKind::kTaxi);
  // Field 6 leads on to 32, and Field 38 round to 0.
  return taxi < kParkingField ? kParkingField : kStartField;
}

}  // namespace corvanta
