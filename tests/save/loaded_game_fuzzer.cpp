// A saved game with any of its numbers changed: if the game accepts the file, it must play on from
// it for a few turns. Changing numbers, not bytes, gets far more files past the reader.

#include <fuzzer/FuzzedDataProvider.h>

#include "model/invariants.h"
#include "save/game_file.h"
#include "save/records.h"
#include "save/sample_game.h"
#include "support/random_tapper.h"
#include "support/referee.h"

namespace corvanta {
namespace {

constexpr int kTurnsToPlay = 4;
constexpr int kTickLimit = 4 * 3600 * Clock::kTicksPerSecond;

/// Changes that keep the game whole, and that single numbers would hardly ever add up to.
SavedGame ChooseGame(FuzzedDataProvider& input) {
  GameState game{SampleGame()};
  game.match.coop = input.ConsumeBool();
  for (const Seat seat : kSeats) {
    const auto choices = input.ConsumeIntegral<std::uint8_t>();
    game.match.ai[seat] = choices & 1;
    if (game.match.coop) game.players.team[seat] = choices & 2 ? 2 : 1;
    if (choices % 32 >= 28 && seat != 3 && game.chips.active[seat]) {
      Dispossess(game, seat);
      game.chips.active[seat] = false;
      game.players.result[--game.chips.activePlayers] = seat;
    }
  }
  return game;
}

void Change(auto&, FuzzedDataProvider&) {}
void Change(bool& flag, FuzzedDataProvider&) { flag = !flag; }

void Change(std::int32_t& number, FuzzedDataProvider& input) {
  const int bits = input.PickValueInArray({2, 3, 3, 6, 6, 12, 22, 25, 31});
  const auto limit = static_cast<std::int32_t>((1u << bits) - 1);
  number = input.ConsumeIntegralInRange(bits > 6 ? -limit : -1, limit);
}

template <class T>
void Change(nrbf::Array<T>& array, FuzzedDataProvider& input) {
  const auto at = input.ConsumeIntegralInRange<std::size_t>(0, array.elements.size() - 1);
  T element = array.elements[at];
  Change(element, input);
  array.elements[at] = element;
}

std::string ChooseFile(FuzzedDataProvider& input) {
  nrbf::Object object{std::string(kAutoSaveFile.class_name), MembersOf(ChooseGame(input))};
  while (input.remaining_bytes() > 0) {
    const auto at = input.ConsumeIntegralInRange<std::size_t>(0, object.members.size() - 1);
    std::visit([&](auto& value) { Change(value, input); }, object.members[at].value);
  }
  return nrbf::Write(object, "fuzzer");
}

/// The `Referee` would also want the accounts to add up, which those of a file need not.
void PlayOn(Handset& handset, std::uint64_t seed) {
  const GameState& state = handset.state();
  const int last_turn = TurnsBegun(state) + kTurnsToPlay;
  RandomTapper tapper(seed);
  bool in_step = false;
  for (int ticks = 0; TurnsBegun(state) < last_turn && !handset.scene().EndMenu.shown(); ++ticks) {
    if (ticks == kTickLimit) throw Stall("the loaded game does not go on");
    if (handset.AwaitsTap() || handset.scene().Menu.shown()) tapper.MaybeAct(handset);
    handset.Tick();
    if (std::exchange(in_step, state.turn.action) == state.turn.action) continue;
    if (const auto broken = BrokenInvariant(state)) throw Violation(std::string(*broken));
  }
}

}  // namespace
}  // namespace corvanta

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace corvanta;
  FuzzedDataProvider input(data, size);
  const auto seed = input.ConsumeIntegral<std::uint8_t>();
  MemoryFiles files;
  RecordedLog log;
  files.contents[std::string(kAutoSaveFile.name)] = ChooseFile(input);
  if (!ReadGame(files, SaveSlot::kAuto, {}, log)) return 0;

  Handset handset(RegularsSettings(), seed, {.files = &files});
  if (!handset.OpenLocal(PlayMode::kContinueAutosave)) throw Violation("the game does not open");
  PlayOn(handset, seed);
  return 0;
}
