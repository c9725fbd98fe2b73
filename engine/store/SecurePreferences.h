#pragma once
// The enciphered preferences store: strings and booleans under plain key names, each value sealed
// with its own random nonce (file, table and key handling: see the Storage notes in Preferences.h).
// A value that cannot be opened (damaged, moved to another key, or sealed with another key) reads
// as absent and logs one line naming the key; secrets never reach the log. Callable from any thread.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Where SecurePreferences takes its 32-byte key from.
struct StoreKeySource {
  // Environment variable holding the key as 64 hex digits; consulted first. Empty skips it.
  std::string environmentVariable = "SNACK_STORE_KEY";
  // Key file holding 64 hex digits, relative to the store's folder (or absolute). Created with a
  // fresh random key, readable by its owner only, when missing.
  std::filesystem::path keyFile = "store.key";
};

class SecurePreferences {
 public:
  // Uses "secure_preferences.sqlite" in `folder` (created when missing) with the key from
  // `keySource`. A damaged store file, or a key file without a key, is moved aside and made again
  // (see Preferences.h). Returns false, logs and keeps values in memory for the run (under a
  // throw-away key) when the key setting or the folder is unusable.
  static bool Open(const std::filesystem::path& folder, const StoreKeySource& keySource = {});
  // Closes the file and forgets the key; the next call opens the default folder again.
  static void Close();

  static void SetString(std::string_view key, std::string_view value);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  static void SetBool(std::string_view key, bool value);
  static bool GetBool(std::string_view key, bool defaultValue = false);

  // True when the key holds a value that opens with the current key.
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
};

}  // namespace engine
