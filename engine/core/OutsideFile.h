#pragma once
// Files that come from outside the program (the stores and their key, settings, the analytics
// file, animation and scene data, assets) are read only when they are plain files. A folder, a
// named pipe, a device or a socket in a file's place is refused without blocking (a pipe with no
// writer would hold a reader for good), and a read error is a refusal: nothing here throws.
#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

enum class OutsideFileState {
  Plain,    // a regular file (it may still turn out unreadable)
  Missing,  // nothing there
  Refused,  // something other than a regular file, or it cannot be looked at
};

// What is at `path`, following links. For `Refused`, `why` says what it is ("a folder", "a named
// pipe", ...), ready for one log line naming the file.
OutsideFileState LookAtOutsideFile(const std::filesystem::path& path, std::string* why = nullptr);

// Reads the whole file at `path` into `text` when it is a regular file of at most `maxBytes`.
// False when it is missing (`why` empty) or refused or unreadable (`why` says why).
bool ReadOutsideFile(const std::filesystem::path& path, std::size_t maxBytes, std::string& text, std::string& why);

}  // namespace engine
