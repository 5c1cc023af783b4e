#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corvanta {

/// The game's data folder. Names carry their leading slash: "/auto.dat".
class Files {
 public:
  virtual ~Files() = default;

  virtual bool Exists(std::string_view name) const = 0;
  /// The whole file, or nothing if it is missing or cannot be read.
  virtual std::optional<std::string> Read(std::string_view name) const = 0;
  /// Replaces the file in one piece: whatever fails, the old or the new contents remain whole.
  [[nodiscard]] virtual bool Write(std::string_view name, std::string_view bytes) = 0;
  [[nodiscard]] virtual bool Rename(std::string_view from, std::string_view to) = 0;
};

/// Short texts that the device remembers by key.
class Preferences {
 public:
  virtual ~Preferences() = default;

  virtual std::optional<std::string> Get(std::string_view key) const = 0;
  virtual void Set(std::string_view key, std::string_view value) = 0;
};

}  // namespace corvanta
