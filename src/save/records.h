#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/settings.h"
#include "model/state.h"
#include "platform/files.h"
#include "save/nrbf.h"

/// What the four files hold. Each holds one record: a `SavedGame`, the `Settings` or the `Names`.
namespace corvanta {

/// The default names of the five set-up entries.
using Names = PerSeat<std::string>;

struct RecordFile {
  std::string_view name;
  std::string_view class_name;
};

inline constexpr RecordFile kManualSaveFile{"/game.dat", "savegame"};
inline constexpr RecordFile kAutoSaveFile{"/auto.dat", "autosave"};
inline constexpr RecordFile kSettingsFile{"/menu.dat", "savemenu"};
inline constexpr RecordFile kNamesFile{"/name.dat", "savename"};

/// The members under their names and in their order in the file.
template <class Record>
std::vector<nrbf::Member> MembersOf(const Record& record);

template <class Record>
[[nodiscard]] bool WriteRecord(Files& files, const RecordFile& file, const Record& record);

/// Reads the file over `record`, and returns what is wrong with it, if anything; `record` is then
/// of no use. This checks the class and each member's type and lengths, but no values. A missing
/// number or string reads as zero or empty, and a missing optional array stays as it was.
template <class Record>
std::optional<std::string> ReadRecord(const Files& files, const RecordFile& file, Record& record);

}  // namespace corvanta
