#pragma once

#include "platform/files.h"

namespace corvanta {

/// Keeps each preference as the whole text of a file of its own, "<key>.txt".
class FilePreferences : public Preferences {
 public:
  explicit FilePreferences(Files& files) : files_(files) {}

  std::optional<std::string> Get(std::string_view key) const override {
    return files_.Read(FileOf(key));
  }

  /// A preference that cannot be stored only has to be typed again.
  void Set(std::string_view key, std::string_view value) override {
    if (Get(key) != value) static_cast<void>(files_.Write(FileOf(key), value));
  }

 private:
  static std::string FileOf(std::string_view key) { return '/' + std::string(key) + ".txt"; }

  Files& files_;
};

}  // namespace corvanta
