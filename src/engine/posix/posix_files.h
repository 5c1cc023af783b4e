#pragma once

#include <filesystem>
#include <utility>

#include "platform/files.h"

namespace corvanta {

/// "$XDG_DATA_HOME/corvanta", or else "~/.local/share/corvanta".
std::filesystem::path DataFolder();

/// A folder on disk, which the first write creates.
class PosixFiles : public Files {
 public:
  /// A larger file is not the game's, and counts as unreadable.
  static constexpr std::size_t kMaxFileSize = 1 << 20;

  explicit PosixFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}

  bool Exists(std::string_view name) const override;
  std::optional<std::string> Read(std::string_view name) const override;
  bool Write(std::string_view name, std::string_view bytes) override;
  bool Rename(std::string_view from, std::string_view to) override;

 private:
  std::string PathOf(std::string_view name) const { return folder_.string().append(name); }

  std::filesystem::path folder_;
};

}  // namespace corvanta
