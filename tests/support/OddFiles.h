#pragma once
// Things that are not plain files, put where a reader expects a file: the table of cases the
// readers of outside files are tested with. Header only, POSIX (mkfifo, symlinks, modes).
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace testing_support {

enum class OddFile { Folder, NamedPipe, Unreadable, LinkToFolder };

inline const char* Describe(OddFile kind) {
  switch (kind) {
    case OddFile::Folder: return "a folder";
    case OddFile::NamedPipe: return "a named pipe";
    case OddFile::Unreadable: return "an unreadable file";
    case OddFile::LinkToFolder: return "a link to a folder";
  }
  return "?";
}

inline std::vector<OddFile> OddFiles() {
  return {OddFile::Folder, OddFile::NamedPipe, OddFile::Unreadable, OddFile::LinkToFolder};
}

// Whether the kind can be made to refuse here: a file without read rights is still read by root.
inline bool CanRefuse(OddFile kind) { return kind != OddFile::Unreadable || ::geteuid() != 0; }

// Puts that kind at `path` (whatever was there is removed first).
inline void MakeOddFile(const std::filesystem::path& path, OddFile kind) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::remove_all(path, ec);
  fs::create_directories(path.parent_path(), ec);
  switch (kind) {
    case OddFile::Folder:
      fs::create_directories(path, ec);
      break;
    case OddFile::NamedPipe:
      ::mkfifo(path.c_str(), 0600);
      break;
    case OddFile::Unreadable: {
      std::ofstream(path) << "{}";
      fs::permissions(path, fs::perms::none, ec);
      break;
    }
    case OddFile::LinkToFolder: {
      const fs::path target = path.string() + ".target";
      fs::create_directories(target, ec);
      fs::create_directory_symlink(target, path, ec);
      break;
    }
  }
}

}  // namespace testing_support
