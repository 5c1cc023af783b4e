#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "platform/files.h"

namespace corvanta {

/// Keeps each preference as the whole text of a file of its own, "<key>.txt". The files are
/// written on a thread of their own, so that no frame waits for the disk: until a value is on the
/// disk it is read from memory, and all are on the disk once the preferences are gone.
class FilePreferences : public Preferences {
 public:
  /// `files` must take writes from another thread, and outlive the preferences.
  explicit FilePreferences(Files& files);
  FilePreferences(const FilePreferences&) = delete;
  FilePreferences& operator=(const FilePreferences&) = delete;
  ~FilePreferences() override;

  std::optional<std::string> Get(std::string_view key) const override;
  /// A preference that cannot be stored only has to be typed again.
  void Set(std::string_view key, std::string_view value) override;

 private:
  static std::string FileOf(std::string_view key) { return '/' + std::string(key) + ".txt"; }
  /// Writes what waits, the newest value of each key, until the preferences go.
  void WriteWaiting();

  Files& files_;
  mutable std::mutex mutex_;
  std::condition_variable woken_;
  std::map<std::string, std::string, std::less<>> waiting_;  ///< Under `mutex_`.
  bool ending_ = false;                                      ///< Under `mutex_`.
  std::thread writer_;
};

}  // namespace corvanta
