/*
 * Classifies a path, or reads a whole plain file into memory under a byte limit, and words each
 * refusal as a phrase for `why`. On Unix-like platforms the reader opens the file first and judges
 * the open descriptor, without calling LookAtOutsideFile; elsewhere it asks that function and then
 * reads through a stream. On both paths `text` is empty whenever the result is false.
 */
#include "engine/core/OutsideFile.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <fstream>
#include <iterator>
#endif

namespace engine {

namespace {

namespace fs = std::filesystem;

// The phrases are written to follow "it is "; types without a case here, such as unknown, get the
// default one.
const char* KindOf(fs::file_type type) {
  switch (type) {
    case fs::file_type::directory: return "a folder";
    case fs::file_type::fifo: return "a named pipe";
    case fs::file_type::block:
    case fs::file_type::character: return "a device";
    case fs::file_type::socket: return "a socket";
    default: return "not a plain file";
  }
}

#if defined(__unix__) || defined(__APPLE__)
// Turns the mode bits from fstat into the filesystem library's type, so that both ways of looking
// share KindOf's wording.
fs::file_type TypeOf(mode_t mode) {
  if (S_ISREG(mode)) return fs::file_type::regular;
  if (S_ISDIR(mode)) return fs::file_type::directory;
  if (S_ISFIFO(mode)) return fs::file_type::fifo;
  if (S_ISBLK(mode)) return fs::file_type::block;
  if (S_ISCHR(mode)) return fs::file_type::character;
  if (S_ISSOCK(mode)) return fs::file_type::socket;
  return fs::file_type::unknown;
}
#endif

}  // namespace

OutsideFileState LookAtOutsideFile(const fs::path& path, std::string* why) {
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  // Tested before `ec`, because the library may report a missing file through the error code as
  // well; the other order would turn Missing into Refused.
  if (status.type() == fs::file_type::not_found) return OutsideFileState::Missing;
  if (ec) {
    if (why) *why = "it cannot be looked at (" + ec.message() + ")";
    return OutsideFileState::Refused;
  }
  if (status.type() == fs::file_type::regular) return OutsideFileState::Plain;
  if (why) *why = std::string("it is ") + KindOf(status.type());
  return OutsideFileState::Refused;
}

bool ReadOutsideFile(const fs::path& path, std::size_t maxBytes, std::string& text, std::string& why) {
  text.clear();
  why.clear();
#if defined(__unix__) || defined(__APPLE__)
  // Opened without blocking, then looked at through the open descriptor: what is read is what was
  // looked at, even if the file is swapped in between.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    // Copied at once, since later library calls may overwrite errno.
    const int error = errno;
    // `why` stays empty here, which is how the caller tells a missing file from a refused one.
    if (error == ENOENT) return false;
    if (error == ENXIO) {  // a pipe or socket with nobody on the other side
      why = "it is a named pipe or a socket";
    } else if (error == EISDIR) {
      why = "it is a folder";
    } else {
      why = std::string("it cannot be opened (") + std::strerror(error) + ")";
    }
    return false;
  }
  struct stat info {};
  bool ok = ::fstat(fd, &info) == 0;
  if (!ok) {
    why = std::string("it cannot be looked at (") + std::strerror(errno) + ")";
  } else if (!S_ISREG(info.st_mode)) {
    why = std::string("it is ") + KindOf(TypeOf(info.st_mode));
    ok = false;
  } else if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
    // Refused on the reported size before anything is read. The loop below counts again, since the
    // file may grow meanwhile.
    why = "it holds " + std::to_string(info.st_size) + " bytes, more than " + std::to_string(maxBytes);
    ok = false;
  }
  if (ok) {
    // A regular file never blocks; the flag is cleared so that reads wait for the disk as usual.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    char buffer[16384];
    for (;;) {
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      // A signal cut the call short before any byte arrived, so the read is simply repeated.
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        why = std::string("it cannot be read (") + std::strerror(errno) + ")";
        ok = false;
        break;
      }
      if (n == 0) break;
      // Checked before appending, so `text` never grows past the limit. With maxBytes 20000, a
      // first read of 16384 fits; a second of 3617 would make 20001 and is refused.
      if (text.size() + static_cast<size_t>(n) > maxBytes) {
        why = "it holds more than " + std::to_string(maxBytes) + " bytes";
        ok = false;
        break;
      }
      text.append(buffer, static_cast<size_t>(n));
    }
  }
  ::close(fd);
  // Drops what was read before a failure, so no caller sees half a file.
  if (!ok) text.clear();
  return ok;
#else
  const OutsideFileState state = LookAtOutsideFile(path, &why);
  // LookAtOutsideFile has already filled `why` for a refusal and left it empty for a missing file.
  if (state != OutsideFileState::Plain) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    why = "it cannot be opened";
    return false;
  }
  text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (in.bad()) {
    why = "it cannot be read";
    text.clear();
    return false;
  }
  if (text.size() > maxBytes) {
    why = "it holds more than " + std::to_string(maxBytes) + " bytes";
    text.clear();
    return false;
  }
  return true;
#endif
}

}  // namespace engine
