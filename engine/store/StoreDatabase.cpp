#include "engine/store/StoreDatabase.h"

#include <sqlite3.h>

namespace engine {

StoreDatabase::~StoreDatabase() { Close(); }

bool StoreDatabase::Open(const std::string& path, const char* schema, std::string& error) {
  Close();
  sqlite3* db = nullptr;
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
  int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
  if (rc != SQLITE_OK) {
    error = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    sqlite3_close(db);
    return false;
  }
  sqlite3_busy_timeout(db, 2000);
  // A rollback journal keeps the store a single file at rest; FULL syncs it on every commit.
  const std::string setup = std::string(
                                "PRAGMA journal_mode=DELETE;"
                                "PRAGMA synchronous=FULL;") +
                            schema;
  char* message = nullptr;
  rc = sqlite3_exec(db, setup.c_str(), nullptr, nullptr, &message);
  if (rc != SQLITE_OK) {
    error = message != nullptr ? message : sqlite3_errstr(rc);
    sqlite3_free(message);
    sqlite3_close(db);
    return false;
  }
  db_ = db;
  return true;
}

void StoreDatabase::Close() {
  if (db_ != nullptr) {
    sqlite3_close_v2(db_);
    db_ = nullptr;
  }
}

StoreStatement::StoreStatement(const StoreDatabase& db, const char* sql) : db_(db.Handle()) {
  if (db_ == nullptr) {
    error_ = "the store is not open";
    return;
  }
  if (sqlite3_prepare_v2(db_, sql, -1, &statement_, nullptr) != SQLITE_OK) Fail();
}

StoreStatement::~StoreStatement() { sqlite3_finalize(statement_); }

void StoreStatement::Fail() {
  if (error_.empty()) error_ = db_ != nullptr ? sqlite3_errmsg(db_) : "the store is not open";
}

void StoreStatement::BindText(int index, std::string_view text) {
  if (statement_ == nullptr) return;
  if (sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8) !=
      SQLITE_OK)
    Fail();
}

void StoreStatement::BindInt(int index, std::int64_t value) {
  if (statement_ == nullptr) return;
  if (sqlite3_bind_int64(statement_, index, value) != SQLITE_OK) Fail();
}

void StoreStatement::BindDouble(int index, double value) {
  if (statement_ == nullptr) return;
  if (sqlite3_bind_double(statement_, index, value) != SQLITE_OK) Fail();
}

void StoreStatement::BindNull(int index) {
  if (statement_ == nullptr) return;
  if (sqlite3_bind_null(statement_, index) != SQLITE_OK) Fail();
}

bool StoreStatement::NextRow() {
  if (statement_ == nullptr || !error_.empty()) return false;
  const int rc = sqlite3_step(statement_);
  if (rc == SQLITE_ROW) return true;
  if (rc != SQLITE_DONE) Fail();
  return false;
}

bool StoreStatement::Run() {
  while (NextRow()) {
  }
  return error_.empty();
}

bool StoreStatement::IsInteger(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_INTEGER; }

bool StoreStatement::IsFloat(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_FLOAT; }

bool StoreStatement::IsText(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_TEXT; }

std::int64_t StoreStatement::ColumnInt(int column) const { return sqlite3_column_int64(statement_, column); }

double StoreStatement::ColumnDouble(int column) const { return sqlite3_column_double(statement_, column); }

std::string StoreStatement::ColumnText(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
  const int size = sqlite3_column_bytes(statement_, column);
  return text != nullptr ? std::string(text, static_cast<size_t>(size)) : std::string();
}

}  // namespace engine
