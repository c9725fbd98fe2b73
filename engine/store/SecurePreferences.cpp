/*
 * Stores named strings and booleans in a SQLite table, each value encrypted by libsodium's
 * secretbox. Calls share one process-wide State and hold its mutex while they touch the store.
 * Writes run through Seal, which packs kind, key name and value together; reads run through
 * Unseal, which hands a value back only when it authenticates and carries the same key name. The
 * first access opens the default folder unless Open has run, and an unusable file or key leads to
 * an in-memory database under a random key.
 */
#include "engine/store/SecurePreferences.h"

#include <sodium.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>
#include <system_error>
#include <vector>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

#include "engine/core/Log.h"
#include "engine/core/OutsideFile.h"
#include "engine/store/Preferences.h"
#include "engine/store/StoreDatabase.h"

namespace engine {
namespace {

constexpr const char* kFileName = "secure_preferences.sqlite";
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS secure_prefs(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);";
constexpr size_t kKeyBytes = crypto_secretbox_KEYBYTES;
constexpr size_t kKeyHexDigits = 2 * kKeyBytes;
constexpr size_t kNonceBytes = crypto_secretbox_NONCEBYTES;
constexpr size_t kMacBytes = crypto_secretbox_MACBYTES;
constexpr int kBase64 = sodium_base64_VARIANT_ORIGINAL;
// Sealed text: kind byte, key-name length (4 bytes, little endian), key name, value.
constexpr size_t kHeaderBytes = 5;
constexpr char kStringKind = 's';
constexpr char kBoolKind = 'b';

struct State {
  std::mutex mutex;
  StoreDatabase db;
  unsigned char key[kKeyBytes] = {};
  bool opened = false;  // an Open has run
  bool usable = false;  // a database and a key are in place
};

State& Store() {
  static State state;
  return state;
}

// Exactly 64 hex digits, nothing else.
bool DecodeKey(std::string_view hex, unsigned char* key) {
  if (hex.size() != kKeyHexDigits) return false;
  size_t length = 0;
  // Without an ignore list sodium_hex2bin stops at the first character that is no hex digit and
  // can still return 0. For 62 digits and "zz" it gives 31 bytes and an end at 62, so length and
  // end are both compared.
  const char* end = nullptr;
  return sodium_hex2bin(key, kKeyBytes, hex.data(), hex.size(), nullptr, &length, &end) == 0 &&
         length == kKeyBytes && end == hex.data() + hex.size();
}

bool ReadKeyFile(const std::filesystem::path& path, unsigned char* key, std::string& error) {
  std::string text, why;
  const bool read = ReadOutsideFile(path, 256, text, why);
  // With 64 digits and a newline, last is 63 and 64 characters are kept. For blank or empty text
  // last is npos, last + 1 wraps to 0 and DecodeKey rejects the empty view.
  const size_t last = text.find_last_not_of(" \t\r\n");
  const bool ok = read && DecodeKey(std::string_view(text).substr(0, last + 1), key);
  sodium_memzero(text.data(), text.size());
  if (!read && !why.empty()) {
    error = "the key file " + path.string() + " cannot be used (" + why + ")";
  } else if (!ok) {
    error = "the key file " + path.string() + " does not hold 64 hexadecimal digits";
  }
  return ok;
}

// Writes the new key to a temporary file beside `path`, readable by its owner only, pushes it to
// the disk and renames it over `path`: a kill at any moment leaves either no key file or a whole one.
bool WriteKeyFileWhole(const std::filesystem::path& path, const char* hex, size_t size) {
  namespace fs = std::filesystem;
  const fs::path temporary = path.string() + ".new";
  std::error_code ec;
  fs::remove(temporary, ec);  // a leftover of a run killed while writing
  bool ok = false;
#if defined(__unix__) || defined(__APPLE__)
  // O_EXCL refuses a name that exists, links included, which is why the leftover is removed first.
  // The mode is given at creation, so the file is never open to other users, not even while it is
  // empty.
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (fd >= 0) {
    size_t written = 0;
    while (written < size) {
      const ssize_t n = ::write(fd, hex + written, size - written);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      written += static_cast<size_t>(n);
    }
    // The bytes must reach the disk before the rename, or a power loss could leave the final name
    // on an incomplete file.
    ok = written == size && ::fsync(fd) == 0;
    // close stands first in the expression so that it runs even when ok is already false.
    ok = ::close(fd) == 0 && ok;
  }
#else
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (out) {
      // Restrict the file before the key goes in; platforms without modes ignore this.
      fs::permissions(temporary, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace, ec);
      out.write(hex, static_cast<std::streamsize>(size));
      out.flush();
      ok = static_cast<bool>(out);
    }
  }
#endif
  if (ok) {
    fs::rename(temporary, path, ec);
    ok = !ec;
  }
  if (!ok) fs::remove(temporary, ec);
  return ok;
}

bool CreateKeyFile(const std::filesystem::path& path, unsigned char* key, std::string& error) {
  randombytes_buf(key, kKeyBytes);
  char hex[kKeyHexDigits + 2];
  // sodium_bin2hex writes 64 digits and a terminating zero at index 64. The newline takes the
  // zero's place, so 65 bytes go to the file and hex is no longer a C string; ReadKeyFile trims
  // the newline again.
  sodium_bin2hex(hex, kKeyHexDigits + 1, key, kKeyBytes);
  hex[kKeyHexDigits] = '\n';
  const bool ok = WriteKeyFileWhole(path, hex, kKeyHexDigits + 1);
  sodium_memzero(hex, sizeof hex);
  if (!ok) error = "cannot write the key file " + path.string();
  return ok;
}

// A store that was moved aside and made anew counts as open too. The column list must match
// kSchema in names and order, or a healthy file would be moved aside at every opening.
bool OpenFile(StoreDatabase& db, const std::filesystem::path& file, std::string& error) {
  return OpenHealing(db, file, kSchema, "secure_prefs", {"key", "value"}, "SecurePreferences", error) !=
         HealedOpen::Failed;
}

std::int64_t CountValues(const StoreDatabase& db) {
  StoreStatement st(db, "SELECT count(*) FROM secure_prefs");
  return st.NextRow() ? st.ColumnInt(0) : 0;
}

// Takes the key for the open store file `file` in `folder`. A key file that is there but holds no
// key (or is no plain file) is moved aside and a new key made; values sealed under a lost key (that
// one, or a key file deleted) cannot be read again, so when there are any the store file is moved
// aside too, with one line in the log, and a fresh one made.
bool LoadKey(State& s, const std::filesystem::path& folder, const std::filesystem::path& file,
             const StoreKeySource& source, std::string& error) {
  // An unset or empty variable falls through to the key file. One that is set but malformed ends
  // the call with an error instead, so a mistyped key is not silently replaced by the one in the
  // file.
  if (!source.environmentVariable.empty()) {
    const char* text = std::getenv(source.environmentVariable.c_str());
    if (text != nullptr && *text != '\0') {
      if (DecodeKey(text, s.key)) return true;
      error = "the environment variable " + source.environmentVariable + " does not hold 64 hexadecimal digits";
      return false;
    }
  }
  if (source.keyFile.empty()) {
    error = "no key source";
    return false;
  }
  const std::filesystem::path path = folder / source.keyFile;
  std::error_code ec;
  // The link itself is examined, so a dangling link counts as a key file that is there. The error
  // code can be set for a plain missing file too, hence the test on the type.
  const auto status = std::filesystem::symlink_status(path, ec);
  if (ec && status.type() != std::filesystem::file_type::not_found) {
    error = "cannot look for the key file " + path.string() + ": " + ec.message();
    return false;
  }
  const bool keyGone = !std::filesystem::exists(status);
  if (keyGone && CountValues(s.db) == 0) return CreateKeyFile(path, s.key, error);
  if (!keyGone && ReadKeyFile(path, s.key, error)) return true;

  // The key is gone or holds none: values sealed under it cannot be read again.
  const std::string why = keyGone ? "the key file " + path.string() + " is missing" : error;
  if (const std::int64_t sealed = CountValues(s.db); sealed > 0) {
    // The store file is moved first and the key is replaced after it. If the run is killed in
    // between, the next one finds no values to lose and makes a new key, so no old value is left
    // beside a key that cannot open it.
    s.db.Close();
    const std::filesystem::path aside = MoveAside(file, error);
    if (aside.empty()) return false;
    Log::Write("SecurePreferences: " + std::to_string(sealed) +
               " enciphered values cannot be read without their key (" + why + "); " + file.string() +
               " moved aside to " + aside.string() + " and a fresh store is made");
    if (!s.db.Open(file.string(), kSchema, error)) return false;
  }
  if (keyGone) return CreateKeyFile(path, s.key, error);
  const std::filesystem::path oldKey = MoveAside(path, error);
  if (oldKey.empty()) return false;
  Log::Write("SecurePreferences: " + why + "; it is moved aside to " + oldKey.string() + " and a new key is made");
  return CreateKeyFile(path, s.key, error);
}

void CloseLocked(State& s) {
  s.db.Close();
  sodium_memzero(s.key, sizeof s.key);
  s.usable = false;
  s.opened = false;
}

bool OpenLocked(State& s, const std::filesystem::path& folder, const StoreKeySource& source) {
  CloseLocked(s);
  // Set before anything can fail, so that a failed opening is not tried again on every access;
  // only CloseLocked clears it.
  s.opened = true;
  if (sodium_init() < 0) {
    Log::Write("SecurePreferences: the cipher library cannot start; secure values are not kept");
    return false;
  }
  std::string error;
  if (folder.empty()) {
    error = "no preferences folder";
  } else {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path file = folder / kFileName;
    // LoadKey counts the rows in s.db, so the file has to be open before it runs.
    if (OpenFile(s.db, file, error) && LoadKey(s, folder, file, source, error)) {
      s.usable = true;
      return true;
    }
    s.db.Close();
  }
  Log::Write("SecurePreferences: " + error + "; secure values are kept in memory for this run");
  // A failed LoadKey may have left bytes in s.key; fresh random ones replace them. This key is not
  // saved, as the in-memory values end with the run too.
  randombytes_buf(s.key, sizeof s.key);
  std::string memoryError;
  if (s.db.Open(":memory:", kSchema, memoryError)) {
    s.usable = true;
  } else {
    Log::Write("SecurePreferences: no in-memory store either: " + memoryError);
  }
  return false;
}

// Runs `body` with the lock held and the store open (opening the default folder on first use);
// gives `fallback` when the store cannot be used at all.
template <typename T, typename Body>
T WithStore(T fallback, Body body) {
  // The mutex is not recursive, so body must not call a public SecurePreferences method, which
  // would lock it again. The fallback also fixes the return type, so callers with nothing to
  // return pass 0.
  State& s = Store();
  std::lock_guard lock(s.mutex);
  if (!s.opened) OpenLocked(s, Preferences::DefaultFolder(), StoreKeySource{});
  if (!s.usable) return fallback;
  return body(s);
}

std::string Seal(const State& s, char kind, std::string_view name, std::string_view value) {
  // For kind 's', name "token" and value "ab" the plain text has 5 + 5 + 2 = 12 bytes: 's', 05 00
  // 00 00, "token", "ab". With a 24-byte nonce and a 16-byte MAC the box has 52 bytes, and its
  // base64 form 72 characters.
  std::string plain;
  // Reserving the full size keeps the string from growing, which would leave copies of the secret
  // in freed memory that the wipe below cannot reach.
  plain.reserve(kHeaderBytes + name.size() + value.size());
  plain.push_back(kind);
  const auto nameSize = static_cast<std::uint32_t>(name.size());
  for (int shift = 0; shift < 32; shift += 8) plain.push_back(static_cast<char>((nameSize >> shift) & 0xff));
  plain.append(name);
  plain.append(value);

  std::vector<unsigned char> box(kNonceBytes + kMacBytes + plain.size());
  // A nonce must not repeat under one key, so each call draws a new one, also when the same value
  // is stored again. It is not secret and stands in front of the box, where Unseal finds it.
  randombytes_buf(box.data(), kNonceBytes);
  crypto_secretbox_easy(box.data() + kNonceBytes, reinterpret_cast<const unsigned char*>(plain.data()), plain.size(),
                        box.data(), s.key);
  sodium_memzero(plain.data(), plain.size());

  std::string text(sodium_base64_ENCODED_LEN(box.size(), kBase64), '\0');
  sodium_bin2base64(text.data(), text.size(), box.data(), box.size(), kBase64);
  text.resize(std::strlen(text.c_str()));
  return text;
}

struct Opened {
  char kind = 0;
  std::string value;
};

// Opens the stored text of `name`; on failure `reason` says why (never with secret material).
std::optional<Opened> Unseal(const State& s, std::string_view name, std::string_view text, std::string& reason) {
  std::vector<unsigned char> box(text.size() + 1);
  size_t length = 0;
  const char* end = nullptr;
  if (sodium_base642bin(box.data(), box.size(), text.data(), text.size(), nullptr, &length, &end, kBase64) != 0 ||
      end != text.data() + text.size()) {
    reason = "it is not base64";
    return std::nullopt;
  }
  // At least 24 + 16 + 5 = 45 bytes are needed. This keeps the subtractions below from wrapping
  // and ensures that the header can be read.
  if (length < kNonceBytes + kMacBytes + kHeaderBytes) {
    reason = "it is too short";
    return std::nullopt;
  }
  std::string plain(length - kNonceBytes - kMacBytes, '\0');
  if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()), box.data() + kNonceBytes,
                                 length - kNonceBytes, box.data(), s.key) != 0) {
    reason = "it fails authentication: damaged, or sealed with another key";
    return std::nullopt;
  }
  std::uint32_t nameSize = 0;
  for (int i = 0; i < 4; ++i)
    nameSize |= static_cast<std::uint32_t>(static_cast<unsigned char>(plain[1 + i])) << (8 * i);
  // A text copied from another row still authenticates, so the name inside is compared with the
  // one asked for. Its length is checked before the value's start is derived from it.
  std::optional<Opened> result;
  if (nameSize != name.size() || plain.size() - kHeaderBytes < nameSize ||
      std::string_view(plain).substr(kHeaderBytes, nameSize) != name) {
    reason = "it was sealed for another key name";
  } else {
    result = Opened{plain[0], plain.substr(kHeaderBytes + nameSize)};
  }
  sodium_memzero(plain.data(), plain.size());
  return result;
}

// The value of `name` when it is stored and opens; logs one line when it is stored but does not.
std::optional<Opened> ReadValue(const State& s, std::string_view name) {
  StoreStatement st(s.db, "SELECT value FROM secure_prefs WHERE key = ?1");
  st.BindText(1, name);
  if (!st.NextRow()) {
    if (!st.Error().empty()) Log::Write("SecurePreferences: cannot read \"" + std::string(name) + "\": " + st.Error());
    return std::nullopt;
  }
  std::string reason;
  auto opened = Unseal(s, name, st.ColumnText(0), reason);
  if (!opened) Log::Write("SecurePreferences: the value of \"" + std::string(name) + "\" cannot be read (" + reason +
                          "); it reads as absent");
  return opened;
}

void WriteValue(std::string_view name, char kind, std::string_view value) {
  // An earlier value of either kind under the same name is replaced. Sealing reads s.key and so
  // happens with the lock held.
  WithStore(0, [&](State& s) {
    StoreStatement st(s.db, "INSERT OR REPLACE INTO secure_prefs(key, value) VALUES(?1, ?2)");
    st.BindText(1, name);
    st.BindText(2, Seal(s, kind, name, value));
    if (!st.Run()) Log::Write("SecurePreferences: cannot store \"" + std::string(name) + "\": " + st.Error());
    return 0;
  });
}

}  // namespace

bool SecurePreferences::Open(const std::filesystem::path& folder, const StoreKeySource& keySource) {
  State& s = Store();
  std::lock_guard lock(s.mutex);
  return OpenLocked(s, folder, keySource);
}

void SecurePreferences::Close() {
  State& s = Store();
  std::lock_guard lock(s.mutex);
  CloseLocked(s);
}

void SecurePreferences::SetString(std::string_view key, std::string_view value) {
  WriteValue(key, kStringKind, value);
}

std::string SecurePreferences::GetString(std::string_view key, std::string_view defaultValue) {
  return WithStore(std::string(defaultValue), [&](State& s) {
    auto opened = ReadValue(s, key);
    // A value stored as a boolean is not turned into text; the caller gets the default.
    return opened && opened->kind == kStringKind ? std::move(opened->value) : std::string(defaultValue);
  });
}

void SecurePreferences::SetBool(std::string_view key, bool value) { WriteValue(key, kBoolKind, value ? "1" : "0"); }

bool SecurePreferences::GetBool(std::string_view key, bool defaultValue) {
  return WithStore(defaultValue, [&](State& s) {
    auto opened = ReadValue(s, key);
    if (!opened || opened->kind != kBoolKind) return defaultValue;
    return opened->value == "1";
  });
}

bool SecurePreferences::HasKey(std::string_view key) {
  // The value is deciphered, not just looked up, so a damaged one gives false and leaves a line in
  // the log. Its kind does not matter.
  return WithStore(false, [&](State& s) { return ReadValue(s, key).has_value(); });
}

void SecurePreferences::DeleteKey(std::string_view key) {
  WithStore(0, [&](State& s) {
    StoreStatement st(s.db, "DELETE FROM secure_prefs WHERE key = ?1");
    st.BindText(1, key);
    if (!st.Run()) Log::Write("SecurePreferences: cannot delete \"" + std::string(key) + "\": " + st.Error());
    return 0;
  });
}

void SecurePreferences::DeleteAll() {
  WithStore(0, [&](State& s) {
    // The rows go without being opened, so unreadable ones are removed too. The key and the file
    // stay in use.
    StoreStatement st(s.db, "DELETE FROM secure_prefs");
    if (!st.Run()) Log::Write("SecurePreferences: cannot delete all keys: " + st.Error());
    return 0;
  });
}

}  // namespace engine
