/*
 * Stores and reads typed values as rows of one SQLite table, through a single connection shared by
 * the whole process. Setters go through Write and getters through Read; both, like the key
 * functions, run their SQL inside WithStore, which takes the lock and opens the store if no open
 * has run yet. When the file cannot be used, the same SQL runs against an in-memory database whose
 * values end with the connection. A failed write is logged; a failed getter logs and gives its
 * default.
 */
#include "engine/store/Preferences.h"

#include <SDL_filesystem.h>
#include <SDL_stdinc.h>

#include <limits>
#include <mutex>
#include <optional>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/store/StoreDatabase.h"

namespace engine {
namespace {

constexpr const char* kFileName = "preferences.sqlite";
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs("
    "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, ivalue INTEGER, fvalue REAL, svalue TEXT);";

// These numbers are stored in the kind column, so changing one would make rows already on disk
// read as another kind.
enum Kind : int { kInt = 0, kFloat = 1, kString = 2 };

struct State {
  std::mutex mutex;
  StoreDatabase db;
  bool opened = false;  // an Open has run (successfully or with the in-memory fallback)
};

State& Store() {
  static State state;
  return state;
}

void OpenInMemory(State& s, const std::string& why) {
  Log::Write("Preferences: " + why + "; preferences are kept in memory for this run");
  std::string error;
  if (!s.db.Open(":memory:", kSchema, error)) Log::Write("Preferences: no in-memory store either: " + error);
}

bool OpenLocked(State& s, const std::filesystem::path& folder) {
  s.db.Close();
  // Set before the outcome is known: after a failure later calls stay with the in-memory database
  // instead of trying the folder again each time.
  s.opened = true;
  if (folder.empty()) {
    OpenInMemory(s, "no preferences folder");
    return false;
  }
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const std::filesystem::path file = folder / kFileName;
  std::string error;
  if (OpenHealing(s.db, file, kSchema, "prefs", {"key", "kind", "ivalue", "fvalue", "svalue"}, "Preferences", error) ==
      HealedOpen::Failed) {
    OpenInMemory(s, "cannot open " + file.string() + ": " + error);
    return false;
  }
  return true;
}

// Runs `body` with the lock held and the store open (opening the default folder on first use).
template <typename Body>
auto WithStore(Body body) {
  // The mutex is not recursive, so body must not call a Preferences function that locks: it would
  // take the same mutex twice on one thread.
  State& s = Store();
  std::lock_guard lock(s.mutex);
  if (!s.opened) OpenLocked(s, Preferences::DefaultFolder());
  return body(s.db);
}

void Write(std::string_view key, Kind kind, std::optional<std::int64_t> i, std::optional<double> f,
           std::optional<std::string_view> text) {
  WithStore([&](StoreDatabase& db) {
    // Replacing the whole row also clears the other value columns: SetString on a key that held an
    // int leaves ivalue NULL and kind 2.
    StoreStatement st(db,
                      "INSERT OR REPLACE INTO prefs(key, kind, ivalue, fvalue, svalue) VALUES(?1, ?2, ?3, ?4, ?5)");
    st.BindText(1, key);
    st.BindInt(2, kind);
    i ? st.BindInt(3, *i) : st.BindNull(3);
    f ? st.BindDouble(4, *f) : st.BindNull(4);
    text ? st.BindText(5, *text) : st.BindNull(5);
    if (!st.Run()) Log::Write("Preferences: cannot store \"" + std::string(key) + "\": " + st.Error());
  });
}

// Reads the row of `key` when it holds `kind`; `read` takes the value out of the statement.
template <typename T, typename Reader>
T Read(std::string_view key, Kind kind, T defaultValue, Reader read) {
  return WithStore([&](StoreDatabase& db) -> T {
    StoreStatement st(db, "SELECT kind, ivalue, fvalue, svalue FROM prefs WHERE key = ?1");
    st.BindText(1, key);
    if (!st.NextRow()) {
      if (!st.Error().empty()) Log::Write("Preferences: cannot read \"" + std::string(key) + "\": " + st.Error());
      return defaultValue;
    }
    // Columns count from 0 in SELECT order, so the readers passed in use 1 for ivalue, 2 for
    // fvalue and 3 for svalue.
    if (st.ColumnInt(0) != kind) return defaultValue;
    return read(st).value_or(defaultValue);
  });
}

}  // namespace

bool Preferences::Open(const std::filesystem::path& folder) {
  State& s = Store();
  std::lock_guard lock(s.mutex);
  // Not through WithStore, which would first open the default folder when nothing is open yet.
  return OpenLocked(s, folder);
}

void Preferences::Close() {
  State& s = Store();
  std::lock_guard lock(s.mutex);
  s.db.Close();
  s.opened = false;
}

std::filesystem::path Preferences::DefaultFolder() {
  char* path = SDL_GetPrefPath("snackislands", "snack-islands");
  if (path == nullptr) return {};
  std::filesystem::path folder(path);
  SDL_free(path);
  return folder;
}

void Preferences::SetInt(std::string_view key, int value) { Write(key, kInt, value, std::nullopt, std::nullopt); }

int Preferences::GetInt(std::string_view key, int defaultValue) {
  return Read(key, kInt, defaultValue, [](const StoreStatement& st) -> std::optional<int> {
    if (!st.IsInteger(1)) return std::nullopt;
    const std::int64_t v = st.ColumnInt(1);
    // The column holds 64 bits: a stored 3000000000 gives the default instead of a wrapped int.
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(v);
  });
}

void Preferences::SetFloat(std::string_view key, float value) {
  Write(key, kFloat, std::nullopt, static_cast<double>(value), std::nullopt);
}

float Preferences::GetFloat(std::string_view key, float defaultValue) {
  return Read(key, kFloat, defaultValue, [](const StoreStatement& st) -> std::optional<float> {
    // SQLite keeps a NaN as NULL, which reads as the default.
    if (!st.IsFloat(2)) return std::nullopt;
    return static_cast<float>(st.ColumnDouble(2));
  });
}

void Preferences::SetString(std::string_view key, std::string_view value) {
  Write(key, kString, std::nullopt, std::nullopt, value);
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
  // The default is turned into a string so that T is std::string and the result owns its text;
  // with a string_view, Read would return a view.
  return Read(key, kString, std::string(defaultValue), [](const StoreStatement& st) -> std::optional<std::string> {
    if (!st.IsText(3)) return std::nullopt;
    return st.ColumnText(3);
  });
}

bool Preferences::HasKey(std::string_view key) {
  return WithStore([&](StoreDatabase& db) {
    StoreStatement st(db, "SELECT 1 FROM prefs WHERE key = ?1");
    st.BindText(1, key);
    // The kind is not looked at, so this can be true for a key whose GetInt gives the default.
    return st.NextRow();
  });
}

void Preferences::DeleteKey(std::string_view key) {
  WithStore([&](StoreDatabase& db) {
    // Deleting an absent key matches no row and counts as success.
    StoreStatement st(db, "DELETE FROM prefs WHERE key = ?1");
    st.BindText(1, key);
    if (!st.Run()) Log::Write("Preferences: cannot delete \"" + std::string(key) + "\": " + st.Error());
  });
}

void Preferences::DeleteAll() {
  WithStore([&](StoreDatabase& db) {
    StoreStatement st(db, "DELETE FROM prefs");
    if (!st.Run()) Log::Write("Preferences: cannot delete all keys: " + st.Error());
  });
}

}  // namespace engine
