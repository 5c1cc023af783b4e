#pragma once

#include <optional>
#include <string>

#include "platform/log.h"
#include "save/records.h"

namespace corvanta {

/// A file that the game rewrites unasked, and can do without. One that cannot be read counts as
/// missing, and is renamed so that the next write does not destroy it.
template <class Record>
class KeptFile {
 public:
  KeptFile(Files& files, const RecordFile& file, Log& log)
      : files_(files), file_(file), log_(log) {}

  std::optional<Record> Load() {
    in_the_way_ = false;
    if (!files_.Exists(file_.name)) return std::nullopt;
    Record record;
    const std::optional<std::string> complaint = ReadRecord(files_, file_, record);
    if (!complaint) return record;
    log_.Write("Cannot load " + name() + ": " + *complaint);
    in_the_way_ = !MoveAside();
    return std::nullopt;
  }

  void Save(const Record& record) {
    in_the_way_ = in_the_way_ && !MoveAside();
    if (in_the_way_ || !WriteRecord(files_, file_, record)) log_.Write("Cannot write " + name());
  }

 private:
  std::string name() const { return std::string(file_.name); }

  /// To "<name>.bad1", or the first such name that is free.
  bool MoveAside() {
    for (int number = 1;; ++number) {
      const std::string aside = name() + ".bad" + std::to_string(number);
      if (!files_.Exists(aside)) return files_.Rename(file_.name, aside);
    }
  }

  Files& files_;
  RecordFile file_;
  Log& log_;
  bool in_the_way_ = false;  ///< An unreadable file could not be renamed yet.
};

}  // namespace corvanta
