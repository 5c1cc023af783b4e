/*
 * Checks that the prompt on the main card names what a tap would do, over a list of short plays. A
 * row pairs the expected sprite name with a function that brings a table for four, in teams, into
 * the position, and one loop plays them all. Seat 2 is the partner of seat 1 and seat 3 an
 * opponent, so the owner's number decides between rows that are otherwise alike.
 */
#include <gtest/gtest.h>

#include <functional>

#include "support/table.h"

namespace corvanta {
namespace {

constexpr Field kWheat = 4;
constexpr Field kGold = 22;
constexpr Field kChanceField = 14;

TEST(CardPrompt, SaysWhatATapWouldDo) {
  const auto manage = [](Table& table, Field field) {
    table.Move(OperationType::kOpenManagement, field);
  };
  const std::pair<std::string, std::function<void(Table&)>> cases[] = {
      {"HalfPrice", [](Table& t) { t.LandOn(kWheat); }},
      {"FullPrice", [](Table& t) { t.LandOn(kWheat).TapCard(); }},
      {"Gold", [](Table& t) { t.LandOn(kGold); }},
      {"", [](Table& t) { t.LandOn(kWheat).Move(OperationType::kDeclineField); }},
      {"Rent", [](Table& t) { t.Give(3, {kGold}).LandOn(kGold); }},
      {"", [](Table& t) { t.Give(3, {kGold}).LandOn(kGold).TapCard(); }},
      {"Own", [](Table& t) { t.Give(1, {kWheat}).LandOn(kWheat); }},
      {"Teammate", [](Table& t) { t.Give(2, {kWheat}).LandOn(kWheat); }},
      {"OwnerAway", [](Table& t) { t.Give(3, {kWheat}).Place(3, kCrashField, 3).LandOn(kWheat); }},
      {"", [](Table& t) { t.Give(3, {kWheat}).Pledge({kWheat}).LandOn(kWheat); }},
      {"TooDear",
       [](Table& t) { t.Give(3, {kWheat}).Pledge({kWheat}).SetCheques(1, 199).LandOn(kWheat); }},
      {"Turn", [](Table& t) { t.LandOn(kChanceField); }},
      {"Close", [](Table& t) { t.LandOn(kChanceField).TapCard(); }},
      {"Close", [](Table& t) { t.LandOn(kHolidaysField); }},
      {"Pledge", [&](Table& t) { manage(t.Give(1, {kWheat}), kWheat); }},
      {"Redeem", [&](Table& t) { manage(t.Give(1, {kWheat}).Pledge({kWheat}), kWheat); }},
      {"CannotRedeem",
       [&](Table& t) { manage(t.Give(1, {kWheat}).Pledge({kWheat}).SetCheques(1, 99), kWheat); }},
  };
  // Rows count from 1 in the failure message. Each has a table of its own, so no play leaves
  // anything behind for the next.
  for (int row = 1; const auto& [prompt, play] : cases) {
    Table table{Teams(4)};
    play(table);
    table.Tick();
    EXPECT_EQ(table.scene().MainCard.Prompt.sprite(), prompt) << "row " << row;
    ++row;
  }
}

}  // namespace
}  // namespace corvanta
