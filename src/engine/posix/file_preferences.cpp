/*
 * Set only puts a value in waiting_, and the writer thread moves it to its file. Get looks in
 * waiting_ first and then on disk.
 */
#include "engine/posix/file_preferences.h"

namespace corvanta {

FilePreferences::FilePreferences(Files& files)
    : files_(files), writer_([this] { WriteWaiting(); }) {}

FilePreferences::~FilePreferences() {
  {
    const std::scoped_lock lock(mutex_);
    ending_ = true;
  }
  woken_.notify_one();
  writer_.join();
}

std::optional<std::string> FilePreferences::Get(std::string_view key) const {
  {
    const std::scoped_lock lock(mutex_);
    if (const auto found = waiting_.find(key); found != waiting_.end()) return found->second;
  }
  return files_.Read(FileOf(key));
}

void FilePreferences::Set(std::string_view key, std::string_view value) {
  if (Get(key) == value) return;
  {
    const std::scoped_lock lock(mutex_);
    waiting_.insert_or_assign(std::string(key), std::string(value));
  }
  woken_.notify_one();
}

void FilePreferences::WriteWaiting() {
  std::unique_lock lock(mutex_);
  for (;;) {
    woken_.wait(lock, [this] { return ending_ || !waiting_.empty(); });
    // Woken with nothing waiting, the thread must be ending; whatever was left has been written
    // first.
    if (waiting_.empty()) return;
    const auto [key, value] = *waiting_.begin();
    // Get and Set can go on during the slow write. The entry stays in waiting_ meanwhile, so Get
    // still finds it.
    lock.unlock();
    static_cast<void>(files_.Write(FileOf(key), value));
    lock.lock();
    // A newer value has come meanwhile: it is written next.
    if (const auto found = waiting_.find(key); found->second == value) waiting_.erase(found);
  }
}

}  // namespace corvanta
