/*
 * Stands in for files, preferences, sound and log, so that tests need no real device. What the
 * code under test writes is kept in plain containers. Most of these are public, so a test can
 * prepare them beforehand or inspect them afterwards.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/files.h"
#include "platform/log.h"

/// A machine that exists only in memory.
namespace corvanta {

class MemoryFiles : public Files {
 public:
  bool Exists(std::string_view name) const override { return contents.contains(name); }

  std::optional<std::string> Read(std::string_view name) const override {
    const auto found = contents.find(name);
    return found == contents.end() ? std::nullopt : std::optional(found->second);
  }

  // A full disk refuses the write and leaves the earlier contents as they were.
  bool Write(std::string_view name, std::string_view bytes) override {
    if (!disk_full) contents[std::string(name)] = bytes;
    return !disk_full;
  }

  // Replaces a file that already has the new name, and works even when the disk is full. A missing
  // source changes nothing.
  bool Rename(std::string_view from, std::string_view to) override {
    const auto found = contents.find(from);
    if (found == contents.end()) return false;
    // Adding a map entry leaves iterators valid, so the old entry can still be erased through
    // `found`.
    contents[std::string(to)] = std::move(found->second);
    contents.erase(found);
    return true;
  }

  // The transparent comparison lets a string_view be looked up without making a string.
  std::map<std::string, std::string, std::less<>> contents;
  bool disk_full = false;
};

class MemoryPreferences : public Preferences {
 public:
  std::optional<std::string> Get(std::string_view key) const override {
    const auto found = values_.find(key);
    return found == values_.end() ? std::nullopt : std::optional(found->second);
  }

  void Set(std::string_view key, std::string_view value) override {
    values_[std::string(key)] = value;
  }

 private:
  std::map<std::string, std::string, std::less<>> values_;
};

// Keeps clip names in the order they were played, but not their source; of the volume, only the
// last level.
class RecordedAudio : public AudioOutput {
 public:
  void Play(AudioSource /*source*/, std::string_view clip) override { played.emplace_back(clip); }
  void SetVolume(float level) override { decibels = level; }

  std::vector<std::string> played;
  float decibels = 0;
};

// Lines stay in order, so a test can tell which was logged first.
class RecordedLog : public Log {
 public:
  void Write(std::string_view line) override { lines.emplace_back(line); }

  std::vector<std::string> lines;
};

}  // namespace corvanta
