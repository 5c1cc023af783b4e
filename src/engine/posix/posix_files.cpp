#include "engine/posix/posix_files.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace corvanta {
namespace {

class Descriptor {
 public:
  /// Without O_NONBLOCK, a pipe under the name of a save would hang the game.
  Descriptor(const std::string& path, int flags)
      : fd_(open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666)) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (is_open()) close(fd_);
  }

  bool is_open() const { return fd_ >= 0; }
  int fd() const { return fd_; }

 private:
  int fd_;
};

/// Repeats `read` or `write`, either of which may stop early, until all the bytes have moved.
bool MoveAll(auto transfer, const Descriptor& file, auto* bytes, std::size_t size) {
  for (std::size_t done = 0; done < size;) {
    const ssize_t moved = transfer(file.fd(), bytes + done, size - done);
    if (moved < 0 && errno == EINTR) continue;
    if (moved <= 0) return false;
    done += moved;
  }
  return true;
}

bool WriteToDisk(const std::string& path, std::string_view bytes) {
  const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
  return file.is_open() && MoveAll(write, file, bytes.data(), bytes.size()) &&
         fsync(file.fd()) == 0;
}

std::filesystem::path HomeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  const passwd* user = getpwuid(getuid());
  return user ? user->pw_dir : ".";
}

}  // namespace

std::filesystem::path DataFolder() {
  // The XDG rules call a relative path invalid.
  const char* data_home = std::getenv("XDG_DATA_HOME");
  return (data_home && *data_home == '/' ? data_home : HomeFolder() / ".local/share") / "corvanta";
}

bool PosixFiles::Exists(std::string_view name) const {
  return access(PathOf(name).c_str(), F_OK) == 0;
}

std::optional<std::string> PosixFiles::Read(std::string_view name) const {
  const Descriptor file(PathOf(name), O_RDONLY);
  struct stat status;
  if (!file.is_open() || fstat(file.fd(), &status) != 0 || !S_ISREG(status.st_mode) ||
      std::cmp_greater(status.st_size, kMaxFileSize)) {
    return std::nullopt;
  }
  std::string bytes(status.st_size, '\0');
  if (!MoveAll(read, file, bytes.data(), bytes.size())) return std::nullopt;
  return bytes;
}

bool PosixFiles::Write(std::string_view name, std::string_view bytes) {
  std::error_code shows_when_opening;
  std::filesystem::create_directories(folder_, shows_when_opening);
  const Descriptor folder(folder_, O_RDONLY | O_DIRECTORY);
  if (!folder.is_open()) return false;

  // The temporary name is fixed, so that crashes leave no heap of them. The lock keeps a second
  // copy of the game out of it; where the file system has no locks, saving matters more.
  flock(folder.fd(), LOCK_EX);
  const std::string path = PathOf(name);
  const std::string temporary = path + ".tmp";
  if (!WriteToDisk(temporary, bytes) || std::rename(temporary.c_str(), path.c_str()) != 0) {
    unlink(temporary.c_str());
    return false;
  }
  // The new file is in place by now, so the write has succeeded whatever this says.
  fsync(folder.fd());
  return true;
}

bool PosixFiles::Rename(std::string_view from, std::string_view to) {
  return std::rename(PathOf(from).c_str(), PathOf(to).c_str()) == 0;
}

}  // namespace corvanta
