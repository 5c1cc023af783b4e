#include "save/game_file.h"

#include <algorithm>

#include "model/invariants.h"
#include "save/records.h"

namespace corvanta {
namespace {

// Far beyond any real game, yet low enough that no sum or product of play overflows, even if one
// player gathers the money of all five.
constexpr int kMaxCheques = 50'000'000;
constexpr int kMaxCapital = 4 * kMaxCheques;
constexpr int kMaxGoldBars = 5'000'000;
constexpr int kMaxEquipment = 10'000;
constexpr int kMaxCounter = 100'000'000;

const RecordFile& FileOf(SaveSlot slot) {
  return slot == SaveSlot::kAuto ? kAutoSaveFile : kManualSaveFile;
}

bool Bounded(int value, int limit) { return -limit <= value && value <= limit; }

bool Bounded(const PerSeat<int>& values, int limit) {
  return std::ranges::all_of(values, [&](int value) { return Bounded(value, limit); });
}

bool AmountsAreBounded(const SavedGame& game) {
  const Bank& bank = game.bank;
  return Bounded(bank.count, kMaxCheques) && Bounded(bank.fond, kMaxCheques) &&
         Bounded(bank.topprice, kMaxCheques) && Bounded(bank.property, kMaxCheques) &&
         Bounded(bank.capital, kMaxCapital) && Bounded(bank.capitalMax, kMaxCapital) &&
         Bounded(bank.valut, kMaxGoldBars) && Bounded(bank.machine, kMaxEquipment) &&
         Bounded(bank.robot, kMaxEquipment) && Bounded(bank.turns, kMaxCounter) &&
         Bounded(game.fields.busy, kMaxCounter);
}

std::optional<std::string> WhyUnplayable(const SavedGame& game) {
  if (!AmountsAreBounded(game)) return "an amount or a counter is out of range";
  if (const auto broken = BrokenInvariant(GameState{game})) return std::string(*broken);
  return std::nullopt;
}

}  // namespace

std::optional<SavedGame> ReadGame(const Files& files, SaveSlot slot, const SavedGame& live,
                                  Log& log) {
  SavedGame game = live;
  std::optional<std::string> complaint = ReadRecord(files, FileOf(slot), game);
  if (!complaint) complaint = WhyUnplayable(game);
  if (complaint) {
    log.Write("Cannot load " + std::string(FileOf(slot).name) + ": " + *complaint);
    return std::nullopt;
  }
  // The cards of a player who has left are back in the deck, even if the file still lists them.
  for (const Seat seat : kSeats) {
    if (!game.chips.active[seat]) game.decks.guard[seat] = {};
  }
  return game;
}

bool WriteGame(Files& files, SaveSlot slot, const SavedGame& game) {
  return WriteRecord(files, FileOf(slot), game);
}

}  // namespace corvanta
