#pragma once
// Thin SQLite wrapper shared by the preferences stores; not meant for use outside engine/store.
// Every statement is prepared and takes its values through bound parameters.
#include <cstdint>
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
  void Close();
  bool IsOpen() const { return db_ != nullptr; }
  sqlite3* Handle() const { return db_; }

 private:
  sqlite3* db_ = nullptr;
};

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
