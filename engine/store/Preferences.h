#pragma once
// Storage
// -------
// Preferences live in one SQLite file, "preferences.sqlite", in the preferences folder: the folder
// given to Preferences::Open (tests and the --prefs option), otherwise the per-user folder of
// Preferences::DefaultFolder(), opened on first use. Its table is
//   prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, ivalue INTEGER, fvalue REAL, svalue TEXT)
// with kind 0 = integer (in ivalue), 1 = float (in fvalue), 2 = string (in svalue, UTF-8); the
// other two value columns are NULL. The file runs in autocommit mode with a rollback journal and
// synchronous=FULL: every write is on disk when the call returns and survives a killed process.
// Enciphered values (SecurePreferences) live in "secure_preferences.sqlite" in the same folder,
// table secure_prefs(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL): key names in plain text,
// each value base64 of a fresh 24-byte nonce followed by the libsodium secretbox (XSalsa20-Poly1305)
// of the value, its kind and its key name. The 32-byte key is read from the environment variable
// SNACK_STORE_KEY (64 hex digits) when set, otherwise from the key file "store.key" (64 hex digits)
// in the same folder, created with a random key on first use and readable by its owner only (written
// to a temporary file, pushed to the disk and renamed, so it is there whole or not at all).
// A store file that SQLite cannot open as such (no database, damaged, a table of another shape, a
// folder in its place) is moved aside as "<name>.damaged-<UTC time stamp>" with a log line and a
// fresh one is made; a key file without 64 hex digits is moved aside the same way and a new key made,
// together with a fresh enciphered store when the old one holds values the lost key sealed.
// Without a usable folder or key a store keeps its values in memory for the run and logs why.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// The key-value preferences store: integers, floats and strings under text keys. Callable from any
// thread. Reading a key stored as another kind gives the default.
class Preferences {
 public:
  // Uses "preferences.sqlite" in `folder` (created when missing) from now on. Returns false, logs
  // and keeps values in memory for the run when the file cannot be opened.
  static bool Open(const std::filesystem::path& folder);
  // Closes the file; the next call opens the default folder again.
  static void Close();
  // The per-user preference folder of the platform; empty when the platform has none.
  static std::filesystem::path DefaultFolder();

  static void SetInt(std::string_view key, int value);
  static int GetInt(std::string_view key, int defaultValue = 0);
  static void SetFloat(std::string_view key, float value);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static void SetString(std::string_view key, std::string_view value);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  // Nothing to do: every write is already on disk.
  static void Save() {}
};

}  // namespace engine
