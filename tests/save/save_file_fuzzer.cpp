// Any bytes, as any of the four files: the reader must survive them, and what it accepts must come
// through another save and load unchanged.

#include <cassert>

#include "save/game_file.h"
#include "save/sample_game.h"
#include "save/settings_file.h"
#include "support/fakes.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t max_size);

namespace corvanta {
namespace {

std::vector<std::string> ValidFiles() {
  MemoryFiles files;
  const bool written = WriteGame(files, SaveSlot::kManual, SampleGame()) &&
                       WriteRecord(files, kSettingsFile, Settings{.language = Language::kEn}) &&
                       WriteRecord(files, kNamesFile, SampleGame().players.PlayerName);
  assert(written);
  return {files.contents["/game.dat"], files.contents["/menu.dat"], files.contents["/name.dat"]};
}

void TryGame(MemoryFiles& files, Log& log) {
  const std::optional<SavedGame> game = ReadGame(files, SaveSlot::kManual, {}, log);
  if (!game) return;
  const bool written = WriteGame(files, SaveSlot::kAuto, *game);
  assert(written && ReadGame(files, SaveSlot::kAuto, {}, log) == game);
}

template <class Store>
void TryKept(Store store, auto load, auto save) {
  const auto record = (store.*load)();
  if (!record) return;
  (store.*save)(*record);
  assert((store.*load)() == record);
}

}  // namespace
}  // namespace corvanta

/// Starts afresh from a valid file now and then, so that no corpus has to be kept.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t max_size, unsigned seed) {
  static const std::vector<std::string> valid_files = corvanta::ValidFiles();
  if (const std::size_t pick = seed % 64; pick < valid_files.size()) {
    size = valid_files[pick].copy(reinterpret_cast<char*>(data), max_size);
  }
  return LLVMFuzzerMutate(data, size, max_size);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace corvanta;
  MemoryFiles files;
  RecordedLog log;
  for (const RecordFile& file : {kManualSaveFile, kSettingsFile, kNamesFile}) {
    files.contents[std::string(file.name)].assign(data, data + size);
  }
  TryGame(files, log);
  TryKept(SettingsFile(files, log), &SettingsFile::LoadMenu, &SettingsFile::SaveMenu);
  using NamesFile = KeptFile<Names>;
  TryKept(NamesFile(files, kNamesFile, log), &NamesFile::Load, &NamesFile::Save);
  return 0;
}
