#pragma once
// Thin SQLite wrapper shared by the preferences stores; not meant for use outside engine/store.
// Every statement is prepared and takes its values through bound parameters.
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class StoreDatabase {
 public:
  StoreDatabase() = default;
  StoreDatabase(const StoreDatabase&) = delete;
  StoreDatabase& operator=(const StoreDatabase&) = delete;
  ~StoreDatabase();

  // Opens (creating when missing) the database file at `path` in autocommit mode with a rollback
  // journal and synchronous=FULL, so every statement is on disk when it returns, then runs
  // `schema`. ":memory:" opens a private in-memory database. On failure `error` says why.
  bool Open(const std::string& path, const char* schema, std::string& error);
  // True when the last failed Open found a file that is no database or a damaged one (as opposed
  // to one it may not open, or a busy one).
  bool LastOpenFoundDamage() const { return damaged_; }
  // Checks an open store: SQLite's quick check passes and `table` has exactly `columns`, in order.
  // On failure `error` says why.
  bool Check(const char* table, std::initializer_list<const char*> columns, std::string& error) const;
  void Close();
  bool IsOpen() const { return db_ != nullptr; }
  sqlite3* Handle() const { return db_; }

 private:
  sqlite3* db_ = nullptr;
  bool damaged_ = false;
};

// What OpenHealing did.
enum class HealedOpen { Opened, MovedAside, Failed };

// Opens the store file at `path` as StoreDatabase::Open does, then checks it (StoreDatabase::Check).
// A file that cannot be this store (no database, damaged, a table of another shape, a folder in its
// place) is moved aside with a time stamp (MoveAside), never deleted, a line naming both files goes
// to the log under `owner`, and a fresh store is made in its place. A file that may not be opened
// (permissions, busy) is left alone: Failed, with the reason in `error`.
HealedOpen OpenHealing(StoreDatabase& db, const std::filesystem::path& path, const char* schema, const char* table,
                       std::initializer_list<const char*> columns, std::string_view owner, std::string& error);

// Renames `file` (and its rollback journal, when there is one) to
// "<name>.damaged-YYYYMMDD-HHMMSS" (UTC; "-2", "-3", ... when that name is taken). Returns the new
// path, or an empty one with the reason in `error`.
std::filesystem::path MoveAside(const std::filesystem::path& file, std::string& error);

// One prepared statement. A statement that failed to prepare reports the error from every step.
class StoreStatement {
 public:
  StoreStatement(const StoreDatabase& db, const char* sql);
  StoreStatement(const StoreStatement&) = delete;
  StoreStatement& operator=(const StoreStatement&) = delete;
  ~StoreStatement();

  // Parameters are numbered from 1, as in the SQL text (?1, ?2, ...).
  void BindText(int index, std::string_view text);
  void BindInt(int index, std::int64_t value);
  void BindDouble(int index, double value);
  void BindNull(int index);

  // Steps once: true when a row is ready to be read.
  bool NextRow();
  // Runs the statement to its end: true on success.
  bool Run();

  // Columns are numbered from 0.
  bool IsInteger(int column) const;
  bool IsFloat(int column) const;
  bool IsText(int column) const;
  std::int64_t ColumnInt(int column) const;
  double ColumnDouble(int column) const;
  std::string ColumnText(int column) const;

  // Empty while nothing has failed.
  const std::string& Error() const { return error_; }

 private:
  void Fail();
  sqlite3* db_ = nullptr;
  sqlite3_stmt* statement_ = nullptr;
  std::string error_;
};

}  // namespace engine
